// The daily run's rules on their own: the day's seed and animal, the streak and the board, and the
// ghost track's stored text.

#include <gtest/gtest.h>

#include <set>

#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyRecords.h"
#include "game/daily/GhostTrack.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"

namespace {

using game::DailyCalendar;
using game::DailyRecords;
using game::DailyResult;
using Outcome = DailyRecords::Outcome;

int64_t Day(int year, int month, int day) { return DailyCalendar::DayOf(engine::DateTime::FromCivil(year, month, day, 0, 0, 0)); }

TEST(DailyCalendar, TheSeedDependsOnTheDateAndTheContentVersionOnly) {
    const int64_t day = Day(2026, 3, 14);
    // Any time of the day is the same day.
    EXPECT_EQ(DailyCalendar::DayOf(engine::DateTime::FromCivil(2026, 3, 14, 23, 59, 59)), day);
    EXPECT_EQ(DailyCalendar::DayOf(engine::DateTime::FromCivil(1969, 12, 31, 12, 0, 0)), -1);
    EXPECT_EQ(DailyCalendar::Seed(day, "abc"), DailyCalendar::Seed(day, "abc"));
    EXPECT_NE(DailyCalendar::Seed(day, "abc"), DailyCalendar::Seed(day + 1, "abc"));
    EXPECT_NE(DailyCalendar::Seed(day, "abc"), DailyCalendar::Seed(day, "abd"));

    // Over a season every part of the roster comes up.
    std::set<int> animals;
    for (int64_t d = day; d < day + 365; ++d) animals.insert(DailyCalendar::AnimalPosition(DailyCalendar::Seed(d, "abc"), 86));
    EXPECT_GT(animals.size(), 70u);
    EXPECT_TRUE(*animals.begin() >= 0 && *animals.rbegin() < 86);
    EXPECT_EQ(DailyCalendar::AnimalPosition(5, 0), 0);
}

TEST(DailyCalendar, DatesReadBackAndNonsenseIsRefused) {
    int64_t day = 0;
    ASSERT_TRUE(DailyCalendar::ParseDate("2026-03-14", day));
    EXPECT_EQ(DailyCalendar::DateText(day), "2026-03-14");
    for (const char* bad : {"", "2026-02-30", "2026-3-14", "2026-03-14 ", "14.03.2026", "2026-03-14x"})
        EXPECT_FALSE(DailyCalendar::ParseDate(bad, day)) << bad;
}

TEST(DailyRecords, AMissedDayStartsTheStreakOverAndTheClockCannotGoBack) {
    DailyRecords records;
    const int64_t first = Day(2026, 3, 1);
    EXPECT_EQ(records.Streak(first), 0);
    for (int64_t d = first; d < first + 3; ++d) EXPECT_EQ(records.Record({d, 1, 100, 20}), Outcome::NewBest);
    EXPECT_EQ(records.Streak(first + 2), 3);
    EXPECT_EQ(records.Streak(first + 3), 3) << "day 4 is not over yet";
    EXPECT_EQ(records.Streak(first + 4), 0) << "day 4 was missed";
    EXPECT_EQ(records.Record({first + 4, 1, 50, 10}), Outcome::NewBest);
    EXPECT_EQ(records.Streak(first + 4), 1);

    // A clock set back: no second try at a past day, and the streak stays as it was.
    EXPECT_FALSE(records.MayRecord(first + 2));
    EXPECT_EQ(records.Record({first + 2, 1, 999, 60}), Outcome::PastDay);
    EXPECT_EQ(records.Best(first + 2)->distance, 100);
    EXPECT_EQ(records.Streak(first + 4), 1);

    // The same day again counts once; a shorter run is no new best.
    EXPECT_EQ(records.Record({first + 4, 1, 40, 9}), Outcome::NotBetter);
    EXPECT_EQ(records.Record({first + 4, 1, 70, 12}), Outcome::NewBest);
    EXPECT_EQ(records.Streak(first + 4), 1);
    EXPECT_EQ(records.Best(first + 4)->distance, 70);

    // A clock set forward plays a later day (a gap: the streak starts over); back again, it is closed.
    EXPECT_EQ(records.Record({first + 20, 2, 10, 5}), Outcome::NewBest);
    EXPECT_EQ(records.Streak(first + 20), 1);
    EXPECT_EQ(records.Record({first + 5, 1, 500, 50}), Outcome::PastDay);
    EXPECT_EQ(records.Streak(first + 21), 1);
}

TEST(DailyRecords, TheBoardHoldsTheLastThirtyDaysNewestFirstAndSurvivesTheSave) {
    engine::DebugLog log;
    auto prefs = engine::PreferencesStore::InMemory(log);
    DailyRecords records;
    const int64_t first = Day(2026, 1, 1);
    for (int64_t d = first; d < first + 40; d += 2) records.Record({d, static_cast<int>(d % 86) + 1, 10 + static_cast<int>(d - first), 7});
    const int64_t today = first + 39;
    records.Save(*prefs);

    DailyRecords loaded;
    loaded.Load(*prefs);
    const std::vector<DailyResult> board = loaded.Board(today);
    ASSERT_EQ(board.size(), 15u);
    EXPECT_EQ(board.front().day, first + 38);
    EXPECT_EQ(board.back().day, first + 10);
    EXPECT_EQ(board.front().distance, 48);
    EXPECT_EQ(loaded.Streak(today), 1);
    EXPECT_FALSE(loaded.MayRecord(first + 37));

    // Damaged entries are left out, the good ones kept; a save without a latest day has no streak.
    prefs->SetString(DailyRecords::kBoardKey, "2026-01-05 3 40 9;junk;2026-02-30 1 1 1;2026-01-04 -1 5 5;2026-01-03 2 7 7 7");
    prefs->DeleteKey(DailyRecords::kLatestDayKey);
    loaded.Load(*prefs);
    ASSERT_EQ(loaded.Board(first + 10).size(), 1u);
    EXPECT_EQ(loaded.Board(first + 10).front().distance, 40);
    EXPECT_EQ(loaded.Streak(first + 4), 0);
    EXPECT_TRUE(loaded.MayRecord(first));
}

TEST(GhostTrack, TheStoredTextGivesBackEveryStepOnItsGrid) {
    game::GhostTrack track;
    const engine::Vec2 steps[] = {{0.72f, 0.2f}, {0.75f, 0.2f}, {5000.0f, -3.0f}, {-12.3f, 40.0f}, {-12.3f, 40.0f}};
    for (engine::Vec2 at : steps) track.Add(at);
    game::GhostTrack read;
    ASSERT_TRUE(read.Decode(track.Encode()));
    ASSERT_EQ(read.Size(), 5u);
    for (size_t i = 0; i < read.Size(); ++i) {
        EXPECT_EQ(read.At(i).x, track.At(i).x);
        EXPECT_EQ(read.At(i).y, track.At(i).y);
        EXPECT_NEAR(read.At(i).x, steps[i].x, 0.5f / game::GhostTrack::kStepsPerUnit);
    }
    EXPECT_EQ(read.At(99).x, read.At(4).x) << "past the end the ghost stays at its last step";

    for (const char* damaged : {"A", "A*", "//////////AA", "AAB"}) EXPECT_FALSE(read.Decode(damaged)) << damaged;
    EXPECT_TRUE(read.Empty());
    EXPECT_TRUE(read.Decode(""));
}

}  // namespace
