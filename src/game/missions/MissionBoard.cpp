/*
 * Keeps a few mission slots, each an index into the mission list with a progress count and a done
 * flag, and moves them on from what happens in a run. Events during play and the hazard watch in
 * Update add to progress; RunEnded records the run's totals, then pays and marks what reached its
 * target. Finished slots stay visible until ReturnedToStart or a load draws replacements. Draws
 * are seeded from a stored counter, so that counter must be saved and restored along with the
 * slots. Most counting stops while a level test is on.
 */
#include "game/missions/MissionBoard.h"

#include <algorithm>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/PrizeText.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/presentation/AudioManager.h"
#include "game/run/EndManager.h"
#include "game/runner/Obstacles.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/core/RandomSource.h"
#include "platform/localization/LocalizationService.h"
#include "platform/physics/Collider2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// The draw stream's seed; the n-th draw of a save comes from the stream seeded with this plus n, so
// a reloaded save draws what it would have drawn.
constexpr uint64_t kDrawSeed = 0x6d697373696f6e73ull;
constexpr const char* kDrawsKey = "missionDraws";
// The draw count stops here, so an edited save cannot make it overflow.
constexpr int kMostDraws = 999'999'999;

// Slot 1 with "Progress" gives "mission1Progress". Save, Load and StoredKeys all build their keys
// here, so a changed format leaves existing saves unread.
std::string SlotKey(int slot, const char* field) { return "mission" + std::to_string(slot) + field; }

// Caps the shown number at the target: progress 12 of 10 reads "10/10".
std::string CountText(int progress, int target) {
    std::string text = std::to_string(std::min(progress, target));
    text += "/";
    text += std::to_string(target);
    return text;
}

}  // namespace

MissionBoard* MissionBoard::Of(engine::Scene& scene) { return scene.Single<MissionBoard>(); }

// Must list the same keys that Save writes: the draw count plus three per slot.
std::vector<std::string> MissionBoard::StoredKeys() {
    std::vector<std::string> keys{kDrawsKey};
    for (int i = 0; i < kActiveCount; ++i)
        for (const char* field : {"", "Progress", "Done"}) keys.push_back(SlotKey(i, field));
    return keys;
}

// Slots already filled by a load are kept, since only empty ones are drawn here.
void MissionBoard::Start() {
    FillEmptySlots();
    ShowRows();
    // The texts follow the language, and appear once the string tables are ready.
    if (engine::LocalizationService* words = scene().services().localization) {
        // The callback holds a Ref instead of a bare this, so a call after the board is gone does
        // nothing.
        engine::Ref<MissionBoard> self(this);
        wordsSubscription_ = words->Subscribe([self] {
            if (self) self->ShowRows();
        });
    }
}

void MissionBoard::Update() {
    if (!Counting() || hazards_.empty()) return;
    const Player* runner = scene().Single<RunState>()->Runner().Get();
    if (!runner || !runner->moving) return;  // no runner only while one is being replaced
    WatchHazards(runner->gameObject().Position().x, runner->grounded);
}

void MissionBoard::OnDestroy() {
    if (engine::LocalizationService* words = scene().services().localization) words->Unsubscribe(wordsSubscription_);
}

// Returns an empty text until the string tables are ready; the subscription made in Start fills
// the rows later. Only the first "{0}" is replaced: "Collect {0} coins" with target 50 becomes
// "Collect 50 coins".
std::string MissionBoard::MissionText(const MissionSpec& mission) const {
    const engine::LocalizationService* words = scene().services().localization;
    if (!words || !words->IsInitialized()) return {};
    std::string line = words->GetString("String Table", mission.textEntry);
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(mission.target));
    return line;
}

// An index outside the list gives null, which the rest of the board takes as an empty slot.
const MissionSpec* MissionBoard::MissionOf(const Slot& slot) const {
    if (slot.mission < 0 || slot.mission >= static_cast<int>(missions.size())) return nullptr;
    return &missions[static_cast<size_t>(slot.mission)];
}

bool MissionBoard::Counting() const { return !scene().Single<LevelManager>()->InLevelTest(); }

void MissionBoard::RunStarted() {
    runCounted_ = false;
    hitThisRun_ = false;
    distanceBeforeHit_ = 0;
}

// Only the first hit of a run fixes the distance; later hits must not move it. RunStarted clears
// the flag.
void MissionBoard::HeartLost() {
    if (hitThisRun_) return;
    hitThisRun_ = true;
    distanceBeforeHit_ = scene().Single<RunState>()->BlocksRanScore();
}

void MissionBoard::PigFloorSmashed() { Add(MissionKind::PigFloorsSmashed, 1); }

void MissionBoard::ContinueUsed() { Add(MissionKind::ContinuesUsed, 1); }

// The collider is left unset here and looked up by WatchHazards. Holding a Ref lets that pass
// notice a hazard that has since been destroyed.
void MissionBoard::WatchHazard(Obstacles& hazard) { hazards_.push_back({engine::Ref<Obstacles>(&hazard), {}}); }

