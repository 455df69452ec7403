#pragma once
// A shared daily result: the recording of the daily run that ran the day's best try (a replay file:
// the save and clock at the run's start, seed, content version and every frame of the run), with the
// result it claims, the assist speed it was run at and its ghost's track beside it under "daily".
// Anyone can replay it headless to see whether it proves its claim. The day's best is kept in this
// form beside the save, and "Share" copies it out under the day's name.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// What a shared file claims.
struct DailyClaim {
    /// The day, as "YYYY-MM-DD".
    std::string date;
    /// The runner's roster name.
    std::string animal;
    int distance = 0;
    int seconds = 0;
    /// The course seed of that day (written as 16 hexadecimal digits).
    uint64_t daySeed = 0;
    /// The assist speed the try was run at, in percent (100: none; the slowest the run went at).
    int assistPercent = 100;
    /// The best try's ghost track (GhostTrack::Encode).
    std::string track;
};

/// The shared file's form.
struct DailyShare {
    /// The member of the replay's object that holds the claim.
    static constexpr const char* kClaimKey = "daily";
    /// The most a shared file may hold: a daily run of about fifty minutes in a window.
    static constexpr size_t kMostBytes = 4 * 1024 * 1024;
    /// The slowest assist speed a file may claim, in percent.
    static constexpr int kSlowestAssist = 50;

    /// The shared file's text: the recording's replay text with the claim added; nothing when the
    /// recording is no replay object or the text would be larger than kMostBytes.
    static std::optional<std::string> Text(const std::string& recording, const DailyClaim& claim);
    /// The claim a shared file's text makes, read leniently (for matching a kept file to the save's best;
    /// a file from outside is read by the strict reader); nothing when there is none.
    static std::optional<DailyClaim> ClaimIn(const std::string& text);
    /// A seed as the file writes it.
    static std::string SeedText(uint64_t seed);
};

}  // namespace game
