#pragma once
// Audio without a device, for headless runs and tests: voices "play" for their clip's length,
// measured by Advance, and every play is recorded like on the real output.

#include <vector>

#include "platform/audio/AudioService.h"
#include "platform/audio/VoicePool.h"

namespace engine {

/// Simulated voices that end when their clip's duration has passed.
class SilentAudioService : public AudioService {
public:
    /// Reserves a simulated voice.
    int CreateVoice() override;
    /// Silences and frees the voice.
    void ReleaseVoice(int voice) override;
    /// Silences the voice.
    void Stop(int voice) override;
    /// True until the clip's duration (divided by pitch) has been advanced through, or always when looping.
    bool IsPlaying(int voice) const override;
    /// Stores the voice volume.
    void SetVolume(int voice, float volume) override;
    /// Stores the master volume.
    void SetMasterVolume(float volume) override { master_ = volume; }
    /// Runs every playing voice on by dt seconds.
    void Advance(float dt) override;

    /// How many voices are sounding now.
    int PlayingVoiceCount() const;
    /// The name of the clip a voice plays (empty when silent).
    std::string ClipOn(int voice) const;
    /// The volume a voice would be heard at, master volume included.
    float EffectiveVolume(int voice) const;

protected:
    /// Starts the voice's countdown from the clip's full length.
    void StartVoice(int voice, const AudioClipPtr& clip, float volume, float pitch, bool loop) override;
    /// True for reserved voices.
    bool ValidVoice(int voice) const override { return pool_.InUse(voice); }

private:
    struct Voice {
        AudioClipPtr clip;
        double remaining = 0.0;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
    };
    VoicePool pool_;
    std::vector<Voice> voices_;
    float master_ = 1.0f;
};

}  // namespace engine
