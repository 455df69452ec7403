#pragma once
// The sound output the game plays through. Each voice plays one clip at a time: playing on a busy
// voice restarts it, so one source never layers copies of its sound. Every play is recorded (by name,
// this frame and since start) for tests and the simulator's dump.

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

/// Voices that play clips, plus a record of what was played.
class AudioService {
public:
    /// Services are owned and deleted through this interface.
    virtual ~AudioService() = default;

    /// Reserves a voice and returns its id (ids are never negative).
    virtual int CreateVoice() = 0;
    /// Stops a voice and gives it back; the id may be handed out again.
    virtual void ReleaseVoice(int voice) = 0;
    /// Plays a clip on a voice from its start, replacing whatever the voice played.
    void Play(int voice, const AudioClipPtr& clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false);
    /// Silences a voice.
    virtual void Stop(int voice) = 0;
    /// True while the voice is sounding.
    virtual bool IsPlaying(int voice) const = 0;
    /// Changes a voice's volume (0..1) while it plays.
    virtual void SetVolume(int voice, float volume) = 0;
    /// Scales every voice (0 mutes the game, 1 is full volume).
    virtual void SetMasterVolume(float volume) = 0;
    /// Moves time on by unscaled seconds (the silent service ends clips by it; the mixer needs nothing).
    virtual void Advance(float dt) = 0;

    /// Starts a new frame of the play record.
    void BeginFrame() { playedThisFrame_.clear(); }
    /// Names of the clips played since the last BeginFrame, in order.
    const std::vector<std::string>& PlayedThisFrame() const { return playedThisFrame_; }
    /// How many times each clip name was played since start.
    const std::map<std::string, int>& PlayCounts() const { return playCounts_; }
    /// How many times one clip name was played since start.
    int PlayCount(const std::string& name) const;

protected:
    /// Starts the clip on the voice, already known to be valid; restarts a busy voice.
    virtual void StartVoice(int voice, const AudioClipPtr& clip, float volume, float pitch, bool loop) = 0;
    /// True when the id names a voice that was created and not released.
    virtual bool ValidVoice(int voice) const = 0;

private:
    std::vector<std::string> playedThisFrame_;
    std::map<std::string, int> playCounts_;
};

}  // namespace engine
