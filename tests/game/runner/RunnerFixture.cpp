/*
 * Builds the scene the runner tests play in and moves its time forward. The constructor makes the
 * services and the scene, then the managers, then the runner. That order matters, because
 * BuildRunner reads the start marker and the player parent that BuildManagers sets up. With flat
 * ground the first frame has already run when the constructor returns; otherwise the test lays its
 * course and calls Begin itself. After that, time passes only when a test steps frames, so
 * everything between two steps happens at one instant.
 */
#include "RunnerFixture.h"

#include "../support/TestServices.h"
#include "game/collection/AnimalPicture.h"
#include "game/presentation/NamedSounds.h"
#include "game/world/CollectibleManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Panel.h"
#include "scene/runner/ChaserTemplate.h"
#include "scene/runner/RunnerTemplate.h"
#include "scene/world/Layers.h"
#include "support/BareInterface.h"
#include "support/SceneWiring.h"
#include "support/StoreAndSettings.h"

namespace runner_test {

// Returns a copy of the first default runner whose ability matches.
scene::RunnerDef RunnerOf(game::Player::MyCharacter kind) {
    for (const scene::RunnerDef& def : scene::DefaultRunners())
        if (def.ability == kind) return def;
    // A kind without a default runner yields a value-initialised definition rather than an error,
    // so a test gets no direct sign of the miss.
    return {};
}

// Members are initialised in the order the header declares them, whatever the order here. The log,
// preferences and audio must stay declared above the scene, which is built from them and is
// destroyed before them.
RunnerFixture::RunnerFixture(game::Player::MyCharacter kind, bool flatGround)
    : prefs(engine::PreferencesStore::InMemory(log)),
      scenePtr(std::make_unique<engine::Scene>(game_test::MakeServices(log, *prefs, audio))),
      scene(*scenePtr),
      runnerTemplate(scene::MakeRunnerTemplate(RunnerOf(kind))),
      chaserTemplate(scene::MakeChaserTemplate()) {
    scene::DefineGameLayers(scene.System<engine::PhysicsWorld>());
    BuildManagers();
    BuildRunner();
    // Returning before the first frame lets a test place ground and move the runner before any
    // Start runs.
    if (!flatGround) return;
    AddGround(-5.0f, 300.0f);
    Begin();
}

engine::GameObject& RunnerFixture::AddGround(float fromX, float toX, float top) {
    // The box is 0.2 thick and centred 0.1 under its top. From -5 to 300 with top 0, the centre is
    // (147.5, -0.1), the width 305, and the box spans y from -0.2 to 0. The width is toX - fromX,
    // so fromX must be the smaller.
    engine::GameObject& ground = scene.CreateObject("Ground", nullptr, {(fromX + toX) * 0.5f, top - 0.1f, 0.0f});
    ground.layer = scene::GameLayer(scene, scene::kGroundLayer);
    ground.AddComponent<engine::BoxCollider2D>(engine::Vec2{toX - fromX, 0.2f});
    return ground;
}

void RunnerFixture::RunFor(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so kFrame gives one frame even if the product lands
    // just under 1. For 0.3 s the sum is 18.5, hence 18 frames. Less than half a frame runs
    // nothing.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) stepper.Step(kFrame);
}

void RunnerFixture::StartRun() {
    gm->GameStart();
    RunFor(kFrame);
}

void RunnerFixture::BuildManagers() {
    engine::GameObject& screens = scene.CreateObject("UI");
    // The handles are plain pointers to components living in the scene; they do not keep their
    // targets alive.
    ui = &screens.AddComponent<game::UIManager>();
    engine::GameObject& gameover = scene.CreateObject("canvasGameover", &screens);
    ui->canvasGameover = gameover.AddComponent<engine::Panel>();
    gameover.AddComponent<engine::Animator>();
    ui->shoutGO = scene.CreateObject("shoutGO", &screens);
    ui->shoutGO->SetActive(false);

    // Set up on an inactive object, so the managers wake to a wired scene.
    engine::GameObject& managers = scene.CreateObject("Managers");
    managers.SetActive(false);
    gm = &managers.AddComponent<game::GameManager>();
    end = &managers.AddComponent<game::EndManager>();
    lvl = &managers.AddComponent<game::LevelManager>();
    lvl->mapParent = scene.CreateObject("mapParent");
    animals = &managers.AddComponent<game::AnimalManager>();
    auto& sound = managers.AddComponent<game::AudioManager>();
    sound.sounds = game::NamedSounds::MakeTable();
    end->roundTotalCoinsNumber = scene.CreateObject("roundTotalCoinsNumber", &screens).AddComponent<engine::UIText>();

    auto& collectibles = managers.AddComponent<game::CollectibleManager>();
    // A fresh install loads no extra spawn delay.
    gm->playerSneak = 0;
    startMarker = &scene.CreateObject("StartPosition", nullptr, {0.5f, 0.16f, 0.0f});
    scene::WireHubObjects(*gm,
                          {.chaser = &chaserTemplate,
                           .startPosition = startMarker,
                           .playerParent = &scene.CreateObject("Players"),
                           .camera = &scene.CreateObject("Camera")});
    // The store reaches the screens and the roster through the hub.
    scene::WireManagers(
        {.hub = gm, .ui = ui, .levels = lvl, .animals = animals, .end = end, .collectibles = &collectibles});
    // The store, settings and ads components made here are passed to both wiring calls below.
    const game_test::StoreAndSettings stored = game_test::AddStoreAndSettings(managers, *gm, *prefs);
    // Every other interface field the layouts fill gets a bare element, as in the built scene.
    game_test::WireBareInterface(scene,
                                 {.ui = ui,
                                  .hub = gm,
                                  .end = end,
                                  .ads = stored.ads,
                                  .settings = stored.settings,
                                  .levels = lvl,
                                  .save = stored.save},
                                 screens);
    game_test::WireAndCheck(scene, {.hub = gm,
                                    .ui = ui,
                                    .levels = lvl,
                                    .settings = stored.settings,
                                    .animals = animals,
                                    .end = end,
                                    .collectibles = &collectibles,
                                    .save = stored.save,
                                    .ads = stored.ads});
    managers.SetActive(true);
    // The roster entry comes after the load, which would otherwise give it a book entry to clone.
    animals->currentAnimalPicture = scene.CreateObject("Chicken").AddComponent<game::AnimalPicture>();
}

// Needs the marker, the hub and its player parent, so it follows BuildManagers. The clone exists
// before the first frame, and the hub learns of it through SetRunner.
void RunnerFixture::BuildRunner() {
    runner = &scene.Instantiate(runnerTemplate, startMarker->Position(), gm->playerParent.Get());
    player = runner->GetComponent<game::Player>();
    gm->SetRunner(player);
}

}  // namespace runner_test
