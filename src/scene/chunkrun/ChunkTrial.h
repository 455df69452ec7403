#pragma once
// One try at running through a chunk: a fresh headless scene with the real runner body and physics,
// a flat lead-in, the chunk, its continuation and a flat run-out, played with a fixed list of jump
// presses, one per physics step. The chaser is kept as its pace rule keeps it, a held gap behind.

#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Template.h"
#include "scene/runner/RunnerDef.h"

namespace scene {

/// How a try ended.
enum class TrialEnd {
    Through,  ///< Past the end marker with all hearts and uncaught.
    Hit,      ///< A hazard cost a heart.
    Death,    ///< The run ended (a hole, water).
    Caught,   ///< The chaser reached the runner.
};

/// What one try saw.
struct TrialResult {
    TrialEnd end = TrialEnd::Through;
    /// The physics step where the trouble began: the hit, the death, or the last step of free running
    /// before a catch.
    int failStep = 0;
    /// Where the runner was at failStep, in world units.
    float failX = 0.0f;
    float failY = 0.0f;
    /// Per physics step: the runner stood on ground.
    std::vector<bool> grounded;
    /// Per physics step: where the runner was.
    std::vector<engine::Vec2> path;
};

/// The chunks of one try, laid end to end from the origin.
struct TrialCourse {
    /// Flat ground the runner starts on (the start chunk).
    const engine::Template* leadIn = nullptr;
    /// Ground behind the chunk (the end chunk: the start chunk's run-up would cover the tried chunk).
    const engine::Template* runOut = nullptr;
    /// The chunk tried, then its continuation (when it has one).
    std::vector<const engine::Template*> chunks;
};

/// Where the tried chunks lie once laid: their origins' x and the end marker's x.
struct TrialLayout {
    std::vector<float> origins;
    float endX = 0.0f;
};

/// Runs tries of one course with one runner.
class ChunkTrial {
public:
    ChunkTrial(TrialCourse course, RunnerDef runner);

    /// Plays the course, pressing jump at exactly the given physics steps.
    TrialResult Run(const std::set<int>& presses) const;
    /// Where the chunks lie (the same in every try).
    const TrialLayout& Layout() const { return layout_; }
    /// The runner tried.
    const RunnerDef& Runner() const { return runner_; }
    /// The downward pull of the tries' physics, in units per second squared.
    float Gravity() const { return gravity_; }

private:
    TrialCourse course_;
    RunnerDef runner_;
    engine::Template runnerTemplate_;
    TrialLayout layout_;
    int maxSteps_ = 0;
    float gravity_ = 0.0f;
};

/// A short word for how a try ended ("hit", "fell", "caught").
const char* TrialEndWord(TrialEnd end);

}  // namespace scene
