#pragma once
// The per-animal run statistics in the preferences store: one text record per roster entry under
// "STAT" followed by the entry's roster position, "{position}_{runs}_{coins}_{time}_{distance}_{fav}".

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace game {

class AnimalManager;
class AnimalPicture;

/// Saves, loads and resets the statistics records of the roster.
class AnimalStatsStore {
public:
    /// The four totals and the favourite mark as one record holds them.
    struct Record {
        int totalRuns = 0;
        int coinsEarned = 0;
        int timeRan = 0;
        int distanceRan = 0;
        bool favorited = false;
    };

    /// The record a missing key reads as.
    static constexpr const char* kMissingRecord = "0_0_0_0_0_0";

    /// "STAT" followed by the roster position in decimal.
    static std::string RecordKey(int position);
    /// The stored text of an entry's totals and favourite mark.
    static std::string FormatRecord(int position, const AnimalPicture& entry);
    /// Reads a stored text; a missing, non-decimal, out-of-range or negative field reads as 0, fields
    /// past the sixth are ignored, and the first (the position) is never used.
    static Record ParseRecord(const std::string& text);

    /// A total plus what a run adds, held at the largest int instead of wrapping round to a negative
    /// (a hand-edited record may already stand at the top), and never below zero.
    static int AddToTotal(int total, int64_t amount) {
        return static_cast<int>(std::clamp<int64_t>(int64_t{total} + amount, 0, std::numeric_limits<int>::max()));
    }

    /// Writes the record of every roster entry.
    static void SaveStats(AnimalManager& manager);
    /// Reads every record into its entry and appends the favourites to the favourites list.
    static void LoadStats(AnimalManager& manager);
    /// Stores zero totals without favourite for every entry, stores "Chicken" as the last runner,
    /// reloads, and makes the Chicken entry the current one.
    static void ResetStats(AnimalManager& manager);
};

}  // namespace game
