#pragma once
// The daily run's calendar: which day a UTC time falls on, that day's seed and that day's animal. The
// seed depends on the date and the content version only, so every install with the same content lays
// the same course on the same day, offline.

#include <cstdint>
#include <string>

#include "platform/core/Clock.h"

namespace game {

/// Days counted from 1970-01-01 and what each of them draws.
class DailyCalendar {
public:
    /// The day a UTC date-time falls on (1970-01-01 is day 0; earlier days are negative).
    static int64_t DayOf(engine::DateTime utc);
    /// A day's date as "YYYY-MM-DD".
    static std::string DateText(int64_t day);
    /// The day of a "YYYY-MM-DD" text, or false when the text is no date.
    static bool ParseDate(const std::string& text, int64_t& day);
    /// The course seed of a day with a content version.
    static uint64_t Seed(int64_t day, const std::string& contentVersion);
    /// The position, among a roster of `rosterSize` animals, of the animal a seed picks (0 for an empty roster).
    static int AnimalPosition(uint64_t seed, int rosterSize);
};

}  // namespace game
