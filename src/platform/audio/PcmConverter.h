#pragma once
// Turns a clip's float samples into the signed 16-bit frames an output device plays, resampling for
// the device rate and for pitch in one pass.

#include <cstdint>
#include <vector>

namespace engine {

/// Float mono to interleaved 16-bit conversion.
class PcmConverter {
public:
    /// Resamples mono samples by pitch (2 = an octave up, half as long) from the source rate to the
    /// device rate (linear interpolation) and repeats each frame on every device channel.
    static std::vector<int16_t> ToDevice(const std::vector<float>& samples, int sourceRate, float pitch, int deviceRate,
                                         int deviceChannels);

private:
    static int16_t ToInt16(float sample);
    static float SampleAt(const std::vector<float>& samples, double position);
};

}  // namespace engine
