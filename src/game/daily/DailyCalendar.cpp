#include "game/daily/DailyCalendar.h"

#include <optional>

namespace game {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// FNV-1a: a digest that is the same on every platform and compiler, unlike std::hash.
uint64_t Digest(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// splitmix64's finaliser: spreads neighbouring digests (two dates a day apart) over the whole range.
uint64_t Mix(uint64_t value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

int64_t DailyCalendar::DayOf(engine::DateTime utc) {
    const int64_t day = utc.seconds / kSecondsPerDay;
    return utc.seconds % kSecondsPerDay < 0 ? day - 1 : day;
}

std::string DailyCalendar::DateText(int64_t day) { return engine::DateTime{day * kSecondsPerDay}.ToText().substr(0, 10); }

bool DailyCalendar::ParseDate(const std::string& text, int64_t& day) {
    if (text.size() != 10) return false;
    const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(text + " 00:00:00");
    if (!parsed) return false;  // no such day (02-30) or no date at all
    day = DayOf(*parsed);
    return true;
}

uint64_t DailyCalendar::Seed(int64_t day, const std::string& contentVersion) {
    return Mix(Digest(DateText(day) + "|" + contentVersion));
}

int DailyCalendar::AnimalPosition(uint64_t seed, int rosterSize) {
    if (rosterSize <= 0) return 0;
    // Mixed once more, so the animal is not simply the course seed's low bits.
    return static_cast<int>(Mix(seed ^ 0xA11A11A11ull) % static_cast<uint64_t>(rosterSize));
}

}  // namespace game
