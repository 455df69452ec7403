// A try at a chunk builds its own small scene each time, so every try starts from the same state
// and the physics gives the same run for the same presses.

#include "scene/chunkrun/ChunkTrial.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/collection/AnimalManager.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/presentation/UIManager.h"
#include "game/run/ChaserPace.h"
#include "game/run/EndManager.h"
#include "game/run/HubAccess.h"
#include "game/runner/Player.h"
#include "game/world/CollectibleManager.h"
#include "platform/audio/SilentAudioService.h"
#include "platform/core/DebugLog.h"
#include "platform/core/RandomSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "scene/SceneWiring.h"
#include "scene/StoreAndSettings.h"
#include "scene/runner/RunnerTemplate.h"
#include "scene/ui/BareInterface.h"
#include "scene/world/Layers.h"

namespace scene {

namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;
constexpr int kFullHearts = 3;
// The runner starts this far before the tried chunk, on flat ground, already running.
constexpr float kLeadIn = 1.2f;
// It counts as through once its middle is this far past the end marker.
constexpr float kPastEnd = 0.3f;
// The chaser has caught the runner when the gap between their middles closes to this.
constexpr float kCatchReach = 0.25f;
// A step on which the runner moved less than this share of its run speed was held up.
constexpr float kFreeRunShare = 0.8f;

/// The services and scene of one try, with the managers a runner and a chunk talk to.
struct TrialScene {
    engine::DebugLog log;
    engine::RandomSource random{7};
    std::unique_ptr<engine::PreferencesStore> prefs = engine::PreferencesStore::InMemory(log);
    engine::SilentAudioService audio;
    std::unique_ptr<engine::Scene> scene;
    game::GameManager* gm = nullptr;
    game::RunState* run = nullptr;
    game::ResourceLedger* ledger = nullptr;
    game::AnimalManager* roster = nullptr;
    game::Player* player = nullptr;
    engine::GameObject* runner = nullptr;
    TrialLayout layout;

    TrialScene(const TrialCourse& course, const engine::Template& runnerTemplate) {
        engine::Services services;
        services.log = &log;
        services.random = &random;
        services.prefs = prefs.get();
        services.audio = &audio;
        scene = std::make_unique<engine::Scene>(services);
        DefineGameLayers(scene->System<engine::PhysicsWorld>());
        BuildManagers();
        LayCourse(course);
        const engine::Vec3 start{layout.origins.front() - kLeadIn, 0.2f, 0.0f};
        runner = &scene->Instantiate(runnerTemplate, start);
        player = runner->GetComponent<game::Player>();
        run->player = player;
        roster->activeAnimal = runner;
    }

    void BuildManagers() {
        engine::GameObject& managers = scene->CreateObject("Managers");
        // Asleep until wired: the save store loads as it wakes.
        managers.SetActive(false);
        gm = &game::AddHub(managers);
        run = game::HubFaces(gm).runState;
        ledger = game::HubFaces(gm).ledger;
        auto& end = managers.AddComponent<game::EndManager>();
        auto& coll = managers.AddComponent<game::CollectibleManager>();
        coll.coinPrice = 1;
        coll.normalPrice = 3;
        coll.goldenPrice = 10;
        auto& animals = managers.AddComponent<game::AnimalManager>();
        roster = &animals;
        // No sound player: a try is silent. A camera, since the runner's name tag looks for one.
        scene->CreateObject("Main Camera").AddComponent<engine::Camera>();
        auto& ui = managers.AddComponent<game::UIManager>();
        run->startPosition = &scene->CreateObject("StartPosition", nullptr, {0.8f, 0.2f, 0.0f});
        // The store reaches the screens and the roster through the hub.
        WireManagers({.hub = gm, .ui = &ui, .animals = &animals, .end = &end, .collectibles = &coll});
        // A death scores and saves as in the game, into the try's own in-memory store.
        const StoreAndSettings stored = AddStoreAndSettings(managers, *gm, *prefs);
        // The managers' interface fields, bare: a try shows nothing, but the managers write to them.
        UIFieldTargets targets;
        targets.ui = &ui;
        targets.hub = gm;
        targets.end = &end;
        targets.animals = &animals;
        targets.ads = stored.ads;
        targets.settings = stored.settings;
        targets.save = stored.save;
        WireBareInterface(*scene, targets, scene->CreateObject("Interface"));
        const SceneManagers wired{.hub = gm,
                                  .ui = &ui,
                                  .settings = stored.settings,
                                  .animals = &animals,
                                  .end = &end,
                                  .collectibles = &coll,
                                  .save = stored.save,
                                  .ads = stored.ads};
        for (const engine::ContentError& error : WiringErrors(wired, scene->services()))
            log.Warn("CHUNK TRIAL: " + error.ToString());
        managers.SetActive(true);
    }

