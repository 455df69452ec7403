#pragma once
// A component that plays clips through the scene's audio service on one voice of its own, so playing
// again restarts the sound instead of layering it. Without an audio service it does nothing.

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace engine {

class AudioService;

/// Plays one clip at a time on its own voice.
class AudioSource : public Component {
public:
    /// The clip Play() plays.
    AudioClipPtr clip;
    /// Loudness from 0 to 1 (changes reach a playing sound on the next Update).
    float volume = 1.0f;
    /// Playback speed and pitch (1 = as recorded, 2 = an octave up).
    float pitch = 1.0f;
    /// Whether the clip repeats until stopped.
    bool loop = false;
    /// Plays at zero volume while set (the sound still runs, like a muted speaker).
    bool mute = false;

    /// Plays the clip from its start, restarting it if it was playing.
    void Play();
    /// Sets the clip and plays it.
    void Play(AudioClipPtr newClip);
    /// Stops the sound.
    void Stop();
    /// True while the sound plays.
    bool IsPlaying() const;

    /// Passes volume and mute changes on to a playing sound.
    void Update() override;
    /// Gives the voice back to the service.
    void OnDestroy() override;

private:
    AudioService* Service() const;
    float AudibleVolume() const { return mute ? 0.0f : volume; }

    int voice_ = -1;
    float appliedVolume_ = -1.0f;
};

}  // namespace engine