// Can run several times in one run, once per loss after a continue. Against a target of 500, a
// loss at 320 records 320; continuing to 540 records 500 and pays. The done flag stops a second
// payment.
void MissionBoard::RunEnded() {
    if (!Counting()) return;
    const int distance = scene().Single<RunState>()->BlocksRanScore();
    const EndManager* end = scene().Single<EndManager>();
    if (end) RecordBest(MissionKind::CoinsInRun, end->roundTotalCoinsCollected);
    RecordBest(MissionKind::DistanceInRun, distance);
    // Hit at 140 and lost at 600 records 140; without a hit the whole 600 counts.
    RecordBest(MissionKind::DistanceWithoutHit, hitThisRun_ ? distanceBeforeHit_ : distance);
    CountRun();
    bool finished = false;
    for (Slot& slot : active) {
        const MissionSpec* mission = MissionOf(slot);
        if (!mission || slot.done || slot.progress < mission->target) continue;
        slot.done = true;
        Pay(*mission);
        finished = true;
        Log("MISSIONS: finished " + mission->id);
    }
    // A later loss in the same run that finishes nothing new hides the badge again.
    completeBadge->SetActive(finished);
    if (finished) AudioManager::PlayEffect(scene(), SoundId::MissionComplete);
    ShowRows();
}

void MissionBoard::ReturnedToStart() {
    for (Slot& slot : active)
        if (slot.done) Draw(slot, slot.mission);
    completeBadge->SetActive(false);
    // Hazards of the finished run must not be counted against the next runner position.
    hazards_.clear();
    ShowRows();
}

// Adds up across runs and stops at the target, so 9 of 10 plus 1 gives 10. Finished slots stay as
// they are.
void MissionBoard::Add(MissionKind kind, int amount) {
    if (!Counting()) return;
    for (Slot& slot : active) {
        const MissionSpec* mission = MissionOf(slot);
        if (mission && !slot.done && mission->kind == kind)
            slot.progress = std::min(slot.progress + amount, mission->target);
    }
}

// Keeps the best single value instead of a sum: 320 followed by 180 stays 320.
void MissionBoard::RecordBest(MissionKind kind, int value) {
    for (Slot& slot : active) {
        const MissionSpec* mission = MissionOf(slot);
        if (mission && !slot.done && mission->kind == kind)
            slot.progress = std::max(slot.progress, std::min(value, mission->target));
    }
}

// Once per run, however many continues it took.
void MissionBoard::CountRun() {
    if (runCounted_) return;
    runCounted_ = true;
    Add(MissionKind::RunsFinished, 1);
    const AnimalPicture* runner = scene().Single<AnimalManager>()->currentAnimalPicture.Get();
    if (!runner) return;  // a runner without a roster entry belongs to no group
    // Add matches by kind alone, so the group missions need their own loop to compare the group as
    // well.
    for (Slot& slot : active) {
        const MissionSpec* mission = MissionOf(slot);
        if (mission && !slot.done && mission->kind == MissionKind::RunsWithGroup &&
            mission->group == runner->animalGroup)
            slot.progress = std::min(slot.progress + 1, mission->target);
    }
}

void MissionBoard::Pay(const MissionSpec& mission) {
    scene().Single<ResourceLedger>()->Add(mission.paysDiamonds ? Resource::Diamond : Resource::Coin, mission.reward);
}

void MissionBoard::FillEmptySlots() {
    // No mission has index -1, so nothing is held back as just finished.
    for (Slot& slot : active)
        if (!MissionOf(slot)) Draw(slot, -1);
}

// Any mission of a kind no other slot has, but not the one just finished while another will do.
void MissionBoard::Draw(Slot& slot, int replaced) {
    // The mission being replaced goes to others, which is used only when candidates ends up empty.
    std::vector<int> candidates;
    std::vector<int> others;
    for (int i = 0; i < static_cast<int>(missions.size()); ++i) {
        const MissionKind kind = missions[static_cast<size_t>(i)].kind;
        const bool kindTaken = std::any_of(active.begin(), active.end(), [&](const Slot& other) {
            const MissionSpec* mission = MissionOf(other);
            return &other != &slot && mission && mission->kind == kind;
        });
        // A finished slot still waiting for its own redraw also blocks its kind.
        if (kindTaken) continue;
        (i == replaced ? others : candidates).push_back(i);
    }
    if (candidates.empty()) candidates = others;
    slot = Slot{};
    // The slot stays empty and the draw count does not advance, so the next successful draw uses
    // the same seed.
    if (candidates.empty()) return;
    // Seeds from the count before raising it: a fresh save's first draw uses kDrawSeed + 0, the
    // next kDrawSeed + 1.
    engine::RandomSource stream(kDrawSeed + static_cast<uint64_t>(draws));
    draws = std::min(draws + 1, kMostDraws);
    slot.mission = candidates[static_cast<size_t>(stream.Range(0, static_cast<int>(candidates.size())))];
}

