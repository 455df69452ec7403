/*
 * Checks and records each play before handing it to the concrete service's StartVoice, with volume
 * and pitch made usable.
 */
#include "platform/audio/AudioService.h"

#include <algorithm>

namespace engine {

void AudioService::Play(int voice, const AudioClipPtr& clip, float volume, float pitch, bool loop) {
    // A refused play leaves no trace in the record.
    if (!clip || !ValidVoice(voice)) return;
    playedThisFrame_.push_back(clip->Name());
    ++playCounts_[clip->Name()];
    // A non-positive pitch would never advance through the clip.
    StartVoice(voice, clip, std::clamp(volume, 0.0f, 1.0f), pitch > 0.0f ? pitch : 1.0f, loop);
}

int AudioService::PlayCount(const std::string& name) const {
    auto it = playCounts_.find(name);
    return it == playCounts_.end() ? 0 : it->second;
}

}  // namespace engine
