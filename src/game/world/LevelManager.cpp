#include "game/world/LevelManager.h"

#include <algorithm>
#include <cmath>

#include "game/collection/AnimalManager.h"
#include "game/hub/RunState.h"
#include "game/runner/Player.h"
#include "game/world/CollectibleManager.h"
#include "game/world/DifficultyLadder.h"
#include "game/world/LevelPicker.h"
#include "game/world/Maps.h"
#include "platform/scene/Scene.h"

namespace game {
namespace {

float Distance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void LevelManager::Awake() {
    FirstMap();
    lastEndPosition = startLevelEnd_;
    CopyMainLevels();
    for (int i = 0; i < 3; ++i) SpawnNewLevel();
}

void LevelManager::Start() {
    // A course laid by hand for a test has no picker to fill.
    if (!levelPickerTemplate || !pickerParent) return;
    // The buttons are numbered from 1 while the indices start at 0.
    for (size_t i = 0; i < Levels.size(); ++i) {
        engine::GameObject& button = scene().Instantiate(*levelPickerTemplate, {}, pickerParent.Get());
        button.name = "levelPickerButton" + std::to_string(i + 1);
        LevelPicker& picker = *button.GetComponent<LevelPicker>();
        picker.level = static_cast<int>(i);
        picker.UpdateText(std::to_string(i + 1));
    }
}

void LevelManager::Update() {
    FindPlayer();
    const int placedBefore = chunksPlaced;
    if (!InLevelTest() && player &&
        Distance(player->gameObject().Position(), lastEndPosition) < PLAYER_DISTANCE_SPAWN_LEVEL) {
        streaming_ = true;
        SpawnNewLevel();
        streaming_ = false;
    }
    framesSincePlacing_ = chunksPlaced == placedBefore ? framesSincePlacing_ + 1 : 0;
    framesSinceBuilding_ = chunksPlaced == placedBefore ? framesSinceBuilding_ + 1 : 0;
    if (framesSinceBuilding_ >= kFramesBetweenParts || RunnerNearChunkBeingBuilt()) {
        if (BuildAhead()) {
            framesSinceBuilding_ = 0;
            return;
        }
    }
    // Taking down shares no frame with building; a chunk behind can wait, one ahead cannot. It goes
    // in the frames that run no physics step (one in six at 60 frames a second, and the cheapest),
    // the one after a part included: the part's colliders and starts wait for the next step. In a
    // frame that steps, it goes only while chunks behind pile up, and never right after a part.
    if (framesSincePlacing_ <= kTakeDownPauseFrames) return;
    const bool quiet = scene().time().StepsThisFrame() == 0;
    if (quiet && framesSinceBuilding_ >= 1)
        TakeDownSlice(kTakeDownObjectsPerQuietFrame);
    else if (!quiet && framesSinceBuilding_ >= 2 && takingDown_.size() > 1)
        TakeDownSlice(kTakeDownObjectsPerFrame);
}

void LevelManager::FirstMap() {
    if (!startLevel) {
        Log("LVL MANAGER: No start level to lay");
        return;
    }
    engine::GameObject& start = scene().Instantiate(*startLevel, engine::Vec3{}, nullptr);
    mapStart = start;
    // The clone stands at the origin, so its marker's world position is the template's.
    startLevelEnd_ = EndMarkerOf(start);
    scene().Single<CollectibleManager>()->SetStarter();
}

void LevelManager::CopyMainLevels() { LevelsCopied = Levels; }

void LevelManager::SpawnNewLevel() {
    // Chunks go up in the order they were placed; one placed before must stand whole first.
    FinishBuilding();
    // A chunk destroyed by someone else leaves the list before it is counted.
    std::erase_if(LevelsToRecycle, [](const engine::Ref<engine::GameObject>& chunk) { return !chunk; });
    if (LevelsToRecycle.size() >= 4) {
        DestroyRecycledExceptNewest(4, true);
        Log("LVL - 4");
    }
    if (recyclingEverything) return;

    if (LevelsCopied.empty()) {
        recyclingEverything = true;
        SpawnNewLevel();
        Log("LVL MANAGER: No more levels left in the Level List, we recycle now");
        return;
    }

    const std::vector<const engine::Template*> pool = DrawPool();
    const int index = ChunkRandom().Range(0, static_cast<int>(pool.size()));
    const engine::Template* levelPart = pool[static_cast<size_t>(index)];
    if (!levelPart) return;  // an empty place in the level list
    engine::GameObject& placed = SpawnNewLevel(*levelPart, lastEndPosition);
    const Maps* maps = placed.GetComponent<Maps>();
    if (maps && maps->hasContinuation) continuedLevel = true;
    lastEndPosition = EndMarkerOf(placed);

    if (!continuedLevel) {
        Log("LVL MANAGER: One or more levels left in the Level List");
        return;
    }
    Log("LVL MANAGER: Spawned the right level");
    PlaceContinuation(placed, true);
    continuedLevel = false;
}

engine::GameObject& LevelManager::SpawnNewLevel(const engine::Template& levelPart, engine::Vec3 spawnposition) {
    engine::GameObject& clone = PlaceChunk(levelPart, spawnposition);
    ++chunksPlaced;
    LevelsToRecycle.emplace_back(clone);
    Log("LVL NEW SPAWNED");
    return clone;
}

void LevelManager::SpawnSpecificLevel(int levelInt) {
    if (levelInt < 0 || static_cast<size_t>(levelInt) >= Levels.size() || !Levels[static_cast<size_t>(levelInt)]) {
        Log("LVL MANAGER: No level " + std::to_string(levelInt) + " to test");
        return;
    }
    lastEndPosition = startLevelEnd_;
    DestroyRecycledExceptNewest(0);
    // A tested chunk runs at its animal's own speed.
    if (DifficultyLadder* ladder = scene().Single<DifficultyLadder>()) ladder->ClearCourse();

    engine::GameObject& tested = SpawnNewLevel(*Levels[static_cast<size_t>(levelInt)], lastEndPosition);
    lastEndPosition = EndMarkerOf(tested);
    // The test's continuation stays outside the list, so only a restart removes it.
    PlaceContinuation(tested, false);
    if (endLevelTemplate) SpawnNewLevel(*endLevelTemplate, lastEndPosition);
    testingLevel = true;
    testCourse = true;
}

void LevelManager::RestartLevels() {
    courseSeed_.reset();
    LayCourse();
}

void LevelManager::LaySeededCourse(uint64_t seed) {
    courseSeed_ = seed;
    seededChunks_.Seed(seed);
    LayCourse();
}

engine::RandomSource& LevelManager::ChunkRandom() { return courseSeed_ ? seededChunks_ : scene().random(); }

void LevelManager::LayCourse() {
    recyclingEverything = true;
    CopyMainLevels();
    LevelsToRecycle.clear();
    takingDown_.clear();
    DeletePreviousMaps();
    recyclingEverything = false;
    testCourse = false;
    lastEndPosition = startLevelEnd_;
    if (DifficultyLadder* ladder = scene().Single<DifficultyLadder>()) ladder->ClearCourse();

    FindPlayer();
    if (player) {
        const engine::Vec3 start = scene().Single<RunState>()->startPosition->Position();
        player->gameObject().SetPosition({start.x, start.y, 0.0f});
    }
    SpawnNewLevel();
    SpawnNewLevel();
    Log("LVL COPIED");
}

void LevelManager::DeletePreviousMaps() {
    building_.clear();
    const std::vector<engine::GameObject*> children = mapParent->Children();
    for (engine::GameObject* child : children) {
        if (child->IsDestroying()) continue;
        scene().Destroy(*child);
        Log("LVL DELETED");
    }
}

std::vector<const engine::Template*> LevelManager::DrawPool() {
    DifficultyLadder* ladder = scene().Single<DifficultyLadder>();
    // A course laid by hand for a test has no ladder: every chunk, at the animal's own speed.
    if (!ladder) return LevelsCopied;
    // The builder makes sure every band has chunks of its grades to draw.
    const int band = ladder->BandAtX(lastEndPosition.x);
    std::vector<const engine::Template*> pool;
    for (const engine::Template* level : LevelsCopied)
        if (ladder->Draws(band, GradeOf(level))) pool.push_back(level);
    ladder->NoteChunk(lastEndPosition.x, band);
    return pool;
}

int LevelManager::GradeOf(const engine::Template* level) const {
    const auto at = std::find(Levels.begin(), Levels.end(), level);
    const auto index = static_cast<size_t>(at - Levels.begin());
    return index < LevelGrades.size() ? LevelGrades[index] : 1;
}

engine::Vec3 LevelManager::EndMarkerOf(const engine::GameObject& chunk) const {
    if (const engine::GameObject* marker = chunk.FindChild(kEndMarkerName)) return marker->Position();
    Log("LVL MANAGER: " + chunk.name + " has no " + kEndMarkerName);
    return chunk.Position();
}

bool LevelManager::PlaceContinuation(const engine::GameObject& chunk, bool recycle) {
    const Maps* maps = chunk.GetComponent<Maps>();
    if (!maps || !maps->hasContinuation || !maps->continuationMap) return false;
    engine::GameObject& continuation = PlaceChunk(*maps->continuationMap, lastEndPosition);
    ++chunksPlaced;
    if (recycle) LevelsToRecycle.emplace_back(continuation);
    Log("LVL MANAGER: Spawned the continuation level");
    lastEndPosition = EndMarkerOf(continuation);
    return true;
}

void LevelManager::DestroyRecycledExceptNewest(size_t keep, bool spread) {
    if (LevelsToRecycle.size() <= keep) return;
    const size_t doomed = LevelsToRecycle.size() - keep;
    for (size_t i = 0; i < doomed; ++i) {
        engine::GameObject* chunk = LevelsToRecycle[i].Get();
        if (!chunk) continue;  // a chunk already taken down
        if (spread)
            takingDown_.emplace_back(*chunk);
        else
            scene().Destroy(*chunk);
    }
    LevelsToRecycle.erase(LevelsToRecycle.begin(), LevelsToRecycle.begin() + static_cast<std::ptrdiff_t>(doomed));
}

void LevelManager::TakeDownSlice(int objects) {
    // A chunk destroyed by someone else (a restart, a level test) needs no taking down.
    std::erase_if(takingDown_,
                  [](const engine::Ref<engine::GameObject>& chunk) { return !chunk || chunk->IsDestroying(); });
    if (takingDown_.empty()) return;
    ++takeDownFrames;
    engine::GameObject& chunk = *takingDown_.front();
    int budget = objects;
    for (engine::GameObject* part : chunk.Children()) {
        if (part->IsDestroying()) continue;
        if (budget-- == 0) return;
        scene().Destroy(*part);
    }
    // Every part is gone or going: the empty root goes with the last of them.
    scene().Destroy(chunk);
    takingDown_.erase(takingDown_.begin());
}

engine::GameObject& LevelManager::PlaceChunk(const engine::Template& levelPart, engine::Vec3 position) {
    if (!streaming_) return scene().Instantiate(levelPart, position, mapParent.Get());  // staged building is off
    engine::StagedClone& clone = building_.emplace_back(scene(), levelPart, position, mapParent.Get());
    clone.BuildNext();
    return *clone.Root();
}

bool LevelManager::BuildAhead() {
    std::erase_if(building_, [](const engine::StagedClone& clone) { return clone.Done(); });
    if (building_.empty()) return false;
    ++buildFrames;
    if (RunnerNearChunkBeingBuilt())
        FinishBuilding();
    else
        building_.front().BuildNext();
    return true;
}

bool LevelManager::RunnerNearChunkBeingBuilt() const {
    if (!player || building_.empty() || building_.front().Done()) return false;
    const engine::Vec3 chunk = building_.front().Root()->Position();
    return Distance(player->gameObject().Position(), chunk) < kFinishBuildingDistance;
}

bool LevelManager::IsBeingBuilt(const engine::GameObject& chunk) const {
    return std::any_of(building_.begin(), building_.end(),
                       [&chunk](const engine::StagedClone& clone) { return clone.Root() == &chunk && !clone.Done(); });
}

void LevelManager::FinishBuilding() {
    for (engine::StagedClone& clone : building_) clone.Finish();
    building_.clear();
}

void LevelManager::FindPlayer() {
    // Between a runner's destruction and its replacement there is no active animal.
    const AnimalManager& roster = *scene().Single<AnimalManager>();
    if (player || !roster.activeAnimal) return;
    player = roster.activeAnimal->GetComponent<Player>();
}

}  // namespace game
