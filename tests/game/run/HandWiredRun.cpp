/*
 * Builds a small scene in code and hands the run tests direct pointers to its components.
 * Construction goes in three steps that depend on each other: the screens come first because the
 * managers are wired to them, the managers next because the runner is handed to the hub and the
 * animal manager, and the runner last. One frame is then stepped, so a test begins with a scene
 * whose components have started. The small element helpers all hang their objects under one shared
 * UI root, which the screen step has to create before anything else uses them.
 */
#include "HandWiredRun.h"

#include "../support/TestServices.h"
#include "game/presentation/NamedSounds.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "scene/runner/ChaserTemplate.h"
#include "support/BareInterface.h"
#include "support/SceneWiring.h"

namespace run_test {

// Members are initialized in the order the struct declares them, not the order written here. The
// log, preferences and audio must stay declared ahead of scenePtr because MakeServices receives
// them, and scenePtr ahead of the scene reference and the stepper, which both depend on it.
HandWiredRun::HandWiredRun()
    : prefs(engine::PreferencesStore::InMemory(log)),
      scenePtr(std::make_unique<engine::Scene>(game_test::MakeServices(log, *prefs, audio))),
      scene(*scenePtr),
      chaserTemplate_(scene::MakeChaserTemplate()) {
    BuildScreens();
    BuildManagers();
    BuildRunner();
    // The first frame runs every Start: three hearts and the start screen.
    stepper.Step(kFrame);
}

void HandWiredRun::RunFor(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off: 1.01 seconds
    // gives 60.6 + 0.5 = 61.1, so 61 frames. Zero or negative time steps nothing.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) stepper.Step(kFrame);
}

void HandWiredRun::StartRun() {
    gm->GameStart();
    stepper.Step(kFrame);
}

// The parent is whatever uiRoot_ holds at the time of the call, so an element made before
// BuildScreens sets it would get a null parent and stand outside the UI object.
engine::GameObject& HandWiredRun::Element(const std::string& name) { return scene.CreateObject(name, uiRoot_); }

engine::Panel& HandWiredRun::NewPanel(const std::string& name) { return Element(name).AddComponent<engine::Panel>(); }

engine::UIText& HandWiredRun::NewText(const std::string& name) { return Element(name).AddComponent<engine::UIText>(); }

engine::Animator& HandWiredRun::NewAnimator(const std::string& name) {
    return Element(name).AddComponent<engine::Animator>();
}

void HandWiredRun::BuildScreens() {
    uiRoot_ = &scene.CreateObject("UI");
    ui = &uiRoot_->AddComponent<game::UIManager>();
    // Only the first entry spells out std::pair; the braced ones take its type, so the fields in
    // one list must share one handle type. Each pair is copied, but it holds a pointer, so the
    // assignment reaches the field in the UIManager itself.
    for (auto [field, name] : {std::pair{&ui->canvasStart, "canvasStart"},
                               {&ui->canvasTop, "canvasTop"},
                               {&ui->canvasBottom, "canvasBottom"},
                               {&ui->canvasHeart1, "canvasHeart1"},
                               {&ui->canvasHeart2, "canvasHeart2"},
                               {&ui->canvasHeart3, "canvasHeart3"},
                               {&ui->canvasBarnPicker, "canvasBarnPicker"},
                               {&ui->canvasShop, "canvasShop"},
                               {&ui->canvasReview, "canvasReview"},
                               {&ui->canvasSihlouette, "canvasSihlouette"}})
        *field = NewPanel(name);
    // The game over and level picker panels are made outside the list because each also needs an
    // Animator on the same object as its panel.
    engine::Panel& gameover = NewPanel("canvasGameover");
    gameover.gameObject().AddComponent<engine::Animator>();
    ui->canvasGameover = gameover;
    engine::Panel& picker = NewPanel("canvasLevelPicker");
    picker.gameObject().AddComponent<engine::Animator>();
    ui->canvasLevelPicker = picker;
    // The order of the pages is their index: indexPage0 goes in first, indexPage2 last.
    for (int page = 0; page < 3; ++page) ui->indexCanvases.emplace_back(NewPanel("indexPage" + std::to_string(page)));
    for (auto [field, name] : {std::pair{&ui->coinNumber, "coinNumber"},
                               {&ui->heartNumber, "heartNumber"},
                               {&ui->diamondNumber, "diamondNumber"},
                               {&ui->scoreNumber, "scoreNumber"},
                               {&ui->shopCoinNumber, "shopCoinNumber"},
                               {&ui->shopDiamondNumber, "shopDiamondNumber"},
                               {&ui->gameoverTitleText, "gameoverTitleText"},
                               {&ui->indexGroupText, "indexGroupText"}})
        *field = NewText(name);
    ui->animatorSihlouette = NewAnimator("animatorSihlouette");
    ui->animatorStartText = NewAnimator("animatorStartText");
    ui->mainMenuButton = Element("mainMenuButton");
    ui->rewardedAdButton = Element("rewardedAdButton");
    ui->backLevelPickerButton = Element("backLevelPickerButton");
    ui->reviewOneGo = Element("reviewOneGo");
    ui->reviewTwoGo = Element("reviewTwoGo");
    ui->shoutGO = Element("shoutGO");
    ui->shoutGO->SetActive(false);
    // The hub does not exist yet, so the button is kept in the handle and BuildManagers passes it
    // on to gm.
    respawnButton = &Element("respawnButton").AddComponent<engine::UIButton>();
}

void HandWiredRun::BuildManagers() {
    // Set up on an inactive object, so the managers wake to a wired scene (the save store loads
    // into the screens' texts as it wakes).
    engine::GameObject& managers = scene.CreateObject("Managers");
    managers.SetActive(false);
    gm = &managers.AddComponent<game::GameManager>();
    end = &managers.AddComponent<game::EndManager>();
    lvl = &managers.AddComponent<game::LevelManager>();
    lvl->mapParent = scene.CreateObject("mapParent");
    settings = &managers.AddComponent<game::SettingsManager>();
    animals = &managers.AddComponent<game::AnimalManager>();
    coll = &managers.AddComponent<game::CollectibleManager>();
    save = &managers.AddComponent<game::SaveManager>();
    ads = &managers.AddComponent<game::AdManager>();
    sound = &managers.AddComponent<game::AudioManager>();
    // Filled while the managers are still inactive, so the table is in place when the sound player
    // wakes.
    sound->sounds = game::NamedSounds::MakeTable();

    // These texts belong to managers but hang under the UI root like the screens, one more reason
    // for BuildScreens to run first.
    for (auto [field, name] : {std::pair{&end->roundTotalCoinsNumber, "roundTotalCoinsNumber"},
                               {&end->roundTotalTimeNumber, "roundTotalTimeNumber"},
                               {&end->roundTotalDistanceNumber, "roundTotalDistanceNumber"},
                               {&end->roundCoinsNumber, "roundCoinsNumber"}})
        *field = NewText(name);
    gm->respawnButton = respawnButton;
    gm->highScoreText = NewText("highScoreText");
    gm->blocksRanScoreText = NewText("blocksRanScoreText");
    gm->currentBlocksRanScoreText = NewText("currentBlocksRanScoreText");
    gm->replayCountdown = NewText("replayCountdown");
    gm->countdownObject = Element("countdownObject");
    gm->countdownObject->SetActive(false);
    startMarker = &scene.CreateObject("StartPosition", nullptr, {0.5f, 0.3f, 0.0f});
    camera = &scene.CreateObject("Camera", nullptr, {0.0f, 1.0f, -10.0f});
    // BuildRunner later parents the runner under gm->playerParent, so the hub must have its
    // objects before that step.
    scene::WireHubObjects(*gm,
                          {.chaser = &chaserTemplate_,
                           .startPosition = startMarker,
                           .playerParent = &scene.CreateObject("Players"),
                           .camera = camera});
    // Takes the components by pointer, so all of them, the UIManager from BuildScreens included,
    // have to be created above this call.
    game_test::WireAndCheck(scene, {.hub = gm,
                                    .ui = ui,
                                    .levels = lvl,
                                    .settings = settings,
                                    .animals = animals,
                                    .end = end,
                                    .collectibles = coll,
                                    .save = save,
                                    .ads = ads});
    // Set by hand ahead of the bare-interface pass below, which covers the other fields. The
    // tutorial object and the sponsor silhouette also start inactive.
    settings->tutorialGO = Element("tutorialGO");
    settings->tutorialGO->SetActive(false);
    settings->tutorialMaster = NewPanel("tutorialMaster");
    ads->userAdCoinGO = Element("userAdCoinGO");
    ads->userAdRanchGO = Element("userAdRanchGO");
    ads->sponsorSihlouette = Element("sponsorSihlouette");
    ads->sponsorSihlouette->SetActive(false);
    // Every other interface field the layouts fill gets a bare element, as in the built scene.
    game_test::WireBareInterface(
        scene, {.ui = ui, .hub = gm, .end = end, .ads = ads, .settings = settings, .levels = lvl, .save = save},
        *uiRoot_);
    // The managers wake here, so whatever they read on waking has to be wired above this line.
    managers.SetActive(true);
    // The roster entry comes after the load, which would otherwise give it a book entry to clone.
    picture = &scene.CreateObject("Chicken").AddComponent<game::AnimalPicture>();
    animals->currentAnimalPicture = picture;
}

void HandWiredRun::BuildRunner() {
    engine::GameObject& floor = scene.CreateObject("Floor", nullptr, {0.0f, -0.1f, 0.0f});
    floor.AddComponent<engine::BoxCollider2D>(engine::Vec2{200.0f, 0.2f});
    runner = &scene.CreateObject("Runner", gm->playerParent.Get(), {0.5f, 0.2f, 0.0f});
    runner->tag = "Player";
    runnerBody = &runner->AddComponent<engine::Rigidbody2D>();
    runner->AddComponent<engine::CapsuleCollider2D>(engine::Vec2{0.2f, 0.3f});
    runnerAnim = &runner->AddComponent<engine::Animator>();
    // The fields below are set after the component is added but still ahead of its Start, which
    // waits for the constructor's first frame.
    player = &runner->AddComponent<game::Player>();
    player->rb = runnerBody;
    player->anim = runnerAnim;
    // Both points are children of the runner, so they move along with it; the chase point sits 0.5
    // to the right of the distance point.
    player->maxDistancePoint = scene.CreateObject("maxDistancePoint", runner, {-1.0f, 0.0f, 0.0f});
    player->enemyChasePoint = scene.CreateObject("enemyChasePoint", runner, {-0.5f, 0.0f, 0.0f});
    // The hub gets the Player component and the animal manager its object. Both must name the same
    // runner.
    gm->SetRunner(player);
    animals->activeAnimal = runner;
}

}  // namespace run_test
