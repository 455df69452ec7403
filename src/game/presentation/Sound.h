#pragma once
// One entry of the sound player's table: a named clip with its volume, pitch, loop flag and the one
// voice that plays it.

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Ref.h"

namespace game {

/// A named sound of the table; callers address it by its exact name.
struct Sound {
    /// The name callers use, compared exactly (case-sensitive).
    std::string name;
    /// The sound itself.
    engine::AudioClipPtr clip;
    /// Playback volume, 0 to 1.
    float volume = 1.0f;
    /// Playback pitch (1 = as recorded).
    float pitch = 1.0f;
    /// The sound repeats until stopped.
    bool loop = false;
    /// The one voice that plays this entry; created when the sound player is set up.
    engine::Ref<engine::AudioSource> source;
};

}  // namespace game
