#pragma once
// Wall-clock time for cooldowns that run across restarts. A DateTime is a local civil date and time
// to the second; its text form "YYYY-MM-DD HH:MM:SS" does not depend on the user's locale.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// A local date and time to the second, counted as seconds since 1970-01-01 00:00:00 local.
struct DateTime {
    int64_t seconds = 0;

    /// The locale-independent text form "YYYY-MM-DD HH:MM:SS".
    std::string ToText() const;
    /// Parses the text form; nothing for a malformed text or an impossible date.
    static std::optional<DateTime> Parse(const std::string& text);
    /// Builds a date-time from civil fields (month 1-12, day 1-31).
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second);
    /// This time moved by a number of seconds.
    DateTime AddSeconds(int64_t delta) const { return {seconds + delta}; }
    /// Seconds from other to this (positive when this is later).
    int64_t SecondsSince(DateTime other) const { return seconds - other.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

/// Source of the current local time; tests inject a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;
    /// The current local date and time.
    virtual DateTime Now() const = 0;
    /// The current date and time in UTC; a clock without time zones (a test's) has one time for both.
    virtual DateTime NowUtc() const { return Now(); }
};

/// The machine's clock in its local time zone.
class SystemClock : public Clock {
public:
    DateTime Now() const override;
    DateTime NowUtc() const override;
};

/// A clock that stands still until a test moves it.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime start = DateTime::FromCivil(2026, 1, 1, 12, 0, 0)) : now_(start) {}
    DateTime Now() const override { return now_; }
    /// Sets the time.
    void Set(DateTime t) { now_ = t; }
    /// Moves the time forward.
    void Advance(int64_t seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

}  // namespace engine
