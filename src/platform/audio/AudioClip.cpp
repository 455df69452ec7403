/*
 * Renders a deferred clip's samples on first read and measures loudness from them.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace engine {

const std::vector<float>& AudioClip::Samples() const {
    if (render_) {
        samples_ = render_();
        samples_.resize(sampleCount_, 0.0f);
        // Dropping the renderer marks the clip as rendered and frees whatever it captured.
        render_ = nullptr;
    }
    return samples_;
}

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : Samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace engine
