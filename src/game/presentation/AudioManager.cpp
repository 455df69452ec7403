// Playing named sounds: each table entry has one voice, so playing it again restarts it. The theme
// is watched every frame and started again when it has ended while music is on.

#include "game/presentation/AudioManager.h"

#include "game/presentation/SoundSwitches.h"
#include "platform/scene/Scene.h"

namespace game {

void AudioManager::Awake() {
    GiveVoices();
    ResolveIds();
}

void AudioManager::Start() {
    if (MusicOn()) PlayNewTheme();
}

void AudioManager::Update() { CheckIfThemePlaying(); }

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

void AudioManager::Play(SoundId id, bool soundFX) {
    if (!soundFX || !SoundOn()) return;
    GiveVoices();
    if (Sound* entry = Entry(id); entry && entry->source) entry->source->Play();
}

void AudioManager::Stop(const std::string& name) {
    if (Sound* entry = Find(name); entry && entry->source) entry->source->Stop();
}

void AudioManager::PlayTheme(const std::string& name) {
    GiveVoices();
    Sound* entry = Find(name);
    if (!entry || !entry->source) return;
    currentTheme = *entry;
    entry->source->Play();
    if (SoundSwitches* settings = Settings()) settings->themePlaying = true;
}

void AudioManager::PlayNewTheme() {
    StopThemes();
    if (!MusicOn()) return;
    PlayTheme(kThemeName);
    Log("THEME: Theme number 1 is now playing");
}

void AudioManager::StopThemes() {
    Stop(kThemeName);
    if (SoundSwitches* settings = Settings()) settings->themePlaying = false;
}

void AudioManager::CheckIfThemePlaying() {
    SoundSwitches* settings = Settings();
    if (!settings || !settings->music) return;
    // Nothing has been started as a theme yet (the table has no theme entry): nothing to keep going.
    if (!currentTheme) return;
    const bool voicePlaying = currentTheme->source && currentTheme->source->IsPlaying();
    if (voicePlaying) {
        settings->themePlaying = true;
        return;
    }
    // A theme that just ended gets one silent frame before it is started again.
    if (settings->themePlaying)
        settings->themePlaying = false;
    else
        PlayNewTheme();
}

void AudioManager::PlayEffect(engine::Scene& scene, const std::string& name) {
    if (AudioManager* player = scene.Single<AudioManager>()) player->Play(name, true);
}

void AudioManager::PlayEffect(engine::Scene& scene, SoundId id) {
    if (AudioManager* player = scene.Single<AudioManager>()) player->Play(id, true);
}

void AudioManager::RegisterOperations(engine::Scene& scene) {
    engine::OperationRegistry& ops = scene.operations();
    // Each call finds the sound player when it runs, so the registry can be filled before the scene exists.
    ops.Register("AudioManager.Play", [&scene](const std::string& name) {
        if (AudioManager* player = scene.Single<AudioManager>()) player->Play(name);
    });
    ops.Register("AudioManager.PlayNewTheme", [&scene](const std::string&) {
        if (AudioManager* player = scene.Single<AudioManager>()) player->PlayNewTheme();
    });
    ops.Register("AudioManager.StopThemes", [&scene](const std::string&) {
        if (AudioManager* player = scene.Single<AudioManager>()) player->StopThemes();
    });
}

Sound* AudioManager::Find(const std::string& name) {
    for (Sound& entry : sounds)
        if (entry.name == name) return &entry;
    return nullptr;
}

void AudioManager::ResolveIds() {
    for (int i = 0; i < kSoundIdCount; ++i) {
        Sound* entry = Find(SoundName(static_cast<SoundId>(i)));
        idIndex_[static_cast<size_t>(i)] = entry ? static_cast<int>(entry - sounds.data()) : -1;
    }
    resolvedSize_ = sounds.size();
}

Sound* AudioManager::Entry(SoundId id) {
    if (resolvedSize_ != sounds.size()) ResolveIds();
    const int index = idIndex_[static_cast<size_t>(id)];
    return index >= 0 ? &sounds[static_cast<size_t>(index)] : nullptr;
}

SoundSwitches* AudioManager::Settings() { return scene().Single<SoundSwitches>(); }

bool AudioManager::SoundOn() {
    SoundSwitches* settings = Settings();
    return !settings || settings->sound;
}

bool AudioManager::MusicOn() {
    SoundSwitches* settings = Settings();
    return settings && settings->music;
}

}  // namespace game
