#pragma once
// Sound through SDL_mixer: one mixer channel per voice, clips converted once to the device format
// (and once per pitch) into buffers this service owns.

#include <memory>
#include <vector>

#include "platform/audio/AudioService.h"
#include "platform/audio/VoicePool.h"

namespace engine {

class DebugLog;

/// The real audio output.
class MixerAudioService : public AudioService {
public:
    /// Opens the audio device (44100 Hz, 16-bit, stereo or mono); nullptr with a log line when it
    /// cannot be opened, so the app can fall back to silence.
    static std::unique_ptr<MixerAudioService> Create(DebugLog& log, int outputChannels = 2);
    /// Halts every voice, frees the buffers and closes the device.
    ~MixerAudioService() override;
    /// The device is opened once, so the service is not copied.
    MixerAudioService(const MixerAudioService&) = delete;
    MixerAudioService& operator=(const MixerAudioService&) = delete;

    /// Reserves a mixer channel, allocating more when all are taken.
    int CreateVoice() override;
    /// Halts the channel and frees it for reuse.
    void ReleaseVoice(int voice) override;
    /// Halts the channel.
    void Stop(int voice) override;
    /// True while the mixer plays the channel.
    bool IsPlaying(int voice) const override;
    /// Sets the channel volume (scaled by the master volume).
    void SetVolume(int voice, float volume) override;
    /// Rescales every channel.
    void SetMasterVolume(float volume) override;
    /// Nothing to do: the device runs in real time.
    void Advance(float dt) override;

    /// The sample rate the device runs at.
    int DeviceRate() const { return deviceRate_; }
    /// The number of channels the device runs with.
    int DeviceChannels() const { return deviceChannels_; }
    /// How many converted buffers are cached (one per clip and pitch).
    size_t CachedBufferCount() const;

protected:
    /// Plays the cached device buffer for (clip, pitch), converting it on first use.
    void StartVoice(int voice, const AudioClipPtr& clip, float volume, float pitch, bool loop) override;
    /// True for reserved channels.
    bool ValidVoice(int voice) const override { return pool_.InUse(voice); }

private:
    struct BufferCache;
    MixerAudioService(int deviceRate, int deviceChannels);
    void EnsureChannels(int count);
    void ApplyVolume(int voice);

    int deviceRate_;
    int deviceChannels_;
    int allocatedChannels_ = 0;
    float master_ = 1.0f;
    VoicePool pool_;
    std::vector<float> voiceVolumes_;
    std::unique_ptr<BufferCache> cache_;
};

}  // namespace engine
