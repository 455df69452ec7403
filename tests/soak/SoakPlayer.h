#pragma once
// A seeded random player of the real game scene: it taps, holds, presses every control it can
// find, watches ads, pauses, loses focus, changes the time scale and now and then ends the process
// (by quitting or by just stopping) and starts again on the same store. Every simulated minute it
// checks what must always hold; a problem is recorded with the seed and the minute.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/GameHarness.h"

namespace soak {

/// What one soak did and found.
struct SoakReport {
    std::vector<std::string> problems;
    int minutes = 0;
    int launches = 0;
    int deaths = 0;
    int buttonPresses = 0;
    /// How many different controls were pressed.
    int controlsPressed = 0;
};

/// Plays one install for a number of simulated minutes.
class SoakPlayer {
public:
    explicit SoakPlayer(uint64_t seed);
    ~SoakPlayer();

    /// Plays until `minutes` of simulated (unscaled) time have passed, checking every minute.
    SoakReport Play(int minutes);

private:
    void Launch();
    void EndProcess();
    void Act();
    void PressSomeButton();
    void Hold();
    void PauseAWhile();
    void LoseFocusAWhile();
    void ChangeTimeScale();
    void RunSeconds(float seconds);
    void CheckMinute();
    void CheckWarnings();
    void Note(const std::string& problem);
    void AdvanceClock();
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

    uint64_t seed_;
    std::mt19937_64 random_;
    /// The save folder every launch opens (a process's install keeps only what is on disk).
    std::filesystem::path saveDir_;
    std::unique_ptr<game_test::Install> install_;
    std::unique_ptr<game_test::GameHarness> game_;
    double elapsed_ = 0.0;
    double clockSeconds_ = 0.0;
    double nextCheck_ = 60.0;
    double nextRestart_ = 0.0;
    int lastDeaths_ = 0;
    std::size_t warningsSeen_ = 0;
    std::set<std::string> pressed_;
    SoakReport report_;
};

}  // namespace soak