// Judges a jump in two steps: whether the runner is airborne in the first frame at or past the
// zone's middle, then whether it reaches the far edge unhit. For a zone from 10 to 14, being
// airborne at 12.3 marks it, and reaching 14 counts and drops it. A frame that leaps from 9 to 15
// does both at once.
void MissionBoard::WatchHazards(float runnerX, bool grounded) {
    std::erase_if(hazards_, [&](WatchedHazard& watched) {
        Obstacles* hazard = watched.hazard.Get();
        if (!hazard) return true;  // its chunk was taken down behind the runner
        if (!watched.zone) watched.zone.Reset(hazard->gameObject().GetComponent<engine::Collider2D>());
        const engine::Collider2D* zone = watched.zone.Get();
        // Without a collider the zone has no width, so the middle and the far edge fall on the
        // hazard's own position.
        const engine::Rect box =
            zone ? zone->Bounds() : engine::Rect{hazard->gameObject().Position().x, 0.0f, 0.0f, 0.0f};
        if (!watched.passedMiddle && runnerX >= box.x + box.w * 0.5f) {
            watched.passedMiddle = true;
            watched.airborneOverMiddle = !grounded;
        }
        if (runnerX < box.x + box.w) return false;
        if (watched.airborneOverMiddle && !hazard->hitRunner) Add(MissionKind::HazardsJumped, 1);
        return true;
    });
}

void MissionBoard::Save(engine::PreferencesStore& prefs) const {
    prefs.SetInt(kDrawsKey, draws);
    for (int i = 0; i < kActiveCount; ++i) {
        const Slot& slot = active[static_cast<size_t>(i)];
        const MissionSpec* mission = MissionOf(slot);
        // Stores the id, not the index, so a reordered mission list still loads the right mission.
        prefs.SetString(SlotKey(i, ""), mission ? mission->id : "");
        prefs.SetInt(SlotKey(i, "Progress"), slot.progress);
        prefs.SetInt(SlotKey(i, "Done"), ResourceLedger::boolToInt(slot.done));
    }
}

void MissionBoard::Load(const engine::PreferencesStore& prefs) {
    // Must be read before the redraws below, which seed from it and raise it.
    draws = std::clamp(prefs.GetInt(kDrawsKey, 0), 0, kMostDraws);
    for (int i = 0; i < kActiveCount; ++i) {
        Slot& slot = active[static_cast<size_t>(i)];
        const std::string id = prefs.GetString(SlotKey(i, ""));
        const auto found = std::find_if(missions.begin(), missions.end(),
                                        [&](const MissionSpec& mission) { return mission.id == id; });
        // Clears the old state first, so an id that matches no mission leaves an empty slot for
        // FillEmptySlots.
        slot = Slot{};
        if (found == missions.end()) continue;
        slot.mission = static_cast<int>(found - missions.begin());
        // If the target has dropped from 80 to 50, a stored 70 becomes 50; unless marked done, the
        // mission is then paid at the next RunEnded.
        slot.progress = std::clamp(prefs.GetInt(SlotKey(i, "Progress"), 0), 0, found->target);
        slot.done = ResourceLedger::intToBool(prefs.GetInt(SlotKey(i, "Done"), 0));
    }
    // Two stored slots of one kind (an edited save) keep the first.
    for (size_t i = 0; i < active.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (MissionOf(active[i]) && MissionOf(active[j]) &&
                MissionOf(active[i])->kind == MissionOf(active[j])->kind)
                active[i] = Slot{};
    // A mission finished and paid before the game closed makes way now.
    for (Slot& slot : active)
        if (slot.done) Draw(slot, slot.mission);
    // Runs after duplicates are dropped, so those slots are refilled too.
    FillEmptySlots();
    ShowRows();
}

void MissionBoard::Reset() {
    // Must be zero before FillEmptySlots, so the draws repeat those of a fresh save.
    draws = 0;
    active = {};
    RunStarted();
    hazards_.clear();
    FillEmptySlots();
    completeBadge->SetActive(false);
    ShowRows();
}

void MissionBoard::ShowRows() {
    // Every screen shows the same slots, row i for slot i.
    for (const auto& rows : screens)
        for (int i = 0; i < kActiveCount; ++i) ShowRow(rows[static_cast<size_t>(i)], active[static_cast<size_t>(i)]);
}

void MissionBoard::ShowRow(const Row& row, const Slot& slot) const {
    const MissionSpec* mission = MissionOf(slot);
    row.row->SetActive(mission != nullptr);
    if (!mission) return;  // no mission left to draw for the slot: its row stays hidden
    row.text->SetText(MissionText(*mission));
    row.count->SetText(CountText(slot.progress, mission->target));
    // The casts avoid integer division: 3 of 12 fills 0.25 of the bar, not 0.
    row.bar->fillAmount = static_cast<float>(slot.progress) / static_cast<float>(mission->target);
    row.reward->SetText(PrizeText(mission->reward));
    row.rewardIcon->sprite = mission->paysDiamonds ? diamondIcon : coinIcon;
}

}  // namespace game