    // Lays a chunk and returns its end marker's x (its origin when it has none).
    float Lay(const engine::Template& chunk, float x) {
        engine::GameObject& laid = scene->Instantiate(chunk, {x, 0.0f, 0.0f});
        const engine::GameObject* marker = laid.FindChild("LevelEndPosition");
        return marker ? marker->Position().x : x;
    }

    void LayCourse(const TrialCourse& course) {
        float x = Lay(*course.leadIn, 0.0f);
        for (const engine::Template* chunk : course.chunks) {
            layout.origins.push_back(x);
            x = Lay(*chunk, x);
        }
        layout.endX = x;
        Lay(*course.runOut, x);
    }
};

/// The chaser as its pace rule moves it: a held gap behind, pulled back toward that gap.
class PacedChaser {
public:
    PacedChaser(float runnerX, float runnerSpeed) : runnerSpeed_(runnerSpeed) {
        x_ = runnerX - pace_.HeldGap(kFullHearts);
    }
    /// Moves one physics step; true when it has reached the runner.
    bool Step(float runnerX, int hearts) {
        x_ += pace_.PaceFor(runnerSpeed_, runnerX - x_, hearts) * kStep;
        return runnerX - x_ <= kCatchReach;
    }

private:
    game::ChaserPace pace_;
    float runnerSpeed_;
    float x_ = 0.0f;
};

}  // namespace

const char* TrialEndWord(TrialEnd end) {
    switch (end) {
        case TrialEnd::Through:
            return "through";
        case TrialEnd::Hit:
            return "hit";
        case TrialEnd::Death:
            return "fell";
        case TrialEnd::Caught:
            return "caught";
    }
    return "?";
}

ChunkTrial::ChunkTrial(TrialCourse course, RunnerDef runner)
    : course_(std::move(course)), runner_(std::move(runner)), runnerTemplate_(MakeRunnerTemplate(runner_)) {
    const TrialScene probe(course_, runnerTemplate_);
    layout_ = probe.layout;
    gravity_ = -probe.scene->System<engine::PhysicsWorld>().Gravity().y;
    // Twice the time the runner needs at its own speed: anything slower has long been caught.
    const float distance = layout_.endX + kPastEnd - (layout_.origins.front() - kLeadIn);
    maxSteps_ = static_cast<int>(2.0f * distance / (runner_.speed * kStep)) + 50;
}

TrialResult ChunkTrial::Run(const std::set<int>& presses) const {
    TrialScene t(course_, runnerTemplate_);
    engine::Scene& scene = *t.scene;
    scene.Tick(kStep);  // every Start: three hearts, the runner registered
    t.run->startScreen = false;
    t.player->moving = true;

    TrialResult result;
    PacedChaser chaser(t.runner->Position().x, runner_.speed);
    int lastFreeStep = 0;
    float lastX = t.runner->Position().x;
    for (int step = 0; step < maxSteps_; ++step) {
        scene.input().SetKey(engine::Key::Space, presses.count(step) > 0);
        scene.Tick(kStep);
        const engine::Vec3 at = t.runner->Position();
        result.grounded.push_back(t.player->grounded);
        result.path.push_back(at.XY());
        if (at.x - lastX >= kFreeRunShare * runner_.speed * kStep) lastFreeStep = step;
        lastX = at.x;
        const auto fail = [&](TrialEnd end, int failStep) {
            result.end = end;
            result.failStep = failStep;
            result.failX = at.x;
            result.failY = at.y;
            return result;
        };
        if (t.run->deathScreen || t.run->gameOver) return fail(TrialEnd::Death, step);
        if (t.ledger->totalHearts < kFullHearts) return fail(TrialEnd::Hit, step);
        if (chaser.Step(at.x, t.ledger->totalHearts)) return fail(TrialEnd::Caught, lastFreeStep + 1);
        if (at.x >= layout_.endX + kPastEnd) return result;
    }
    return [&] {
        result.end = TrialEnd::Caught;
        result.failStep = lastFreeStep + 1;
        result.failX = lastX;
        return result;
    }();
}

}  // namespace scene
