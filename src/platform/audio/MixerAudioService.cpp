/*
 * Plays voices through SDL_mixer, using each voice id directly as a mixer channel number. Create
 * returns a service only once the device is open in a usable format, otherwise null. StartVoice
 * converts a clip to the device's rate and channel count once per pitch, then replays it from the
 * cache. A channel's volume is the voice's own times the master, reapplied when either changes.
 */
#include "platform/audio/MixerAudioService.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/audio/PcmConverter.h"
#include "platform/core/DebugLog.h"

namespace engine {

namespace {

constexpr int kInitialChannels = 16;
constexpr int kChunkBytes = 1024;
// Pitches are cached in hundredths, so slightly varied pitches share a buffer.
constexpr float kPitchSteps = 100.0f;

}  // namespace

// Converted clips keyed by (clip, pitch); each keeps its clip alive so the key's address stays unique.
struct MixerAudioService::BufferCache {
    struct Entry {
        AudioClipPtr clip;
        // The chunk points into this memory without copying it, so the vector must not be resized
        // or freed while the chunk exists.
        std::vector<int16_t> frames;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<std::pair<const AudioClip*, int>, Entry> entries;

    ~BufferCache() {
        for (auto& [key, entry] : entries)
            if (entry.chunk) Mix_FreeChunk(entry.chunk);
    }
};

std::unique_ptr<MixerAudioService> MixerAudioService::Create(DebugLog& log, int outputChannels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Warn(std::string("AUDIO: no audio subsystem (") + SDL_GetError() + "), playing silent");
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, std::clamp(outputChannels, 1, 2), kChunkBytes) != 0) {
        log.Warn(std::string("AUDIO: could not open the audio device (") + Mix_GetError() + "), playing silent");
        // Each failure path undoes what was opened so far, in reverse order.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another rate or channel count; the sample format was fixed when opening.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) {
        log.Warn("AUDIO: the audio device opened in an unexpected format, playing silent");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    log.Write("AUDIO: device open at " + std::to_string(rate) + " Hz, " + std::to_string(channels) + " channel(s)");
    return std::unique_ptr<MixerAudioService>(new MixerAudioService(rate, channels));
}

MixerAudioService::MixerAudioService(int deviceRate, int deviceChannels)
    : deviceRate_(deviceRate), deviceChannels_(deviceChannels), cache_(std::make_unique<BufferCache>()) {
    EnsureChannels(kInitialChannels);
}

MixerAudioService::~MixerAudioService() {
    // Nothing may still read a buffer when it is freed.
    Mix_HaltChannel(-1);
    // Buffers are freed while the mixer is still open; the device and the subsystem then close in
    // the reverse of Create's order.
    cache_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioService::EnsureChannels(int count) {
    if (count <= allocatedChannels_) return;
    // Doubling keeps growth rare: with 16 channels, voice 16 needs 17 and gets 32. The count never
    // shrinks, which would cut off channels in use.
    allocatedChannels_ = std::max(count, allocatedChannels_ * 2);
    Mix_AllocateChannels(allocatedChannels_);
}

int MixerAudioService::CreateVoice() {
    const int id = pool_.Acquire();
    EnsureChannels(id + 1);
    if (id >= static_cast<int>(voiceVolumes_.size())) voiceVolumes_.resize(id + 1, 1.0f);
    // The id may come from a released voice, so that voice's volume is cleared.
    voiceVolumes_[id] = 1.0f;
    return id;
}

void MixerAudioService::ReleaseVoice(int voice) {
    if (!ValidVoice(voice)) return;
    // Silenced before the id goes back, so its next owner does not inherit a running sound.
    Mix_HaltChannel(voice);
    pool_.Release(voice);
}

void MixerAudioService::StartVoice(int voice, const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    // Pitches 1.0 and 1.004 both become 100 and share a buffer, while 1.25 becomes 125. The buffer
    // is made from the rounded pitch, so it does not depend on which came first.
    const int pitchKey = static_cast<int>(std::lround(pitch * kPitchSteps));
    auto [it, inserted] = cache_->entries.try_emplace({clip.get(), pitchKey});
    BufferCache::Entry& entry = it->second;
    // The slow path, taken once per clip and pitch: reading Samples may also render a deferred
    // clip.
    if (inserted) {
        entry.clip = clip;
        entry.frames = PcmConverter::ToDevice(clip->Samples(), AudioClip::kSampleRate, pitchKey / kPitchSteps,
                                              deviceRate_, deviceChannels_);
        if (!entry.frames.empty())
            entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.frames.data()),
                                            static_cast<Uint32>(entry.frames.size() * sizeof(int16_t)));
    }
    // Halts even if the clip has no frames, so an empty clip still replaces the old sound.
    Mix_HaltChannel(voice);
    voiceVolumes_[voice] = volume;
    // Set before playing, so the sound does not begin at the channel's previous level.
    ApplyVolume(voice);
    if (entry.chunk) Mix_PlayChannel(voice, entry.chunk, loop ? -1 : 0);
}

void MixerAudioService::Stop(int voice) {
    if (ValidVoice(voice)) Mix_HaltChannel(voice);
}

bool MixerAudioService::IsPlaying(int voice) const { return ValidVoice(voice) && Mix_Playing(voice) != 0; }

void MixerAudioService::SetVolume(int voice, float volume) {
    if (!ValidVoice(voice)) return;
    voiceVolumes_[voice] = volume;
    ApplyVolume(voice);
}

void MixerAudioService::SetMasterVolume(float volume) {
    master_ = volume;
    // Released ids are skipped; StartVoice applies the master volume when one is used again.
    for (int v = 0; v < pool_.Capacity(); ++v)
        if (ValidVoice(v)) ApplyVolume(v);
}

void MixerAudioService::ApplyVolume(int voice) {
    // Only the product is limited here. A volume of 0.5 under a master of 0.8 gives 0.4, which is
    // 51 of SDL_mixer's 128 steps.
    const float level = std::clamp(voiceVolumes_[voice] * master_, 0.0f, 1.0f);
    Mix_Volume(voice, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

void MixerAudioService::Advance(float /*dt*/) {}

size_t MixerAudioService::CachedBufferCount() const { return cache_->entries.size(); }

}  // namespace engine
