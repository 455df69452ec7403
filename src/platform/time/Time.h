#pragma once
// Frame and physics time. Scaled time stops at a time scale of 0; unscaled time always runs.

#include <cstdint>

namespace engine {

/// The scene's clock for one frame loop.
class Time {
public:
    /// Length of one physics step in scaled seconds.
    static constexpr float kFixedDeltaTime = 0.02f;
    /// The longest frame counted, in unscaled seconds, so a stall does not run hundreds of steps.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    /// Scaled seconds of this frame, or of the physics step while one runs.
    float DeltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    /// Unscaled seconds of this frame.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Scaled seconds since the scene started.
    double Now() const { return time_; }
    /// Unscaled seconds since the scene started.
    double UnscaledNow() const { return unscaledTime_; }
    /// Frames begun since the scene started.
    uint64_t FrameCount() const { return frameCount_; }
    /// The time scale: 1 normal, 0 paused.
    float TimeScale() const { return timeScale_; }
    /// Sets the time scale (negative values count as 0).
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    /// The pace of the whole game, 1 normal: scaled time runs at the time scale times this (an
    /// assist that slows every run down), so pausing and resuming keep it.
    float Pace() const { return pace_; }
    /// Sets the pace (values at or below 0 count as 1).
    void SetPace(float pace) { pace_ = pace > 0.0f ? pace : 1.0f; }
    /// True while physics steps run.
    bool InFixedStep() const { return inFixedStep_; }
    /// How many physics steps this frame runs (none in one frame of six at 60 frames a second).
    int StepsThisFrame() const { return stepsThisFrame_; }
    /// How far scaled time has got into the next physics step, 0 to 1: drawing places moving bodies
    /// this far between their last two physics positions.
    float FixedStepFraction() const;

    /// Starts a frame of the given unscaled length; returns how many physics steps are due.
    int BeginFrame(float unscaledDelta);
    /// The physics steps start over from now: what is started now takes its steps at the same moments
    /// after it whatever frames ran before (a daily run, so its replay steps as it did).
    void RestartFixedSteps() { fixedAccumulator_ = 0.0; }
    /// Marks the physics phase (DeltaTime reads the fixed step meanwhile).
    void SetInFixedStep(bool in) { inFixedStep_ = in; }

private:
    float timeScale_ = 1.0f;
    float pace_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    uint64_t frameCount_ = 0;
    int stepsThisFrame_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
