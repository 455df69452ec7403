// The soak: a seeded random player on the real game for a number of simulated minutes, every
// invariant checked each minute. CD_SOAK_MINUTES sets the length (CTest passes it), CD_SOAK_SEED
// the seed; a failure names the seed, so `CD_SOAK_SEED=N CD_SOAK_MINUTES=M test_soak` replays it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SoakPlayer.h"

namespace {

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

TEST(SoakTest, ARandomPlayerBreaksNothingInAnyMinute) {
    const int minutes = EnvInt("CD_SOAK_MINUTES", 5);
    const auto seed = static_cast<uint64_t>(EnvInt("CD_SOAK_SEED", 1));
    soak::SoakPlayer player(seed);
    const soak::SoakReport report = player.Play(minutes);
    std::printf("soak: seed %llu, %d simulated minutes, %d launches, %d presses of %d controls, %d deaths\n",
                static_cast<unsigned long long>(seed), report.minutes, report.launches, report.buttonPresses,
                report.controlsPressed, report.deaths);
    EXPECT_GE(report.minutes, minutes) << "seed " << seed;
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
    EXPECT_GT(report.launches, 1) << "the process ended and started again";
    EXPECT_GT(report.deaths, 0) << "the player got into runs";
}

}  // namespace
