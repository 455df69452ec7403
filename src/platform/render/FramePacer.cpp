#include "platform/render/FramePacer.h"

#include <algorithm>

namespace engine {

namespace {
// Presents that come this close to a refresh apart are waiting for it.
constexpr double kPacedShare = 0.75;
}  // namespace

FramePacer::FramePacer(double refreshHz, bool vsyncAsked)
    : period_(1.0 / (refreshHz > 0.0 ? refreshHz : kDefaultRefreshHz)), calibrating_(vsyncAsked) {}

double FramePacer::FrameEnded(double now, bool presented) {
    if (presented && calibrating_) {
        Watch(now);
        // Watched frames run unhindered, so what paces them is the present alone.
        if (calibrating_) {
            nextStart_ = now + period_;
            return 0.0;
        }
    }
    if (presented && vsyncPaces_) {
        lastUnhinderedPresent_ = now;
        nextStart_ = now + period_;
        return 0.0;
    }
    lastUnhinderedPresent_ = -1.0;
    return WaitForSlot(now);
}

void FramePacer::Watch(double now) {
    if (lastUnhinderedPresent_ >= 0.0) intervals_.push_back(now - lastUnhinderedPresent_);
    lastUnhinderedPresent_ = now;
    if (static_cast<int>(intervals_.size()) < kCalibrationFrames) return;
    // The median, so a hitch or two in the watched frames does not decide.
    std::nth_element(intervals_.begin(), intervals_.begin() + kCalibrationFrames / 2, intervals_.end());
    vsyncPaces_ = intervals_[kCalibrationFrames / 2] >= kPacedShare * period_;
    calibrating_ = false;
    intervals_.clear();
}

double FramePacer::WaitForSlot(double now) {
    if (nextStart_ < 0.0 || now - nextStart_ > period_) nextStart_ = now;
    const double start = std::max(now, nextStart_);
    nextStart_ = start + period_;
    return start - now;
}

}  // namespace engine
