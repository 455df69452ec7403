#pragma once
// The daily run: one course a day for every player, laid from the date (UTC) and the content version,
// run by the day's animal whether or not the player owns it, with its own records (the day's best, the
// streak, a board of the last 30 days) on the "Daily" panel, and the ghost of the day's best try racing
// every later try of the same day. In every other rule it is a normal run. While a daily run is played
// the session's DailyTape records it; the day's best try's recording is kept as a file beside the save
// (written off the frame), which "Share" copies out and `--verify` replays.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/daily/DailyRecords.h"
#include "game/daily/GhostTrack.h"
#include "game/hub/DailyBests.h"
#include "platform/core/BackgroundFileWriter.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Panel;
class PreferencesStore;
class Scene;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class AnimalPicture;
class DailyTape;
class GhostRunner;
struct DailyClaim;

/// Starts daily runs, keeps their records and races the day's ghost.
class DailyRun : public engine::Component, public DailyBests {
public:
    /// Stored key of the track of the latest day's best run.
    static constexpr const char* kGhostTrackKey = "dailyGhostTrack";
    /// Stored key of the day ("YYYY-MM-DD") that track belongs to.
    static constexpr const char* kGhostDayKey = "dailyGhostDay";
    /// The same two for the best assisted try.
    static constexpr const char* kAssistedGhostTrackKey = "AssistedDailyGhostTrack";
    static constexpr const char* kAssistedGhostDayKey = "AssistedDailyGhostDay";
    /// The files beside the save that hold the latest day's best try in the shared form.
    static constexpr const char* kBestFile = "daily-best.json";
    static constexpr const char* kAssistedBestFile = "daily-best-assisted.json";

    /// A try recorded in this session, with its track: what a replay of a shared file proves.
    struct SessionTry {
        DailyResult result;
        std::string track;
        /// The slowest assist speed the try ran at, in percent.
        int assistPercent = 100;
    };

    /// The content version the day's seed is made with.
    std::string contentVersion;
    /// The "Daily" panel.
    engine::Ref<engine::Panel> canvasDaily;
    /// Today's date on the panel.
    engine::Ref<engine::UIText> dailyDateText;
    /// Today's animal's picture.
    engine::Ref<engine::UIImage> dailyAnimalImage;
    /// Today's animal's name.
    engine::Ref<engine::UIText> dailyAnimalText;
    /// Today's best distance and time.
    engine::Ref<engine::UIText> dailyBestText;
    /// The streak of days played.
    engine::Ref<engine::UIText> dailyStreakText;
    /// Why today's run cannot be played (empty while it can).
    engine::Ref<engine::UIText> dailyNoticeText;
    /// The board's rows, newest day first.
    std::vector<engine::Ref<engine::UIText>> boardRows;
    /// The run screen's marker of how far ahead or behind the ghost is.
    engine::Ref<engine::UIText> ghostGapText;
    /// The ghost of the day's best try.
    engine::Ref<GhostRunner> ghost;
    /// The session's recorder of daily runs (null when nothing is recorded: a replay, a test).
    DailyTape* tape = nullptr;
    /// The save's folder, where the best tries are kept and shared ("" when the save is kept in memory).
    std::string saveFolder;

    /// Registers "DailyRun.Open" (fills and shows the panel), "DailyRun.Play" (starts today's run) and
    /// "DailyRun.Share" (writes today's best as a file anyone can verify).
    static void RegisterOperations(engine::Scene& scene);

    /// Records a daily run at its end, gives the runner back once the start screen returns, shows the gap.
    void Update() override;
    /// Waits for the kept bests to reach the disk.
    void OnDestroy() override;
    /// Adds the runner's position to the try's track and moves the ghost, at every physics step of the run.
    void FixedUpdate() override;

    /// Fills the panel for today and shows it.
    void Open();
    /// Starts today's run, or says on the panel why it cannot start.
    void Play();
    /// Writes today's best try, its recording and its ghost into the share folder and shows the path, or
    /// says on the panel why there is nothing to share.
    void Share();

