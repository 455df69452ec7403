/*
 * Runs the daily course from its panel to its records. Play swaps in the day's animal, lays the
 * seeded course and starts the ghost; the next Update starts the game. While the runner moves,
 * FixedUpdate samples the track and steps the ghost. Update then watches the screens: a death
 * screen records the try, and the start screen ends the daily run and gives the player's own
 * runner back. Tries slowed by the assist use separate records, ghost and file. The best try's
 * recording is written in the background, so sharing waits for it first.
 */
#include "game/daily/DailyRun.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "game/access/AccessSettings.h"
#include "game/collection/Animal.h"
#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyShare.h"
#include "game/daily/DailyTape.h"
#include "game/daily/GhostRunner.h"
#include "game/hub/RunState.h"
#include "game/hub/RunnerSelection.h"
#include "game/presentation/UIManager.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/core/BoundedFile.h"
#include "platform/core/RandomSource.h"
#include "platform/localization/LocalizationService.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace game {

namespace {

// World units per metre of the distance score (a cell of the course is a metre).
constexpr float kUnitsPerMetre = 0.16f;
// Mixed into the day's seed for the pickups' draws, so they are the day's too and not the course's stream.
constexpr uint64_t kPickupSeedMix = 0x9e3779b97f4a7c15ull;

// Puts the fillings into an entry's "{0}", "{1}", ... in order.
std::string Filled(std::string line, const std::vector<std::string>& fillings) {
    // Replaces the first occurrence of each mark and passes over a missing one, so a translation
    // may order the marks freely or leave one out.
    for (size_t i = 0; i < fillings.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        if (const auto at = line.find(mark); at != std::string::npos) line.replace(at, mark.size(), fillings[i]);
    }
    return line;
}

void SetText(const engine::Ref<engine::UIText>& text, std::string words) { text->SetText(std::move(words)); }

}  // namespace

// Each handler finds the DailyRun when it is called and does nothing in a scene without one.
void DailyRun::RegisterOperations(engine::Scene& scene) {
    scene.operations().Register("DailyRun.Open", [&scene](const std::string&) {
        if (DailyRun* daily = scene.Single<DailyRun>()) daily->Open();
    });
    scene.operations().Register("DailyRun.Play", [&scene](const std::string&) {
        if (DailyRun* daily = scene.Single<DailyRun>()) daily->Play();
    });
    scene.operations().Register("DailyRun.Share", [&scene](const std::string&) {
        if (DailyRun* daily = scene.Single<DailyRun>()) daily->Share();
    });
}

// Counted in UTC, so the day changes at the same moment in every time zone.
int64_t DailyRun::Today() const { return DailyCalendar::DayOf(scene().clock().NowUtc()); }

uint64_t DailyRun::SeedOf(int64_t day) const { return DailyCalendar::Seed(day, contentVersion); }

AnimalPicture* DailyRun::AnimalOf(int64_t day) const {
    // A copy, so the erasing and sorting below leave the manager's roster untouched.
    std::vector<AnimalPicture*> roster = scene().Single<AnimalManager>()->animals;
    // Entries without an animal go before the draw, because the picked position must be one that
    // can run.
    std::erase_if(roster, [](const AnimalPicture* entry) { return !entry->animal; });
    if (roster.empty()) return nullptr;
    // By the animals' fixed values, so the scene's order of the entries cannot change the day's pick.
    std::sort(roster.begin(), roster.end(), [](const AnimalPicture* a, const AnimalPicture* b) {
        return static_cast<int>(a->animalType) < static_cast<int>(b->animalType);
    });
    // The position is below the roster's size, which holds only because an empty roster has
    // already returned.
    return roster[static_cast<size_t>(DailyCalendar::AnimalPosition(SeedOf(day), static_cast<int>(roster.size())))];
}

// Read anew from the preferences on each call, so the panel, Play and RecordTry see what was last
// saved. Without preferences the records are empty and every day may be recorded.
DailyRecords DailyRun::StoredRecords(bool assisted) const {
    DailyRecords records(assisted);
    if (const engine::PreferencesStore* prefs = Prefs()) records.Load(*prefs);
    return records;
}

engine::PreferencesStore* DailyRun::Prefs() const { return scene().services().prefs; }

