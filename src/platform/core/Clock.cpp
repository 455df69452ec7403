/*
 * Converts between civil fields and a plain count of seconds by integer arithmetic. Dates become
 * whole days since 1970-01-01, and the time of day is added as seconds; formatting splits the
 * count again. Parsing builds a value from the fields and formats it back to check it. The system
 * clock takes fields from the C library, local or UTC, and feeds them through the same conversion.
 */
#include "platform/core/Clock.h"

#include <cstdio>
#include <ctime>

namespace engine {

namespace {

// Days from 1970-01-01 to a civil date in the proleptic Gregorian calendar (H. Hinnant's algorithm),
// so the conversion never consults the C library's locale or time zone.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the year before, so a leap day falls last in its
    // year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0 here. For 1970-01-01 the year is 1969, era 4, yoe 369, doy 306 and doe
    // 135080, so the result is 584388 + 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t year;
    unsigned month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    // Division truncates toward zero, so negative days are shifted first: z = -1 gives era -1, not
    // 0.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Months 10 and 11 of the March-based year are January and February, which is why the year
    // goes up by one for them below.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string DateTime::ToText() const {
    // Rounding down keeps the rest within 0 to 86399: -1 second is day -1 and rest 86399, or
    // 1969-12-31 23:59:59.
    const int64_t days = FloorDiv(seconds, 86400);
    const int64_t rest = seconds - days * 86400;
    const Civil c = CivilFromDays(days);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u %02d:%02d:%02d", static_cast<long long>(c.year), c.month, c.day,
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
    return buf;
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    // Fields are not checked and a day too many carries over: 2026-02-30 becomes 2026-03-02.
    return {DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600 +
            minute * 60 + second};
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    int y, mo, d, h, mi, s;
    char tail;
    if (text.size() != 19) return std::nullopt;
    // A seventh conversion means text was left over. Spaces or signs that sscanf accepts inside a
    // field fail the round trip below.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
    const DateTime t = FromCivil(y, mo, d, h, mi, s);
    // Reject days past the month's end (e.g. 02-30) by checking the round trip.
    if (t.ToText() != text) return std::nullopt;
    return t;
}

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec);
}

DateTime SystemClock::NowUtc() const {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return DateTime::FromCivil(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace engine
