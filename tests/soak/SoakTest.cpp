// The soak: a seeded random player on the real game for a number of simulated minutes, every
// invariant checked each minute. CD_SOAK_MINUTES sets the length (CTest passes it), CD_SOAK_SEED
// the seed; a failure names the seed, so `CD_SOAK_SEED=N CD_SOAK_MINUTES=M test_soak` replays it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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

// A soak that finds a problem leaves the launch it found it in as a replay, and the game plays it.
TEST(SoakTest, AFailureLeavesAReplayTheGamePlays) {
    soak::SoakPlayer player(5);
    player.ForceProblemAt(1);
    const soak::SoakReport report = player.Play(1);
    ASSERT_FALSE(report.problems.empty());
    ASSERT_FALSE(report.replayFile.empty());
    ASSERT_TRUE(std::filesystem::exists(report.replayFile));
    const std::string dump = report.replayFile + ".json";
    const std::string command = std::string("\"") + CD_CRITTERDASH_EXE + "\" --headless --replay \"" +
                                report.replayFile + "\" --dump \"" + dump + "\" > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(dump);
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    EXPECT_FALSE(state.is_discarded()) << "the replay wrote its dump";
    // Played back, the launch reaches the state the soak was in when it found the problem. The app
    // saves on its way out before it dumps, which adds to the log and stamps the save and its clock.
    nlohmann::json played = state, found = report.replayState;
    for (const char* section : {"log", "prefs", "time"}) {
        played.erase(section);
        found.erase(section);
    }
    EXPECT_EQ(played, found);
    EXPECT_GT(state.value("frame", 0), 1);
    std::filesystem::remove(dump);
    std::filesystem::remove(report.replayFile);
}

}  // namespace
