// The soak: a seeded random player on the real game for a number of simulated minutes, every
// invariant checked each minute. CD_SOAK_MINUTES sets the length (CTest passes it), CD_SOAK_SEED
// the seed; a failure names the seed, so `CD_SOAK_SEED=N CD_SOAK_MINUTES=M test_soak` replays it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "SoakPlayer.h"

namespace {

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the game made of a replay: its exit status, its state dump and its state digests.
struct PlayedBack {
    int status = -1;
    nlohmann::json state;
    std::string digests;
};

PlayedBack PlayBack(const std::string& replayFile) {
    const std::string dump = replayFile + ".json";
    const std::string digests = replayFile + ".played.hash";
    const std::string command = std::string("\"") + CD_CRITTERDASH_EXE + "\" --headless --replay \"" + replayFile +
                                "\" --dump \"" + dump + "\" --state-hash \"" + digests + "\" > /dev/null";
    PlayedBack played;
    played.status = std::system(command.c_str());
    std::ifstream in(dump);
    played.state = nlohmann::json::parse(in, nullptr, false);
    played.digests = ReadAll(digests);
    std::filesystem::remove(dump);
    std::filesystem::remove(digests);
    return played;
}

// The state a replay must reach. The app saves on its way out before it dumps, which adds to the
// log and stamps the save and its clock.
nlohmann::json Comparable(nlohmann::json state) {
    for (const char* section : {"log", "prefs", "time"}) state.erase(section);
    return state;
}

// The first "STEP DIGEST" line where two digest files part, or empty when they agree.
std::string FirstParting(const std::string& ours, const std::string& theirs) {
    std::istringstream a(ours), b(theirs);
    std::string lineA, lineB;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return {};
        if (!moreA || !moreB || lineA != lineB) return "soak \"" + lineA + "\", replay \"" + lineB + "\"";
    }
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
    const PlayedBack played = PlayBack(report.replayFile);
    EXPECT_EQ(played.status, 0);
    ASSERT_FALSE(played.state.is_discarded()) << "the replay wrote its dump";
    // Played back, the launch reaches the state the soak was in when it found the problem.
    EXPECT_EQ(Comparable(played.state), Comparable(report.replayState));
    EXPECT_GT(played.state.value("frame", 0), 1);
    std::filesystem::remove(report.replayFile);
}

// Every launch of a soak, played back by the game, goes through the same states step by step and
// ends in the state the soak left it in. CD_SOAK_REPLAY_SEEDS soaks (seeds 1 to N) of
// CD_SOAK_REPLAY_MINUTES each; the longer form: CD_SOAK_REPLAY_SEEDS=18 CD_SOAK_REPLAY_MINUTES=30.
TEST(SoakReplay, EveryLaunchPlaysBackToTheStateItEnded) {
    const int seeds = EnvInt("CD_SOAK_REPLAY_SEEDS", 6);
    const int minutes = EnvInt("CD_SOAK_REPLAY_MINUTES", 3);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("critterdash-soak-replays-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    int launches = 0, identical = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        const std::filesystem::path own = folder / std::to_string(seed);
        std::filesystem::create_directories(own);
        soak::SoakPlayer player(static_cast<uint64_t>(seed));
        player.KeepLaunchesIn(own);
        const soak::SoakReport report = player.Play(minutes);
        for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
        for (size_t i = 0; i < report.kept.size(); ++i) {
            const soak::KeptLaunch& kept = report.kept[i];
            const PlayedBack played = PlayBack(kept.replayFile);
            const std::string parting = FirstParting(ReadAll(kept.digestFile), played.digests);
            // What the replay's end state has that the soak's has not, as a JSON patch.
            const nlohmann::json differences = nlohmann::json::diff(Comparable(kept.state), Comparable(played.state));
            ++launches;
            identical += played.status == 0 && parting.empty() && differences.empty() ? 1 : 0;
            const std::string which = "seed " + std::to_string(seed) + ", launch " + std::to_string(i + 1);
            EXPECT_EQ(played.status, 0) << which;
            EXPECT_EQ(parting, "") << which << ": the first step that differs";
            EXPECT_TRUE(differences.empty()) << which << ": " << differences.dump();
        }
    }
    std::printf("soak replays: %d of %d launches (%d soaks of %d minutes) played back identically\n", identical,
                launches, seeds, minutes);
    EXPECT_GE(launches, seeds);
    std::filesystem::remove_all(folder);
}

}  // namespace