// 100 means the normal pace, and it is also the answer in a scene without access settings.
int DailyRun::AssistNow() const {
    const AccessSettings* access = scene().Single<AccessSettings>();
    return access ? access->assistPercent : 100;
}

bool DailyRun::AssistOnNow() const { return AssistNow() != 100; }

// Empty when the session has no save folder, which callers must check before using the path.
std::string DailyRun::BestPath(bool assisted) const {
    if (saveFolder.empty()) return {};
    return (std::filesystem::path(saveFolder) / (assisted ? kAssistedBestFile : kBestFile)).string();
}

// The day is kept with the track because StartGhost uses a shared ghost only on the day it belongs
// to.
void DailyRun::RaceSharedGhost(int64_t day, const std::string& track) {
    sharedGhostDay_ = day;
    sharedGhost_ = track;
}

// Removes both files, the normal and the assisted one, whichever pace is set now.
void DailyRun::EraseBests() {
    for (const bool assisted : {false, true})
        if (const std::string path = BestPath(assisted); !path.empty()) files_.Remove(path);
}

// Returns once the background writer is done, then logs what it had to say, so nothing from the
// last write is lost.
void DailyRun::WaitForFiles() {
    files_.Wait();
    LogFileNotes();
}

// A recording still being written is finished before the component goes away.
void DailyRun::OnDestroy() { WaitForFiles(); }

void DailyRun::LogFileNotes() {
    for (const std::string& note : files_.TakeNotes()) Log("DAILY: the best try's file: " + note);
}

std::string DailyRun::Words(const std::string& key) const {
    return engine::LocalizationService::Translate(scene().services().localization, key);
}

std::string DailyRun::NameOf(const AnimalPicture& animal) const {
    const engine::LocalizationService* strings = scene().services().localization;
    // An entry id of 0 stands for no translation; the animal's fixed name is used then, as it is
    // without a localization service.
    if (strings && animal.nameEntryId != 0) return strings->GetString("String Table", animal.nameEntryId);
    return std::string(AnimalName(animal.animalType));
}

AnimalPicture* DailyRun::EntryOf(int animal) const {
    for (AnimalPicture* entry : scene().Single<AnimalManager>()->animals)
        if (static_cast<int>(entry->animalType) == animal) return entry;
    // A stored record may name an animal the roster does not hold; FillBoard shows "?" for it.
    return nullptr;
}

void DailyRun::Open() {
    // Clears the notice of an earlier try or share, which would otherwise still be standing when
    // the panel opens.
    SetText(dailyNoticeText, "");
    FillPanel();
    UIManager::MyInstance(scene())->_ShowCanvas(canvasDaily);
}

void DailyRun::FillPanel() {
    const int64_t today = Today();
    const bool assisted = AssistOnNow();
    const DailyRecords records = StoredRecords(assisted);
    SetText(dailyDateText, DailyCalendar::DateText(today));
    // Without an animal that can run, the name and picture stay as they were.
    if (AnimalPicture* animal = AnimalOf(today)) {
        SetText(dailyAnimalText, Filled(Words("Today's animal: {0}"), {NameOf(*animal)}));
        dailyAnimalImage->sprite = animal->gameplaySprite;
    }
    // Points into `records`, which must therefore live as long as the pointer is used.
    const DailyResult* best = records.Best(today);
    std::string bestLine = best ? Filled(Words("Today's best: {0} m in {1} s"),
                                         {std::to_string(best->distance), std::to_string(best->seconds)})
                                : Words("No run yet today");
    // Assisted tries keep their own records, and the panel says which it shows.
    if (assisted)
        bestLine += "   " + Filled(Words("Assist {0}"), {Filled(Words("{0}%"), {std::to_string(AssistNow())})});
    SetText(dailyBestText, bestLine);
    SetText(dailyStreakText, Filled(Words("Days in a row: {0}"), {std::to_string(records.Streak(today))}));
    FillBoard(records, today);
}

void DailyRun::FillBoard(const DailyRecords& records, int64_t today) {
    const std::vector<DailyResult> board = records.Board(today);
    // Goes over the rows and not the results, so rows left over are emptied. Results beyond the
    // last row are dropped, and those are the oldest.
    for (size_t i = 0; i < boardRows.size(); ++i) {
        std::string row;
        if (i < board.size()) {
            const DailyResult& run = board[i];
            const AnimalPicture* animal = EntryOf(run.animal);
            row = DailyCalendar::DateText(run.day) + "   " + (animal ? NameOf(*animal) : "?") + "   " +
                  std::to_string(run.distance) + " m   " + std::to_string(run.seconds) + " s";
        } else if (i == 0) {
            row = Words("No daily runs yet");
        }
        SetText(boardRows[i], row);
    }
}

