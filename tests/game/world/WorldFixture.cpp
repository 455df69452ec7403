/*
 * Builds the small game scene in which the world tests run, and loads the real content they share.
 * The constructor sets up the physics layers, then the managers, then one of two runners, and last
 * tells the hub and the roster which runner is active; each step uses what the one before left in
 * the fixture's fields. Managers and streamer are wired on inactive objects and switched on
 * afterwards, because waking already reads the wiring. The chunk library and the templates are
 * function-local statics, loaded at first use and kept for the whole program. After construction a
 * test may add a streamer, and then steps frames.
 */
#include "WorldFixture.h"

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "game/collection/AnimalPicture.h"
#include "game/presentation/NamedSounds.h"
#include "game/presentation/UIManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "scene/runner/RunnerDef.h"
#include "scene/runner/RunnerTemplate.h"
#include "scene/world/DifficultyContent.h"
#include "scene/world/Layers.h"
#include "support/BareInterface.h"
#include "support/SceneWiring.h"
#include "support/StoreAndSettings.h"

namespace world_test {
namespace {

// The services are passed on as plain pointers, so what they point to must outlive the scene. The
// fixture ensures this by declaring the log, random source, preferences and audio before the
// scene, since members are destroyed in reverse order.
engine::Services MakeServices(engine::DebugLog& log, engine::RandomSource& random, engine::PreferencesStore& prefs,
                              engine::AudioService& audio) {
    engine::Services services;
    services.log = &log;
    services.random = &random;
    services.prefs = &prefs;
    services.audio = &audio;
    return services;
}

engine::SpritePtr GoodsSprite(const std::string& name) {
    // The sprite gets a name, a size and a function that makes a one-pixel image, so no art has to
    // be loaded for the goods.
    return std::make_shared<engine::Sprite>(name, engine::Vec2{0.1f, 0.1f}, [] { return engine::Image(1, 1); });
}

}  // namespace

const scene::ChunkLibrary& RealLibrary() {
    // The lambda runs once, at the first call. Load errors are therefore reported in whichever
    // test happens to ask first, and as non-fatal failures, so that all of them are listed.
    static const scene::ChunkLibrary library = [] {
        std::vector<engine::ContentError> errors;
        scene::ChunkLibrary loaded =
            scene::ChunkLibrary::LoadDirectory(std::filesystem::path(CD_CONTENT_DIR) / "chunks", errors);
        for (const auto& error : errors) ADD_FAILURE() << error.ToString();
        return loaded;
    }();
    return library;
}

const scene::WorldTemplates& RealWorld() {
    // Asking for the library here makes sure it is loaded first, whichever of the two functions a
    // test calls.
    static const scene::WorldTemplates world = scene::BuildWorldTemplates(RealLibrary());
    return world;
}

std::vector<const engine::Template*> FirstBandLevels() {
    std::vector<engine::ContentError> errors;
    const scene::DifficultyContent difficulty = scene::DifficultyContent::Load(CD_CONTENT_DIR, errors);
    for (const auto& error : errors) ADD_FAILURE() << error.ToString();
    // Without any bands every level counts as part of the first stretch; otherwise only the levels
    // of the first band's grades do.
    return difficulty.bands.empty() ? RealWorld().Levels : RealWorld().LevelsOfGrades(difficulty.bands.front().grades);
}

std::vector<const engine::Template*> PlainLevels() {
    std::vector<const engine::Template*> plain;
    // Keeps the library's order. The pointers lead into the static templates, so they stay valid
    // after the list is gone.
    for (const scene::ChunkDef* def : RealLibrary().OfKind(scene::ChunkKind::Level))
        if (def->continuation.empty()) plain.push_back(RealChunk(def->name));
    return plain;
}

int LevelIndex(const std::string& name) {
    const auto& levels = RealWorld().Levels;
    // The result counts from 0, as the streamer's list does, while the buttons of the level picker
    // count from 1.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]->name == name) return static_cast<int>(i);
    return -1;
}

const engine::Template* RealChunk(const std::string& name) { return RealWorld().Find(name); }

WorldFixture::WorldFixture(uint64_t seed, bool realRunner, size_t runnerIndex)
    : random(seed),
      prefs(engine::PreferencesStore::InMemory(log)),
      scenePtr(std::make_unique<engine::Scene>(MakeServices(log, random, *prefs, audio))),
      scene(*scenePtr) {
    scene::DefineGameLayers(scene.System<engine::PhysicsWorld>());
    BuildManagers();
    if (realRunner)
        BuildRealRunner(runnerIndex);
    else
        BuildStandIn();
    // Both ways of building a runner fill the same fields, so the hub and the roster are told here
    // once for either.
    gm->SetRunner(player);
    animals->activeAnimal = runner;
}

void WorldFixture::BuildManagers() {
    // Set up on an inactive object, so the managers wake to a wired scene.
    engine::GameObject& managers = scene.CreateObject("Managers");
    managers.SetActive(false);
    gm = &managers.AddComponent<game::GameManager>();
    end = &managers.AddComponent<game::EndManager>();
    coll = &managers.AddComponent<game::CollectibleManager>();
    animals = &managers.AddComponent<game::AnimalManager>();
    sound = &managers.AddComponent<game::AudioManager>();
    sound->sounds = game::NamedSounds::MakeTable();
    coll->coinPrice = 1;
    coll->normalPrice = 3;
    coll->goldenPrice = 10;
    coll->goldenHeartChance = 10;
    coll->diamondChance = 10;
    coll->goldenCollectibleChance = 10;
    game::UIManager& screens = managers.AddComponent<game::UIManager>();
    // The store reaches the screens and the roster through the hub.
    scene::WireManagers({.hub = gm, .ui = &screens, .animals = animals, .end = end, .collectibles = coll});
    const game_test::StoreAndSettings stored = game_test::AddStoreAndSettings(managers, *gm, *prefs);
    // Every interface field the layouts fill gets a bare element, as in the built scene.
    game_test::WireBareInterface(
        scene,
        {.ui = &screens, .hub = gm, .end = end, .ads = stored.ads, .settings = stored.settings, .save = stored.save},
        scene.CreateObject("UI"));
    startMarker = &scene.CreateObject("StartPosition", nullptr, {0.8f, 0.2f, 0.0f});
    scene::WireHubObjects(*gm,
                          {.chaser = &chaserTemplate,
                           .startPosition = startMarker,
                           .playerParent = &scene.CreateObject("Players"),
                           .camera = &scene.CreateObject("Camera")});
    game_test::WireAndCheck(scene, {.hub = gm,
                                    .ui = &screens,
                                    .settings = stored.settings,
                                    .animals = animals,
                                    .end = end,
                                    .collectibles = coll,
                                    .save = stored.save,
                                    .ads = stored.ads});
    managers.SetActive(true);
    // The roster entry comes after the load, which would otherwise give it a book entry to clone.
    animals->currentAnimalPicture = scene.CreateObject("Chicken").AddComponent<game::AnimalPicture>();
    // The streamer lays its chunks under this object, and LiveChunks reads them back from it.
    mapParent = &scene.CreateObject("Maps");
}

void WorldFixture::BuildRealRunner(size_t runnerIndex) {
    // The lookup is bounds-checked: an index past the list of runners throws and no fixture is
    // made.
    const engine::Template animal = scene::MakeRunnerTemplate(scene::DefaultRunners().at(runnerIndex));
    runner = &scene.Instantiate(animal, startMarker->Position());
    player = runner->GetComponent<game::Player>();
    runnerCollider = player->capsuleCollider.Get();
}

void WorldFixture::BuildStandIn() {
    runner = &scene.CreateObject("Runner", nullptr, startMarker->Position());
    runner->tag = "Player";
    runner->layer = scene::GameLayer(scene, scene::kPlayerLayer);
    runnerCollider = &runner->AddComponent<engine::BoxCollider2D>(engine::Vec2{0.2f, 0.28f});
    player = &runner->AddComponent<game::Player>();
    player->collectibleItems = {GoodsSprite("Egg"), GoodsSprite("Golden Egg")};
    player->speed = 1.5f;
    player->jumpsSpeed = 3.1f;
    player->platformLayerMask = scene::GroundMask(scene);
    player->playerCollider = runnerCollider;
    player->anim = runner->AddComponent<engine::Animator>();

    auto& heartLoss = scene.CreateObject("Heart Loss", runner).AddComponent<engine::Animator>();
    heartLoss.AddState("Idle", 1.0f, true);
    heartLoss.AddState("Loss", 0.01f);
    // The trigger works from any state, Loss itself included, so a second hit that falls into a
    // running effect starts it afresh and is counted as well.
    heartLoss.AddAnyStateTransition("Loss").OnTrigger("LOSS").canTransitionToSelf = true;
    // Loss lasts 0.01 seconds, less than a frame of about 0.017, so the animator is soon back in
    // Idle and ready for the next hit.
    heartLoss.AddTransition("Loss", "Idle").AfterExitTime();
    // The callback holds its own share of the counter, so the number stays valid for as long as
    // either the animator or the fixture exists.
    heartLoss.OnStateEnter("Loss", [count = heartLossCount] { ++*count; });
    player->heartLoss = heartLoss;
}

game::LevelManager& WorldFixture::AddStreamer(std::vector<const engine::Template*> levels) {
    // Set up on an inactive object, so Awake sees the wiring when the object is switched on.
    engine::GameObject& holder = scene.CreateObject("Level Manager");
    holder.SetActive(false);
    lvl = &holder.AddComponent<game::LevelManager>();
    lvl->mapParent = mapParent;
    // The start and end chunks are the real ones even when a test brings its own list of levels.
    lvl->startLevel = RealWorld().startLevel;
    lvl->endLevelTemplate = RealWorld().endLevelTemplate;
    lvl->Levels = std::move(levels);
    game_test::WireAndCheck(scene, {.hub = gm, .levels = lvl});
    holder.SetActive(true);
    return *lvl;
}

void WorldFixture::RunFor(float seconds) {
    // Adding a half rounds to the nearest frame: 0.1 seconds become 6.5 and are cut to 6. Without
    // it, a product that lands just below a whole number would lose a frame. Anything under half a
    // frame runs none.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) stepper.Step(kFrame);
}

std::vector<engine::GameObject*> WorldFixture::LiveChunks() const {
    std::vector<engine::GameObject*> live;
    // A chunk marked for destruction can still be among the children, so it is filtered out here.
    for (engine::GameObject* child : mapParent->Children())
        if (!child->IsDestroying()) live.push_back(child);
    return live;
}

}  // namespace world_test
