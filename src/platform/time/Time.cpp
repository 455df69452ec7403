#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

int Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, kMaximumDeltaTime);
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_ * pace_;
    unscaledTime_ += unscaledDelta;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
    // The small tolerance keeps 1/60 s frames from drifting a step late through rounding.
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= kFixedDeltaTime) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    stepsThisFrame_ = steps;
    return steps;
}

float Time::FixedStepFraction() const {
    return std::clamp(static_cast<float>(fixedAccumulator_ / kFixedDeltaTime), 0.0f, 1.0f);
}

}  // namespace engine
