#pragma once
// The daily run's own records: each day's best distance and time with the animal it was run with, the
// streak of consecutive days played, and the latest day played, which no later try may go behind: a
// clock set back gets no second try at a past day's record and cannot move the streak.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class PreferencesStore;
}  // namespace engine

namespace game {

/// One day's best daily run.
struct DailyResult {
    /// The day (DailyCalendar::DayOf).
    int64_t day = 0;
    /// The `Animal` value of the day's runner.
    int animal = 0;
    /// Best distance, in metres.
    int distance = 0;
    /// The time of that best run, in seconds.
    int seconds = 0;
};

/// The days played, the streak and the board, read from and written to the save. Tries played with the
/// assist speed on keep records of their own, under their own keys, as the game's other assisted bests do.
class DailyRecords {
public:
    /// The records of tries at the normal pace (`assisted` false) or of tries the assist slowed.
    explicit DailyRecords(bool assisted = false) : assisted_(assisted) {}

    /// Days the board shows, today included.
    static constexpr int kBoardDays = 30;
    /// Stored key of the board: "YYYY-MM-DD animal metres seconds" entries joined by ';', newest first.
    static constexpr const char* kBoardKey = "dailyBoard";
    /// Stored key of the streak of consecutive days played, ending on the latest day played.
    static constexpr const char* kStreakKey = "dailyStreak";
    /// Stored key of the latest day played, as "YYYY-MM-DD".
    static constexpr const char* kLatestDayKey = "dailyLatestDay";
    /// The same three for the assisted tries.
    static constexpr const char* kAssistedBoardKey = "AssistedDailyBoard";
    static constexpr const char* kAssistedStreakKey = "AssistedDailyStreak";
    static constexpr const char* kAssistedLatestDayKey = "AssistedDailyLatestDay";

    /// What recording a finished daily run did.
    enum class Outcome {
        /// The run is the day's best so far.
        NewBest,
        /// The day already holds a run as far as this one.
        NotBetter,
        /// The clock shows a day before the latest one played: nothing is recorded.
        PastDay,
    };

    /// Whether these are the assisted tries' records.
    bool Assisted() const { return assisted_; }
    /// Reads the records; entries that do not parse are left out.
    void Load(const engine::PreferencesStore& prefs);
    /// Writes the records.
    void Save(engine::PreferencesStore& prefs) const;

    /// Whether a run on this day may still be recorded (no day after it has been played).
    bool MayRecord(int64_t today) const { return !hasLatest_ || today >= latestDay_; }
    /// Records a finished run: a further day extends the streak, a missed day starts it over.
    Outcome Record(const DailyResult& run);
    /// The streak as it stands today: 0 once a day has been missed since the latest day played.
    int Streak(int64_t today) const;
    /// The day's best run, or nullptr.
    const DailyResult* Best(int64_t day) const;
    /// The runs of the last kBoardDays days up to today, newest first.
    std::vector<DailyResult> Board(int64_t today) const;

private:
    const char* BoardKey() const { return assisted_ ? kAssistedBoardKey : kBoardKey; }
    const char* StreakKey() const { return assisted_ ? kAssistedStreakKey : kStreakKey; }
    const char* LatestDayKey() const { return assisted_ ? kAssistedLatestDayKey : kLatestDayKey; }

    bool assisted_ = false;
    std::vector<DailyResult> days_;
    int streak_ = 0;
    int64_t latestDay_ = 0;
    bool hasLatest_ = false;
};

}  // namespace game
