#pragma once
// Plays the real game scene headless with the autoplay bot and records, frame by frame at a chosen
// screen rate, where the runner is drawn and where the view puts the ground, so judder shows as
// frames without movement or uneven steps.

#include <string>
#include <vector>

namespace tools {

/// One recorded frame, in reference pixels (1280 x 720 frame).
struct TracedFrame {
    /// The runner's drawn x in the world, scaled to pixels (its screen x under a still camera).
    float runnerX = 0.0f;
    /// The screen x of a fixed point of the ground under the game camera (the scrolling world).
    float groundX = 0.0f;
    /// The screen y of the ground line under the game camera.
    float groundY = 0.0f;
    /// The runner is running (not on the start screen, not dead).
    bool running = false;
};

/// Frame-to-frame steps of one recorded quantity.
struct StepFigures {
    /// Frames that moved less than a hundredth of a pixel.
    int still = 0;
    /// Mean absolute step, pixels.
    double mean = 0.0;
    /// Smallest and largest absolute step, pixels.
    double smallest = 0.0;
    double largest = 0.0;
    /// The largest distance of a step from the mean, as a percentage of the mean.
    double worstPercent = 0.0;
};

/// How one trace is made.
struct TraceRequest {
    /// Screen refresh rate, frames per second.
    int rate = 60;
    /// Frames recorded.
    int frames = 300;
    /// Seed of the scene's random source.
    unsigned seed = 1;
    /// Seconds of running before the recording starts.
    float settleSeconds = 0.5f;
    /// Whether bodies are drawn between physics steps.
    bool interpolate = true;
    /// The content folder.
    std::string contentDir;
};

/// Plays and records one trace.
std::vector<TracedFrame> Trace(const TraceRequest& request);
/// The steps of a quantity over the running frames.
StepFigures Steps(const std::vector<TracedFrame>& frames, float TracedFrame::*quantity);

}  // namespace tools
