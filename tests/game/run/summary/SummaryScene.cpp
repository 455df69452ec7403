#include "SummaryScene.h"

#include <gtest/gtest.h>

#include "../../support/TestServices.h"
#include "scene/GameSceneBuilder.h"

namespace summary_test {

SummaryScene::SummaryScene()
    : prefs(engine::PreferencesStore::InMemory(log)),
      scenePtr(std::make_unique<engine::Scene>(game_test::MakeServices(log, *prefs, audio))),
      scene(*scenePtr) {
    scene::BuildGameScene(scene, {});
    gm = game::GameManager::MyInstance(scene);
    end = scene.FindObjectOfType<game::EndManager>(true);
    counter = scene.FindObjectOfType<game::EndHandler>(true);
    EXPECT_TRUE(gm && end && counter && gm->animal_M && gm->animal_M->currentAnimalPicture);
    // The first frame runs every Start: three hearts and the start screen.
    RunFrames(1);
}

void SummaryScene::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        audio.BeginFrame();
        audio.Advance(kFrame);
        scene.Tick(kFrame);
    }
}

}  // namespace summary_test
