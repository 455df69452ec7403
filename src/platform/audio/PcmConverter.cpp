/*
 * Turns mono float samples into interleaved 16-bit frames in one walk over the source. ToDevice
 * gives each output frame a fractional source position, SampleAt interpolates there, and ToInt16
 * scales the result.
 */
#include "platform/audio/PcmConverter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Clamping first makes overdriven samples saturate instead of overflowing the cast; -1.0 becomes
// -32767.
int16_t PcmConverter::ToInt16(float sample) {
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

// The position must lie from 0 up to the last index; the last sample, lacking a successor, is
// held.
float PcmConverter::SampleAt(const std::vector<float>& samples, double position) {
    const size_t index = static_cast<size_t>(position);
    const double fraction = position - static_cast<double>(index);
    const float a = samples[index];
    const float b = index + 1 < samples.size() ? samples[index + 1] : a;
    return static_cast<float>(a + (b - a) * fraction);
}

std::vector<int16_t> PcmConverter::ToDevice(const std::vector<float>& samples, int sourceRate, float pitch,
                                            int deviceRate, int deviceChannels) {
    std::vector<int16_t> out;
    if (samples.empty() || sourceRate <= 0 || deviceRate <= 0 || deviceChannels <= 0 || pitch <= 0.0f) return out;
    // How far the source position moves for each device frame.
    const double step = static_cast<double>(pitch) * sourceRate / deviceRate;
    // One second at 22050 Hz on a 44100 Hz device has step 0.5 and gives 44100 frames.
    const size_t frames = static_cast<size_t>(std::floor(static_cast<double>(samples.size()) / step));
    out.reserve(frames * static_cast<size_t>(deviceChannels));
    for (size_t f = 0; f < frames; ++f) {
        const double position = std::min(static_cast<double>(f) * step, static_cast<double>(samples.size() - 1));
        const int16_t value = ToInt16(SampleAt(samples, position));
        for (int c = 0; c < deviceChannels; ++c) out.push_back(value);
    }
    return out;
}

}  // namespace engine
