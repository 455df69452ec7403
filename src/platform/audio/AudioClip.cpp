#include "platform/audio/AudioClip.h"

#include <cmath>

namespace engine {

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak;
}

}  // namespace engine
