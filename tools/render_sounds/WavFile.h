#pragma once
// Writes a clip's samples as a 16-bit mono PCM WAV file.

#include <filesystem>

#include "platform/audio/AudioClip.h"

namespace tools {

/// WAV output of synthesised clips.
class WavFile {
public:
    /// Writes the clip's samples, scaled by gain, at the clip sample rate; false when the file cannot be written.
    static bool Write(const std::filesystem::path& path, const engine::AudioClip& clip, float gain = 1.0f);
};

}  // namespace tools
