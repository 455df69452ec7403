#pragma once
// A small game scene for the world tests: the hub with the tallies, the collectible settings, the
// roster's active runner, the sound player, and the real chunk templates from content/chunks.

#include <memory>
#include <string>
#include <vector>

#include "app/FrameStepper.h"
#include "game/collection/AnimalManager.h"
#include "game/presentation/AudioManager.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "game/world/CollectibleManager.h"
#include "game/world/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/DebugLog.h"
#include "platform/core/RandomSource.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "scene/world/ChunkLibrary.h"
#include "scene/runner/ChaserTemplate.h"
#include "scene/world/WorldTemplates.h"

namespace world_test {

/// One frame of the headless loop.
inline constexpr float kFrame = 1.0f / 60.0f;

/// The chunks of content/chunks, loaded once per test program (the load must succeed).
const scene::ChunkLibrary& RealLibrary();
/// Their templates.
const scene::WorldTemplates& RealWorld();
/// The shipped chunks that the course's first stretch draws (content/difficulty.json's first band).
std::vector<const engine::Template*> FirstBandLevels();
/// The real level templates that name no continuation, in picker order.
std::vector<const engine::Template*> PlainLevels();
/// The index in Levels of a real level by name (-1 when missing).
int LevelIndex(const std::string& name);
/// A template of the real content by chunk name (nullptr when missing).
const engine::Template* RealChunk(const std::string& name);

/// The scene and handles to what the world tests look at.
struct WorldFixture {
    /// A scene with the managers and a runner at the start position: a still stand-in with one box
    /// collider and no body, or the real chicken runner template (body, capsule, feet).
    explicit WorldFixture(uint64_t seed = 7, bool realRunner = false, size_t runnerIndex = 0);

    /// Adds the level streamer with the given templates and lets it lay the course (its Awake).
    game::LevelManager& AddStreamer(std::vector<const engine::Template*> levels);
    /// Adds the level streamer with every real level template.
    game::LevelManager& AddRealStreamer() { return AddStreamer(RealWorld().Levels); }
    /// Runs the first frame: every Start (three hearts, the runner registered as the active animal).
    void Begin() { stepper.Step(kFrame); }
    /// Ticks whole frames for about `seconds`.
    void RunFor(float seconds);
    /// How many times a named sound was played.
    int Played(const std::string& name) const { return audio.PlayCount(name); }
    /// How many times the heart-loss effect started.
    int HeartLossEffects() const { return *heartLossCount; }
    /// Live chunks under the map parent (not yet being destroyed).
    std::vector<engine::GameObject*> LiveChunks() const;

    engine::DebugLog log;
    engine::RandomSource random;
    std::unique_ptr<engine::PreferencesStore> prefs;
    engine::SilentAudioService audio;
    std::unique_ptr<engine::Scene> scenePtr;
    engine::Scene& scene;
    /// Steps frames in the app's order.
    app::FrameStepper stepper{scene};

    game::GameManager* gm = nullptr;
    game::EndManager* end = nullptr;
    game::CollectibleManager* coll = nullptr;
    game::AnimalManager* animals = nullptr;
    game::AudioManager* sound = nullptr;
    game::LevelManager* lvl = nullptr;
    game::Player* player = nullptr;
    engine::GameObject* runner = nullptr;
    engine::Collider2D* runnerCollider = nullptr;
    engine::GameObject* mapParent = nullptr;
    engine::GameObject* startMarker = nullptr;
    std::shared_ptr<int> heartLossCount = std::make_shared<int>(0);
    /// The hub's chaser (these courses are played without starting a run, so none is spawned).
    engine::Template chaserTemplate = scene::MakeChaserTemplate();

private:
    void BuildManagers();
    void BuildStandIn();
    void BuildRealRunner(size_t runnerIndex);
};

}  // namespace world_test
