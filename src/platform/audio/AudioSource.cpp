/*
 * Claims a voice from the scene's audio service on the first play and keeps it until destruction,
 * so replays reuse it. Update compares the wanted loudness with the last one sent and passes on
 * only differences.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioService.h"
#include "platform/scene/Scene.h"

namespace engine {

AudioService* AudioSource::Service() const { return scene().services().audio; }

void AudioSource::Play() {
    AudioService* audio = Service();
    if (!audio || !clip) return;
    if (voice_ < 0) voice_ = audio->CreateVoice();
    // Remembered so the next Update does not send the same volume again.
    appliedVolume_ = AudibleVolume();
    audio->Play(voice_, clip, appliedVolume_, pitch, loop);
}

void AudioSource::Play(AudioClipPtr newClip) {
    clip = std::move(newClip);
    Play();
}

void AudioSource::Stop() {
    if (AudioService* audio = Service(); audio && voice_ >= 0) audio->Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    AudioService* audio = Service();
    return audio && voice_ >= 0 && audio->IsPlaying(voice_);
}

void AudioSource::Update() {
    // Volume and mute are plain fields, so a change is noticed here rather than when it is made.
    AudioService* audio = Service();
    if (!audio || voice_ < 0 || AudibleVolume() == appliedVolume_) return;
    appliedVolume_ = AudibleVolume();
    audio->SetVolume(voice_, appliedVolume_);
}

void AudioSource::OnDestroy() {
    if (AudioService* audio = Service(); audio && voice_ >= 0) audio->ReleaseVoice(voice_);
    // Back to no voice, so a later call cannot reach an id the service may have given to another
    // source.
    voice_ = -1;
}

}  // namespace engine
