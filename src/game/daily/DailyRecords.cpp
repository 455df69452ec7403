/*
 * Keeps the daily results in memory, newest day first, and turns them into preference strings and
 * back. Record changes the streak, the latest day and the board but does not store them, so a
 * caller must Load before it and Save after it. The assisted flag chooses the keys, which keeps
 * the two sets of records apart.
 */
#include "game/daily/DailyRecords.h"

#include <algorithm>
#include <sstream>

#include "game/daily/DailyCalendar.h"
#include "platform/prefs/PreferencesStore.h"

namespace game {

namespace {

// Counts above this are a hand-edited save; such an entry is left out.
constexpr int kLargestCount = 999'999'999;

bool ParseEntry(const std::string& text, DailyResult& out) {
    std::istringstream in(text);
    std::string date, rest;
    // All four parts must be there, and a fifth word makes the entry invalid. `out` may be half
    // filled on failure, so the caller drops it.
    if (!(in >> date >> out.animal >> out.distance >> out.seconds) || (in >> rest)) return false;
    if (out.animal < 0 || out.distance < 0 || out.seconds < 0) return false;
    if (out.animal > kLargestCount || out.distance > kLargestCount || out.seconds > kLargestCount) return false;
    return DailyCalendar::ParseDate(date, out.day);
}

}  // namespace

void DailyRecords::Load(const engine::PreferencesStore& prefs) {
    days_.clear();
    std::istringstream board(prefs.GetString(BoardKey()));
    for (std::string entry; std::getline(board, entry, ';');) {
        DailyResult run;
        // Best searches the entries taken so far, so when a day appears twice the first one
        // counts.
        if (ParseEntry(entry, run) && !Best(run.day)) days_.push_back(run);
    }
    // Record inserts at the front and Board hands the order on, so both rely on newest first.
    std::sort(days_.begin(), days_.end(), [](const DailyResult& a, const DailyResult& b) { return a.day > b.day; });
    streak_ = std::clamp(prefs.GetInt(StreakKey()), 0, kLargestCount);
    hasLatest_ = DailyCalendar::ParseDate(prefs.GetString(LatestDayKey()), latestDay_);
    if (!hasLatest_) streak_ = 0;  // a streak needs the day it ended on
}

void DailyRecords::Save(engine::PreferencesStore& prefs) const {
    std::string board;
    for (const DailyResult& run : days_) {
        if (!board.empty()) board += ';';
        board += DailyCalendar::DateText(run.day) + ' ' + std::to_string(run.animal) + ' ' +
                 std::to_string(run.distance) + ' ' + std::to_string(run.seconds);
    }
    prefs.SetString(BoardKey(), board);
    prefs.SetInt(StreakKey(), streak_);
    if (hasLatest_) prefs.SetString(LatestDayKey(), DailyCalendar::DateText(latestDay_));
}

// With latest day 100 and a streak of 4, a run on day 100 leaves 4, day 101 makes it 5 and day 103
// starts again at 1. The streak and the latest day move even when the distance is no better, so
// NotBetter needs saving too.
DailyRecords::Outcome DailyRecords::Record(const DailyResult& run) {
    if (!MayRecord(run.day)) return Outcome::PastDay;
    if (!hasLatest_ || run.day > latestDay_ + 1)
        streak_ = 1;
    else if (run.day == latestDay_ + 1)
        streak_ = std::min(streak_ + 1, kLargestCount);
    latestDay_ = run.day;
    hasLatest_ = true;
    // Days that have left the board are not kept.
    std::erase_if(days_, [&run](const DailyResult& kept) { return kept.day <= run.day - kBoardDays; });
    auto same = std::find_if(days_.begin(), days_.end(), [&run](const DailyResult& kept) { return kept.day == run.day; });
    if (same == days_.end()) {
        // No later day can be on record here, so the front is the right place for a new day.
        days_.insert(days_.begin(), run);
        return Outcome::NewBest;
    }
    // An equal distance does not replace the kept run, even with a shorter time.
    if (run.distance <= same->distance) return Outcome::NotBetter;
    *same = run;
    return Outcome::NewBest;
}

int DailyRecords::Streak(int64_t today) const {
    // The day after the latest one still shows the streak, since it can yet be extended that day.
    if (!hasLatest_ || today > latestDay_ + 1) return 0;
    return streak_;
}

const DailyResult* DailyRecords::Best(int64_t day) const {
    auto found = std::find_if(days_.begin(), days_.end(), [day](const DailyResult& kept) { return kept.day == day; });
    // Points into days_, so it holds only until the next Load or Record.
    return found == days_.end() ? nullptr : &*found;
}

// For today 100 and 30 board days this gives days 71 to 100.
std::vector<DailyResult> DailyRecords::Board(int64_t today) const {
    std::vector<DailyResult> shown;
    for (const DailyResult& run : days_)
        if (run.day <= today && run.day > today - kBoardDays) shown.push_back(run);
    return shown;
}

}  // namespace game
