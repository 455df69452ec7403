/*
 * Simulates playback by counting down the seconds each voice has left. StartVoice sets the
 * countdown, Advance lowers it and clears the playing flag at zero, and the queries read that
 * flag. Pool ids index voices_ directly, so CreateVoice grows the list before an id is handed out.
 */
#include "platform/audio/SilentAudioService.h"

namespace engine {

int SilentAudioService::CreateVoice() {
    const int id = pool_.Acquire();
    if (id >= static_cast<int>(voices_.size())) voices_.resize(id + 1);
    voices_[id] = Voice{};
    return id;
}

void SilentAudioService::ReleaseVoice(int voice) {
    if (!ValidVoice(voice)) return;
    // Advance and PlayingVoiceCount walk released slots too, so the playing flag must be cleared
    // here.
    voices_[voice] = Voice{};
    pool_.Release(voice);
}

void SilentAudioService::StartVoice(int voice, const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    Voice& v = voices_[voice];
    v.clip = clip;
    // A 3-second clip at pitch 2 lasts 1.5 seconds.
    v.remaining = clip->Duration() / pitch;
    v.volume = volume;
    v.loop = loop;
    v.playing = v.remaining > 0.0;
}

void SilentAudioService::Stop(int voice) {
    if (ValidVoice(voice)) voices_[voice].playing = false;
}

bool SilentAudioService::IsPlaying(int voice) const { return ValidVoice(voice) && voices_[voice].playing; }

void SilentAudioService::SetVolume(int voice, float volume) {
    if (ValidVoice(voice)) voices_[voice].volume = volume;
}

void SilentAudioService::Advance(float dt) {
    for (Voice& v : voices_) {
        // A looping voice keeps its countdown untouched and sounds until it is stopped, released
        // or restarted.
        if (!v.playing || v.loop) continue;
        v.remaining -= dt;
        if (v.remaining <= 0.0) v.playing = false;
    }
}

int SilentAudioService::PlayingVoiceCount() const {
    int count = 0;
    for (const Voice& v : voices_) count += v.playing ? 1 : 0;
    return count;
}

std::string SilentAudioService::ClipOn(int voice) const {
    return IsPlaying(voice) && voices_[voice].clip ? voices_[voice].clip->Name() : std::string();
}

float SilentAudioService::EffectiveVolume(int voice) const {
    return ValidVoice(voice) ? voices_[voice].volume * master_ : 0.0f;
}

}  // namespace engine
