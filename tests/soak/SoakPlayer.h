#pragma once
// A seeded random player of the real game scene: it taps, holds, presses every control it can
// find, watches ads, pauses, loses focus, changes the time scale and now and then ends the process
// (by quitting or by just stopping) and starts again on the same store. Every simulated minute it
// checks what must always hold; a problem is recorded with the seed and the minute, and the launch
// it was found in is written as a replay.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SoakRecorder.h"
#include "app/StateHash.h"
#include "support/GameHarness.h"

namespace engine {
class GameObject;
}

namespace soak {

/// One launch kept to be played back: its replay, the state it ended in and its state digests.
struct KeptLaunch {
    std::string replayFile;
    std::string digestFile;
    nlohmann::json state;
};

/// What one soak did and found.
struct SoakReport {
    std::vector<std::string> problems;
    int minutes = 0;
    int launches = 0;
    int deaths = 0;
    int buttonPresses = 0;
    /// How many different controls were pressed.
    int controlsPressed = 0;
    /// The replay of the launch the first problem was found in (empty without a problem).
    std::string replayFile;
    /// The state dump when the replay was written, which playing it back must give.
    nlohmann::json replayState;
    /// Every launch, when the soak was asked to keep them.
    std::vector<KeptLaunch> kept;
};

/// Plays one install for a number of simulated minutes.
class SoakPlayer {
public:
    explicit SoakPlayer(uint64_t seed);
    ~SoakPlayer();

    /// Plays until `minutes` of simulated (unscaled) time have passed, checking every minute.
    SoakReport Play(int minutes);
    /// Reports a problem at that minute's check, to show what a failing soak leaves behind.
    void ForceProblemAt(int minute) { forcedProblemMinute_ = minute; }
    /// Keeps every launch in `folder` as it ends: its replay and its digest after every physics step.
    void KeepLaunchesIn(std::filesystem::path folder) { keepFolder_ = std::move(folder); }

private:
    void Launch();
    void EndProcess();
    void Act();
    void PressSomeButton();
    /// Clicks a button by name at the next frame's start; false when the press would be refused.
    bool PressByName(const engine::GameObject& object);
    /// Taps the middle of a button when the pointer reaches it there; false when it does not.
    bool PressWithPointer(const engine::GameObject& object);
    void Hold();
    void PauseAWhile();
    void LoseFocusAWhile();
    void ChangeTimeScale();
    void RunSeconds(float seconds);
    void CheckMinute();
    void CheckWarnings();
    void Note(const std::string& problem);
    void WriteReplay();
    void KeepLaunch();
    void Forget();
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    uint64_t seed_;
    std::mt19937_64 random_;
    /// The save folder every launch opens (a process's install keeps only what is on disk).
    std::filesystem::path saveDir_;
    std::unique_ptr<game_test::Install> install_;
    std::unique_ptr<game_test::GameHarness> game_;
    double elapsed_ = 0.0;
    double nextCheck_ = 60.0;
    double nextRestart_ = 0.0;
    int lastDeaths_ = 0;
    std::size_t warningsSeen_ = 0;
    std::set<std::string> pressed_;
    int forcedProblemMinute_ = 0;
    SoakRecorder recorder_;
    std::filesystem::path keepFolder_;
    std::unique_ptr<app::StateHashWriter> digests_;
    SoakReport report_;
};

}  // namespace soak
