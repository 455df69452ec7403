/*
 * Reports the daily run and its ghost as two JSON sections of the state dump. AddDailyDumpSections
 * hands the dump one callback for each section, and each callback looks up the DailyRun in the
 * scene again when it is called, so the values are those of that moment. A section is null when
 * its object is missing, and single values that do not apply are mostly null too.
 */
#include "app/DailyDump.h"

#include <nlohmann/json.hpp>

#include "game/collection/Animal.h"
#include "game/collection/AnimalPicture.h"
#include "game/daily/DailyCalendar.h"
#include "game/daily/DailyRun.h"
#include "game/daily/DailyShare.h"
#include "game/daily/DailyTape.h"
#include "game/daily/GhostRunner.h"
#include "game/world/LevelManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIText.h"
#include "sim/StateDump.h"

namespace app {

namespace {

using nlohmann::json;

// Seeds are 64-bit: as hexadecimal text they survive every JSON reader.
std::string Hex(uint64_t value) { return game::DailyShare::SeedText(value); }

// An unset text reference reads as "", so notice and gapText are strings in every dump.
std::string TextOf(const engine::Ref<engine::UIText>& text) { return text ? text->text : std::string(); }

json DailySection(engine::Scene& scene) {
    game::DailyRun* daily = scene.FindObjectOfType<game::DailyRun>(true);
    if (!daily) return nullptr;
    // Asked once, so the seed, animal, board, streak and bests below all speak of the same day.
    const int64_t today = daily->Today();
    const game::DailyRecords records = daily->StoredRecords();
    const game::AnimalPicture* animal = daily->AnimalOf(today);
    // Made an array up front: a day without runs gives [] and not null.
    json board = json::array();
    for (const game::DailyResult& run : records.Board(today))
        board.push_back({{"date", game::DailyCalendar::DateText(run.day)},
                         {"animal", game::AnimalName(static_cast<game::Animal>(run.animal))},
                         {"distance", run.distance},
                         {"seconds", run.seconds}});
    // The result may point into the records, so they stay in a local variable until the JSON is
    // built.
    const game::DailyResult* best = records.Best(today);
    // Assisted tries are read as a second set of records, and their best is reported apart from
    // bestDistance.
    const game::DailyRecords assistedRecords = daily->StoredRecords(true);
    const game::DailyResult* assistedBest = assistedRecords.Best(today);
    const game::LevelManager* levels = scene.FindObjectOfType<game::LevelManager>(true);
    // No LevelManager and a level without a course seed both end as null.
    const auto courseSeed = levels ? levels->CourseSeed() : std::nullopt;
    // A list whose entries are all pairs starting with a string becomes a JSON object. Both
    // branches of a choice are wrapped in json because a number or text and nullptr have no common
    // type. runDate comes from the run's own day, not from today, so the two may differ.
    // panelShown is true at any opacity above 0, so a panel at 0.1 counts as shown.
    return {{"today", game::DailyCalendar::DateText(today)},
            {"seed", Hex(daily->SeedOf(today))},
            {"animal", animal ? json(game::AnimalName(animal->animalType)) : json(nullptr)},
            {"animalUnlocked", animal ? json(animal->unlocked) : json(nullptr)},
            {"inDailyRun", daily->InDailyRun()},
            {"runDate", daily->InDailyRun() ? json(game::DailyCalendar::DateText(daily->RunDay())) : json(nullptr)},
            {"courseSeed", courseSeed ? json(Hex(*courseSeed)) : json(nullptr)},
            {"mayRecord", records.MayRecord(today)},
            {"streak", records.Streak(today)},
            {"bestDistance", best ? json(best->distance) : json(nullptr)},
            {"bestSeconds", best ? json(best->seconds) : json(nullptr)},
            {"board", board},
            {"panelShown", daily->canvasDaily && daily->canvasDaily->opacity > 0.0f},
            {"notice", TextOf(daily->dailyNoticeText)},
            {"lastShare", daily->LastShare().empty() ? json(nullptr) : json(daily->LastShare())},
            {"assisted", daily->AssistOnNow()},
            {"assistedBestDistance", assistedBest ? json(assistedBest->distance) : json(nullptr)},
            {"recordingFrames", daily->tape ? daily->tape->Frames() : 0},
            {"bestFile", daily->BestPath(false).empty() ? json(nullptr) : json(daily->BestPath(false))}};
}

json GhostSection(engine::Scene& scene) {
    game::DailyRun* daily = scene.FindObjectOfType<game::DailyRun>(true);
    // A DailyRun without a ghost gives null as well, so the reference below is valid.
    if (!daily || !daily->ghost) return nullptr;
    const game::GhostRunner& ghost = *daily->ghost;
    const engine::GameObject& object = ghost.gameObject();
    const engine::Vec3 at = object.Position();
    const engine::PreferencesStore* prefs = scene.services().prefs;
    // Without preferences the track stays as constructed: storedSteps is then its size and
    // storedDate is null.
    game::GhostTrack stored;
    if (prefs) stored.Decode(prefs->GetString(game::DailyRun::kGhostTrackKey));
    // Three tracks are measured: trackSteps is the one the ghost holds, tryTrackSteps the daily
    // run's TryTrack, and storedSteps the one decoded from the preferences. Comparing them shows
    // where a track was not handed on.
    return {{"running", ghost.Running()},
            {"shown", object.ActiveInHierarchy()},
            {"step", ghost.StepIndex()},
            {"trackSteps", ghost.Track().Size()},
            {"position", {{"x", at.x}, {"y", at.y}}},
            {"colliders", object.GetComponentsInChildren<engine::Collider2D>(true).size()},
            {"bodies", object.GetComponentsInChildren<engine::Rigidbody2D>(true).size()},
            {"tryTrackSteps", daily->TryTrack().Size()},
            {"storedDate", prefs ? json(prefs->GetString(game::DailyRun::kGhostDayKey)) : json(nullptr)},
            {"storedSteps", stored.Size()},
            {"gapText", TextOf(daily->ghostGapText)}};
}

}  // namespace

void AddDailyDumpSections(engine::Scene& scene, sim::StateDump& dump) {
    // Both callbacks hold the scene by reference, so it must live as long as the dump may call
    // them.
    dump.AddSection("daily", [&scene] { return DailySection(scene); });
    dump.AddSection("ghost", [&scene] { return GhostSection(scene); });
}

}  // namespace app