    /// Races a shared file's ghost (a GhostTrack text) instead of the stored one in the run of `day`.
    void RaceSharedGhost(int64_t day, const std::string& track);
    /// Removes the kept best tries' files (the save's erase).
    void EraseBests() override;
    /// The file beside the save that keeps the best try of the assisted or unassisted kind ("" without a
    /// save folder).
    std::string BestPath(bool assisted) const;
    /// Waits until the kept bests are written (tests, Share).
    void WaitForFiles();

    /// Today, as the clock says in UTC.
    int64_t Today() const;
    /// A day's course seed.
    uint64_t SeedOf(int64_t day) const;
    /// A day's animal, drawn from the whole roster (nullptr without a roster).
    AnimalPicture* AnimalOf(int64_t day) const;
    /// The records as the save holds them, of tries at the normal pace or of assisted ones.
    DailyRecords StoredRecords(bool assisted = false) const;
    /// Whether the assist speed is on now, so the panel shows (and Play starts) an assisted try.
    bool AssistOnNow() const;
    /// A daily run is under way (from Play until the start screen returns).
    bool InDailyRun() const { return inRun_; }
    /// The day the run under way was started on.
    int64_t RunDay() const { return runDay_; }
    /// The track of the try under way (or of the last one).
    const GhostTrack& TryTrack() const { return try_; }
    /// Every try recorded in this session, oldest first.
    const std::vector<SessionTry>& SessionTries() const { return sessionTries_; }
    /// Where the latest share was written ("" before any).
    const std::string& LastShare() const { return lastShare_; }

private:
    /// Whether the runner is running in a daily run.
    bool Running() const;
    /// The save store, or nullptr.
    engine::PreferencesStore* Prefs() const;
    /// An entry of the string tables in the player's language, by its English text.
    std::string Words(const std::string& key) const;
    /// An animal's name in the player's language.
    std::string NameOf(const AnimalPicture& animal) const;
    /// The roster entry of an `Animal` value, or nullptr.
    AnimalPicture* EntryOf(int animal) const;
    /// Writes today's lines and the board onto the panel.
    void FillPanel();
    /// Writes the board's rows.
    void FillBoard(const DailyRecords& records, int64_t today);
    /// The assist speed now, in percent.
    int AssistNow() const;
    /// Starts the ghost of the day's stored best try, if there is one.
    void StartGhost(int64_t day, const AnimalPicture& animal, bool assisted);
    /// Records the try that just ended; a new best keeps its track as the day's ghost and its recording.
    void RecordTry();
    /// Writes the recording of the run so far with its claim beside the save, off the frame.
    void KeepBest(const DailyClaim& claim);
    /// Passes the file writer's failures on to the log.
    void LogFileNotes();
    /// Ends the daily run on the start screen: the player's own runner again, the ghost gone.
    void EndDailyRun();
    /// Shows how far ahead or behind the ghost runs.
    void ShowGap();
    /// The kept file's text of today's best, or the reason (an English string table key) there is none.
    bool ShareText(std::string& text, std::string& reason);

    bool inRun_ = false;
    bool startPending_ = false;
    bool deathSeen_ = false;
    bool newBest_ = false;
    int64_t runDay_ = 0;
    int runAssist_ = 100;
    int64_t sharedGhostDay_ = 0;
    std::string sharedGhost_;
    // Why today's best has no kept recording (an English string table key), for Share to say.
    std::string notKept_ = "Today's best run's recording was not kept";
    GhostTrack try_;
    std::vector<SessionTry> sessionTries_;
    std::string lastShare_;
    engine::Ref<AnimalPicture> dailyAnimal_;
    engine::Ref<AnimalPicture> ownRunner_;
    engine::BackgroundFileWriter files_;
};

}  // namespace game
