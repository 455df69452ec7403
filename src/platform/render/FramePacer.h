#pragma once
// Holds a windowed game to the display's rate. A renderer that asks for vsync may still not wait for
// it (a virtual X server, some drivers), and a frame that draws nothing new presents nothing to wait
// on: either way the loop would spin a core. The pacer first watches a few presented frames run
// unhindered; if presenting paces them to the display, it trusts vsync and waits only after frames
// that did not present; otherwise every frame waits for its slot.

#include <vector>

namespace engine {

/// Decides how long the frame loop waits after each frame; all times are seconds on one clock.
class FramePacer {
public:
    /// Presented frames watched before deciding whether vsync paces them.
    static constexpr int kCalibrationFrames = 20;
    /// The refresh rate assumed when the display reports none.
    static constexpr double kDefaultRefreshHz = 60.0;

    /// `refreshHz` is the display's rate (0 or less: unknown); `vsyncAsked` whether the renderer was
    /// made with vsync (without it, no present ever waits).
    FramePacer(double refreshHz, bool vsyncAsked);

    /// A frame ended at `now`, having shown a new picture (`presented`) or not; returns how long to
    /// wait before the next frame starts.
    double FrameEnded(double now, bool presented);

    /// True once presenting has been seen to wait for the display.
    bool VsyncPaces() const { return vsyncPaces_; }
    /// True while the first presented frames are still being watched.
    bool Calibrating() const { return calibrating_; }
    /// Seconds of one display refresh.
    double Period() const { return period_; }

private:
    void Watch(double now);
    double WaitForSlot(double now);

    double period_;
    bool calibrating_;
    bool vsyncPaces_ = false;
    // The end of the last frame, when it presented without waiting afterwards (else negative).
    double lastUnhinderedPresent_ = -1.0;
    std::vector<double> intervals_;
    // When the next frame is due to start; frames that fall behind start at once, without a catch-up burst.
    double nextStart_ = -1.0;
};

}  // namespace engine