void DailyRun::Play() {
    const int64_t today = Today();
    const bool assisted = AssistOnNow();
    // Checked before anything is changed, so a refused start leaves the runner and the course
    // alone.
    if (!StoredRecords(assisted).MayRecord(today)) {
        // A clock set back would otherwise give a second try at a day already closed.
        SetText(dailyNoticeText, Words("Your clock is behind your last daily run"));
        Log("DAILY: the clock shows " + DailyCalendar::DateText(today) + ", before the latest daily run");
        return;
    }
    AnimalPicture* animal = AnimalOf(today);
    if (!animal) {
        SetText(dailyNoticeText, Words("No animal can run today's course"));
        return;
    }
    // Recorded from here, before the run changes anything: its replay starts from the save as it is now.
    if (tape) tape->Begin();
    // The pickups draw from the day's stream too, so a replay of the try draws what the try drew.
    scene().random().Seed(SeedOf(today) ^ kPickupSeedMix);
    scene().time().RestartFixedSteps();
    AnimalManager& roster = *scene().Single<AnimalManager>();
    // Must be read before currentAnimalPicture is overwritten below; EndDailyRun puts this runner
    // back.
    ownRunner_ = roster.currentAnimalPicture;
    dailyAnimal_ = *animal;
    scene().Single<RunnerSelection>()->ChangeAnimal(animal->animal);
    roster.currentAnimalPicture = *animal;
    // The course takes the day's plain seed while the pickups took a mixed one, so the two do not
    // draw the same numbers.
    scene().Single<LevelManager>()->LaySeededCourse(SeedOf(today));
    StartGhost(today, *animal, assisted);
    // Only a starting value: Update lowers it whenever the assist goes lower. A try begun at 100,
    // slowed to 80 and set back to 100 counts as 80.
    runAssist_ = AssistNow();
    // FixedUpdate appends to this track, so samples of an earlier try have to go first.
    try_.Clear();
    inRun_ = true;
    deathSeen_ = false;
    newBest_ = false;
    // Fixed for the whole try: a run that passes midnight still counts for the day whose course it
    // ran.
    runDay_ = today;
    // The run starts in the next frame, once the day's runner has had its first frame.
    startPending_ = true;
    UIManager::MyInstance(scene())->_HideCanvas(canvasDaily);
    Log("DAILY: " + DailyCalendar::DateText(today) + " with " + std::string(AnimalName(animal->animalType)));
}

// A shared ghost of this day goes before the player's own. The stored track is decoded only if its
// day key names this day, so yesterday's ghost is passed over silently while a damaged one of
// today is logged. Decode fills `best` as part of the condition.
void DailyRun::StartGhost(int64_t day, const AnimalPicture& animal, bool assisted) {
    GhostTrack best;
    const engine::PreferencesStore* prefs = Prefs();
    if (!sharedGhost_.empty() && sharedGhostDay_ == day) {
        best.Decode(sharedGhost_);  // read and checked when the file was opened
    } else if (prefs &&
               prefs->GetString(assisted ? kAssistedGhostDayKey : kGhostDayKey) == DailyCalendar::DateText(day) &&
               !best.Decode(prefs->GetString(assisted ? kAssistedGhostTrackKey : kGhostTrackKey))) {
        Log("DAILY: the stored ghost's track is damaged; no ghost runs");
    }
    // Called even with an empty track, so a day without a ghost also replaces the one before it.
    ghost->Begin(std::move(best), animal.gameplaySprite);
}

bool DailyRun::Running() const {
    // Between Play and the first Update the old screens are still up, so the run does not count as
    // going yet.
    if (!inRun_ || startPending_) return false;
    const RunState& run = *scene().Single<RunState>();
    const Player* player = scene().Single<RunState>()->Runner().Get();
    return !run.StartScreen() && !run.DeathScreen() && player && player->moving;
}

// The sample and the ghost's step share one condition, so both stand still together while the
// runner does not move. That keeps the ghost's steps in line with the samples of the track being
// recorded.
void DailyRun::FixedUpdate() {
    if (!Running()) return;
    const engine::Vec3 at = scene().Single<RunState>()->Runner()->gameObject().Position();
    try_.Add({at.x, at.y});
    ghost->Step();
}

