/*
 * Builds the whole game scene on test services and drives it by hand, so tests run in simulated
 * time. The constructor wires log, preferences, audio, ads and an optional seeded random source
 * into the scene, builds it and ticks once. After that time passes only through RunFrames, which
 * RunFor and Tap also use.
 */
#include "ScreensFixture.h"

#include <gtest/gtest.h>

#include "../support/TestServices.h"
#include "scene/GameSceneBuilder.h"

namespace screens_test {

namespace {

// Random and ads are passed on as plain pointers, so the fixture has to keep both alive while the
// scene uses them.
engine::Services SeededServices(engine::DebugLog& log, engine::PreferencesStore& prefs, engine::AudioService& audio,
                                engine::AdService& ads, engine::RandomSource* random) {
    engine::Services services = game_test::MakeServices(log, prefs, audio);
    services.random = random;
    services.ads = &ads;
    return services;
}

engine::SimulatedAdSettings QuickAds() {
    engine::SimulatedAdSettings settings;
    settings.initDelay = 0.05f;
    settings.loadDelay = 0.1f;
    settings.defaultDuration = kAdSeconds;
    settings.durationByUnit["Interstitial_Android"] = kAdSeconds;
    settings.autoComplete = true;
    return settings;
}

}  // namespace

// Without a seed the random source stays null, and the services carry that null.
GameScene::GameScene(std::optional<uint64_t> seed)
    : prefs(engine::PreferencesStore::InMemory(log)),
      ads(log, QuickAds()),
      random(seed ? std::make_unique<engine::RandomSource>(*seed) : nullptr),
      scenePtr(std::make_unique<engine::Scene>(SeededServices(log, *prefs, audio, ads, random.get()))),
      scene(*scenePtr) {
    errors = scene::BuildGameScene(scene, {});
    gm = game::GameManager::MyInstance(scene);
    screens = game::UIManager::MyInstance(scene);
    // The first frame runs every Start: three hearts and the start screen.
    scene.Tick(kFrame);
}

void GameScene::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        audio.Advance(kFrame);
        ads.Pump(kFrame);
        scene.Tick(kFrame);
    }
}

// Adding 0.5 rounds to the nearest frame, so 0.6 s is 36 frames even if the float product lands
// just below.
void GameScene::RunFor(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

// Press and release each get a frame, so the scene sees both.
void GameScene::Tap(engine::Vec2 at) {
    scene.input().PointerMove(at);
    scene.input().PointerDown(at);
    RunFrames(1);
    scene.input().PointerUp();
    RunFrames(1);
}

engine::Panel& GameScene::PanelNamed(const std::string& name) {
    engine::GameObject* element = ui().FindElement(name);
    engine::Panel* panel = element ? element->GetComponent<engine::Panel>() : nullptr;
    // ADD_FAILURE does not leave the function, so a shared empty panel is returned to keep the
    // reference valid.
    if (!panel) {
        ADD_FAILURE() << "no panel named " << name;
        static engine::Panel none;
        return none;
    }
    return *panel;
}

bool GameScene::Shown(const std::string& panel) {
    const engine::Panel& p = PanelNamed(panel);
    // The start prompt breathes between 0.6 and full opacity; anything well above nothing is shown.
    return p.opacity > 0.5f && p.blocksInput;
}

}  // namespace screens_test
