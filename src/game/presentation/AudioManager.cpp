// Playing named sounds: each table entry has one voice, so playing it again restarts it.

#include "game/presentation/AudioManager.h"

#include "game/persistence/SettingsManager.h"
#include "game/run/GameManager.h"
#include "platform/scene/Scene.h"

namespace game {

void AudioManager::Awake() {
    gameManager = scene().FindObjectOfType<GameManager>(true);
    GiveVoices();
}

void AudioManager::GiveVoices() {
    for (Sound& entry : sounds) {
        if (entry.source) continue;
        engine::AudioSource& voice = gameObject().AddComponent<engine::AudioSource>();
        voice.clip = entry.clip;
        voice.volume = entry.volume;
        voice.pitch = entry.pitch;
        voice.loop = entry.loop;
        entry.source = voice;
    }
}

void AudioManager::Play(const std::string& name, bool soundFX) {
    if (!soundFX || !SoundOn()) return;
    Play(name);
}

void AudioManager::Play(const std::string& name) {
    // Entries added to the table after set-up get their voice on first use.
    GiveVoices();
    if (Sound* entry = Find(name); entry && entry->source) entry->source->Play();
}

void AudioManager::PlayEffect(engine::Scene& scene, const std::string& name) {
    if (AudioManager* player = scene.FindObjectOfType<AudioManager>()) player->Play(name, true);
}

Sound* AudioManager::Find(const std::string& name) {
    for (Sound& entry : sounds)
        if (entry.name == name) return &entry;
    return nullptr;
}

bool AudioManager::SoundOn() {
    if (!gameManager) gameManager = GameManager::MyInstance(scene());
    return !gameManager || !gameManager->settings_M || gameManager->settings_M->sound;
}

}  // namespace game