void DailyRun::Update() {
    // Comes before the check for a run, because a write may finish after the daily run has ended.
    LogFileNotes();
    if (!inRun_) return;  // outside a daily run there is nothing to record or show
    // A try counts as assisted if the assist slowed any part of it.
    runAssist_ = std::min(runAssist_, AssistNow());
    // Returns after starting, so the screens are first looked at in the following frame. Checked
    // before the start, a start screen still showing would end the run at once.
    if (startPending_) {
        startPending_ = false;
        scene().operations().Call("GameManager.GameStart");
        return;
    }
    const RunState& run = *scene().Single<RunState>();
    // True only in the first frame of a death screen, so one end is recorded once however long the
    // screen stays.
    if (run.DeathScreen() && !deathSeen_) RecordTry();
    // A continue runs the same try on; its next end is recorded again.
    deathSeen_ = run.DeathScreen();
    // Comes after the recording, since EndDailyRun resets the animal that RecordTry needs.
    if (run.StartScreen()) {
        EndDailyRun();
        return;
    }
    ShowGap();
}

void DailyRun::RecordTry() {
    engine::PreferencesStore* prefs = Prefs();
    if (!prefs || !dailyAnimal_) return;
    // Judged by the lowest assist of the whole try and not by the setting at its end.
    const bool assisted = runAssist_ != 100;
    const RunState& run = *scene().Single<RunState>();
    DailyRecords records = StoredRecords(assisted);
    const DailyResult result{runDay_, static_cast<int>(dailyAnimal_->animalType), run.BlocksRanScore(), run.Score()};
    const DailyRecords::Outcome outcome = records.Record(result);
    // Possible although Play checked the day, since the records are read again here and may have
    // moved on.
    if (outcome == DailyRecords::Outcome::PastDay) {
        Log("DAILY: a later day has been played meanwhile; this run is not recorded");
        return;
    }
    // Saved before the outcome is looked at, because a try that is no better may still have
    // extended the streak.
    records.Save(*prefs);
    // Every try that gets this far is kept for the session, also one that is no best. The lines
    // below read this newest element back.
    sessionTries_.push_back({result, try_.Encode(), runAssist_});
    if (outcome != DailyRecords::Outcome::NewBest) return;
    newBest_ = true;
    const std::string day = DailyCalendar::DateText(runDay_);
    prefs->SetString(assisted ? kAssistedGhostTrackKey : kGhostTrackKey, sessionTries_.back().track);
    // StartGhost trusts the stored track only together with this day, so the two are written as a
    // pair.
    prefs->SetString(assisted ? kAssistedGhostDayKey : kGhostDayKey, day);
    Log("DAILY: new best of the day, " + std::to_string(result.distance) + " m" +
        (assisted ? " (assist " + std::to_string(runAssist_) + " %)" : ""));
    KeepBest({day, std::string(AnimalName(dailyAnimal_->animalType)), result.distance, result.seconds, SeedOf(runDay_),
              runAssist_, sessionTries_.back().track});
}

void DailyRun::KeepBest(const DailyClaim& claim) {
    if (!tape) return;  // a replay keeps nothing beside its save
    const bool assisted = claim.assistPercent != 100;
    // Set in advance and left standing even if the write succeeds: ShareText shows it only when
    // the file does not hold today's best.
    notKept_ = "Today's best run's recording was not kept";
    if (saveFolder.empty()) {
        Log("DAILY: no save folder; the best try's recording is not kept");
        return;
    }
    std::string error;
    // Returns a function that makes the text later, or an empty one with `error` filled.
    DailyTape::TextMaker recording = tape->Snapshot(error);
    if (!recording) {
        if (tape->TooLong()) notKept_ = "Today's best run is too long to share";
        Log("DAILY: the best try's recording is not kept: " + error);
        return;
    }
    // The run so far ends with this try's end: replayed, it runs the try again to the same result. Its
    // text, megabytes for a long run, is made on the writer's thread as well as written there.
    files_.WriteMade(BestPath(assisted), [recording = std::move(recording), claim](std::string& why) {
        // Runs on the writer's thread, so it works on its own recording and its own copy of the
        // claim and touches no member of DailyRun.
        std::optional<std::string> text = recording(why);
        if (!text) return text;  // a number JSON cannot hold; `why` says which
        std::optional<std::string> shared = DailyShare::Text(*text, claim);
        if (!shared) why = "the recording is larger than a shared file may be";  // the run was input-heavy
        return shared;
    });
}

