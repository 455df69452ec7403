/*
 * Writes a whole WAV file front to back in one pass. The data size is worked out from the sample
 * count first, so the header never needs patching afterwards. Put16 and Put32 write the low byte
 * first, as WAV requires, whatever the machine's own byte order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace tools {

namespace {

void Put16(std::ofstream& out, uint16_t v) {
    const char bytes[] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& path, const engine::AudioClip& clip, float gain) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto& samples = clip.Samples();
    const uint32_t rate = engine::AudioClip::kSampleRate;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    // RIFF header, then one "fmt " chunk (PCM, mono, 16 bits) and the "data" chunk.
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the "fmt " chunk and 8
    // for the "data" header make 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamped before the conversion, since a louder sample would not fit 16 bits: 1.5 becomes
        // 1.0 and is written as 32767.
        const float scaled = std::clamp(s * gain, -1.0f, 1.0f);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(scaled * 32767.0f))));
    }
    return static_cast<bool>(out);
}

}  // namespace tools
