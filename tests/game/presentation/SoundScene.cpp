#include "SoundScene.h"

#include "../support/TestServices.h"
#include "scene/GameSceneBuilder.h"

namespace sound_test {

namespace {

// Far more voice ids than the scene ever reserves, to look through all of them.
constexpr int kVoiceIdsToSearch = 512;

std::unique_ptr<engine::PreferencesStore> FilledStore(engine::DebugLog& log,
                                                      const std::function<void(engine::PreferencesStore&)>& fill) {
    auto store = engine::PreferencesStore::InMemory(log);
    if (fill) fill(*store);
    return store;
}

}  // namespace

SoundScene::SoundScene(const std::function<void(engine::PreferencesStore&)>& beforeLoad)
    : prefs(FilledStore(log, beforeLoad)),
      scenePtr(std::make_unique<engine::Scene>(game_test::MakeServices(log, *prefs, audio))),
      scene(*scenePtr) {
    scene::BuildGameScene(scene, {});
    gm = game::GameManager::MyInstance(scene);
    settings = scene.FindObjectOfType<game::SettingsManager>(true);
    player = scene.FindObjectOfType<game::AudioManager>(true);
}

void SoundScene::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The app's order: a new frame of the play record, the audio clock, then the scene's frame.
        audio.BeginFrame();
        audio.Advance(kFrame);
        scene.Tick(kFrame);
    }
}

int SoundScene::VoicesPlaying(const std::string& name) const {
    int count = 0;
    for (int voice = 0; voice < kVoiceIdsToSearch; ++voice) count += audio.ClipOn(voice) == name ? 1 : 0;
    return count;
}

bool SoundScene::Logged(const std::string& text) const { return log.Contains(text); }

}  // namespace sound_test