void DailyRun::Share() {
    std::string text, reason;
    // `reason` comes back as a key for Words, so it is translated here and not where it is found.
    if (!ShareText(text, reason)) {
        SetText(dailyNoticeText, Words(reason));
        return;
    }
    const std::string day = DailyCalendar::DateText(Today());
    // The name depends on the day alone, so sharing again on the same day goes to the same path.
    const std::string path = (std::filesystem::path(saveFolder) / ("critterdash-daily-" + day + ".json")).string();
    // The result is the failure's text, and empty means the file was written. Unlike the kept
    // best, this write happens at once, so the notice can tell how it went.
    if (const std::string failure = engine::BackgroundFileWriter::WriteWhole(path, text); !failure.empty()) {
        Log("DAILY: could not share today's best: " + failure);
        SetText(dailyNoticeText, Filled(Words("Could not write {0}"), {path}));
        return;
    }
    lastShare_ = path;
    Log("DAILY: today's best shared as " + path);
    SetText(dailyNoticeText, Filled(Words("Shared as {0}"), {path}));
}

bool DailyRun::ShareText(std::string& text, std::string& reason) {
    const int64_t today = Today();
    const bool assisted = AssistOnNow();
    const DailyRecords records = StoredRecords(assisted);
    if (saveFolder.empty()) {
        reason = "This session keeps no save folder to share into";
        return false;
    }
    const DailyResult* best = records.Best(today);
    if (!best) {
        reason = "No best run today to share";
        return false;
    }
    // The best may have been set moments ago and its file still be in the making; reading earlier
    // could find the older one.
    WaitForFiles();
    // The kept file is today's best only if its claim is that best: a best whose recording could not be
    // kept leaves an older one there.
    std::string error;
    std::optional<std::string> kept =
        engine::ReadBoundedFile(BestPath(assisted), DailyShare::kMostBytes, "a daily best", error);
    const std::optional<DailyClaim> claim = kept ? DailyShare::ClaimIn(*kept) : std::nullopt;
    // If the records say 850 m and the file claims 800 m, the recording is of an earlier try and
    // is not shared. The time is compared too, so an equal distance is not enough.
    if (!claim || claim->date != DailyCalendar::DateText(today) || claim->distance != best->distance ||
        claim->seconds != best->seconds) {
        reason = notKept_;
        return false;
    }
    // `text` is set only on success; on each refusal above only `reason` is.
    text = std::move(*kept);
    return true;
}

void DailyRun::EndDailyRun() {
    inRun_ = false;
    if (tape) tape->End();
    ghost->End();
    SetText(ghostGapText, "");
    AnimalManager& roster = *scene().Single<AnimalManager>();
    // The player's runner is put back only if it still has its animal; otherwise the day's runner
    // stays.
    if (ownRunner_ && ownRunner_->animal) {
        scene().Single<RunnerSelection>()->ChangeAnimal(ownRunner_->animal);
        roster.currentAnimalPicture = ownRunner_;
    }
    dailyAnimal_.Reset();
}

void DailyRun::ShowGap() {
    // Once a best is set the message stays in place of the gap until the next Play, also after a
    // continue.
    if (newBest_) {
        SetText(ghostGapText, Words("New daily best!"));
        return;
    }
    const Player* player = scene().Single<RunState>()->Runner().Get();
    if (!ghost->Running() || !player) {
        SetText(ghostGapText, "");
        return;
    }
    // Positive when the ghost leads: a ghost at 12.0 and a player at 10.4 are 1.6 units apart,
    // which is 10 metres.
    const float metres = (ghost->gameObject().Position().x - player->gameObject().Position().x) / kUnitsPerMetre;
    const int shown = static_cast<int>(std::lround(std::fabs(metres)));
    // The number has lost its sign, so the wording carries it; an exact tie reads as 0 m behind.
    SetText(ghostGapText,
            Filled(Words(metres > 0.0f ? "Ghost: {0} m ahead" : "Ghost: {0} m behind"), {std::to_string(shown)}));
}

}  // namespace game
