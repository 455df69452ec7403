#pragma once
// A shared daily result: the session recording that ran the day's best try (a replay file, seed,
// content version and every frame's input), with the result it claims and its ghost's track beside it
// under "daily". Anyone can replay it headless to see whether it proves its claim.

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
    /// The best try's ghost track (GhostTrack::Encode).
    std::string track;
};

/// The shared file's form.
struct DailyShare {
    /// The member of the replay's object that holds the claim.
    static constexpr const char* kClaimKey = "daily";
    /// The most a shared file may hold: a try of some twenty minutes in a window.
    static constexpr size_t kMostBytes = 4 * 1024 * 1024;

    /// The shared file's text: the recording's replay text with the claim added; nothing when the
    /// recording is no replay object or the text would be larger than kMostBytes.
    static std::optional<std::string> Text(const std::string& recording, const DailyClaim& claim);
    /// A seed as the file writes it.
    static std::string SeedText(uint64_t seed);
};

}  // namespace game
