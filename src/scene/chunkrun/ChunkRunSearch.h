#pragma once
// The search for a way through a chunk: jump presses are added one at a time, each a little before
// the point where the last try failed, deepest first, until a try gets through. A way whose every
// jump still works when pressed a step or two earlier or later is a fair way; one that needs a jump
// on the very step is frame-perfect. The number of tries is bounded.

#include <set>
#include <vector>

#include "scene/chunkrun/ChunkTrial.h"

namespace scene {

/// What the search found for one chunk and one runner.
struct SearchVerdict {
    /// A way through exists.
    bool through = false;
    /// The only ways found need a press on one exact step (no window of kFairWindow steps).
    bool framePerfect = false;
    /// The presses of the way found (the fair one when there is one).
    std::set<int> presses;
    /// The try that got furthest when there is no way through.
    TrialResult furthest;
    /// For a frame-perfect way: where the runner is when the jump with no window must be pressed.
    engine::Vec2 tightAt;
    /// Tries run.
    int tries = 0;
};

/// Searches press timings for one chunk and one runner.
class ChunkRunSearch {
public:
    /// Consecutive physics steps on which each jump of a fair way may be pressed.
    static constexpr int kFairWindow = 3;

    /// Searches with at most maxTries tries, placing each press at most `reach` (world units) before
    /// the last ground the runner stood on in the try it mends.
    ChunkRunSearch(const ChunkTrial& trial, int maxTries, float reach)
        : trial_(trial), maxTries_(maxTries), reach_(reach) {}

    /// How far a jump can carry a runner of `runners`: the fastest runs for as long as the highest
    /// jump keeps a runner in the air from the ground down into a hole, under `gravity`.
    static float JumpReach(const std::vector<RunnerDef>& runners, float gravity);

    /// Runs the search.
    SearchVerdict Search();

private:
    /// Deepest first from one set of presses and the try they made; true once a fair way is found.
    bool Explore(const std::set<int>& presses, const TrialResult& result);
    /// The fall point of a try: the last step it stood on ground before its trouble (a fall into a
    /// hole is lost a while after it).
    static int FallPoint(const TrialResult& result);
    /// True when `next` stood on ground at least a cell further on than `than` did.
    static bool GotFurther(const TrialResult& next, const TrialResult& than);
    /// The earliest step a press mending `result` is placed on: a jump's reach before the fall point.
    int EarliestPress(const TrialResult& result) const;
    /// Keeps a way through; true when it is fair.
    bool Accept(const std::set<int>& presses, const TrialResult& through);
    /// Runs one try, keeping the one that got furthest.
    TrialResult Try(const std::set<int>& presses);
    /// True when every press can move within a window of kFairWindow steps and still get through.
    bool Fair(const std::set<int>& presses, const TrialResult& through);
    /// True when the way still gets through with one press moved by `shift` steps.
    bool ThroughWithShift(const std::set<int>& presses, int press, int shift);

    const ChunkTrial& trial_;
    int maxTries_;
    float reach_;
    SearchVerdict verdict_;
    bool foundAnyWay_ = false;
    /// The press without a window in the last way found (-1: none yet).
    int tightPress_ = -1;
};

}  // namespace scene
