// Each failed try points at the step where it failed; the next tries add one press in the stretch
// before it, as far back as a jump carries the runner, latest first (a jump as late as possible
// carries furthest over a hole). Only a try that stands on ground further on than its parent did
// is searched deeper: a jump under a bridge that only falls into the same hole a little later must
// not use up the tries before the press onto the bridge is tried.

#include "scene/chunkrun/ChunkRunSearch.h"

#include <algorithm>
#include <cmath>

#include "scene/world/ChunkDef.h"
#include "scene/world/HazardBuilder.h"

namespace scene {

namespace {

// Presses are tried on every second step; a fair window is wider than that.
constexpr int kStride = 2;
// Steps after a press before the next one can matter (the runner is still in the air).
constexpr int kAfterPress = 4;

}  // namespace

SearchVerdict ChunkRunSearch::Search() {
    verdict_ = {};
    foundAnyWay_ = false;
    tightPress_ = -1;
    const TrialResult first = Try({});
    if (first.end == TrialEnd::Through)
        Accept({}, first);
    else
        Explore({}, first);
    if (!verdict_.through && foundAnyWay_) {
        verdict_.through = true;
        verdict_.framePerfect = true;
    }
    return verdict_;
}

TrialResult ChunkRunSearch::Try(const std::set<int>& presses) {
    ++verdict_.tries;
    TrialResult result = trial_.Run(presses);
    const bool first = verdict_.tries == 1;
    if (result.end != TrialEnd::Through && (first || result.failX > verdict_.furthest.failX))
        verdict_.furthest = result;
    return result;
}

bool ChunkRunSearch::Accept(const std::set<int>& presses, const TrialResult& through) {
    const bool fair = Fair(presses, through);
    if (fair || !foundAnyWay_) verdict_.presses = presses;
    if (fair) verdict_.through = true;
    foundAnyWay_ = true;
    return fair;
}

float ChunkRunSearch::JumpReach(const std::vector<RunnerDef>& runners, float gravity) {
    float fastest = 0.0f;
    float takeOff = 0.0f;
    for (const RunnerDef& runner : runners) {
        fastest = std::max(fastest, runner.speed);
        takeOff = std::max(takeOff, runner.jumpStrength / runner.mass);
    }
    // Up and back down past the ground's surface to the top of a hole's kill zone.
    const float drop = ChunkDef::kCellSize - HazardBuilder::kHoleZoneTop;
    const float airTime = (takeOff + std::sqrt(takeOff * takeOff + 2.0f * gravity * drop)) / gravity;
    return fastest * airTime;
}

int ChunkRunSearch::FallPoint(const TrialResult& result) {
    int step = std::min(result.failStep, static_cast<int>(result.grounded.size())) - 1;
    while (step > 0 && !result.grounded[static_cast<size_t>(step)]) --step;
    return std::max(step, 0);
}

bool ChunkRunSearch::GotFurther(const TrialResult& next, const TrialResult& than) {
    if (next.path.empty() || than.path.empty()) return false;
    // A jump that comes down before the same edge, or into the same hole, only fails later.
    const float stoodAt = next.path[static_cast<size_t>(FallPoint(next))].x;
    return stoodAt >= than.path[static_cast<size_t>(FallPoint(than))].x + ChunkDef::kCellSize;
}

int ChunkRunSearch::EarliestPress(const TrialResult& result) const {
    const int fallPoint = FallPoint(result);
    if (fallPoint == 0) return 0;
    const float from = result.path[static_cast<size_t>(fallPoint)].x;
    int step = fallPoint;
    while (step > 0 && from - result.path[static_cast<size_t>(step - 1)].x <= reach_) --step;
    return step;
}

bool ChunkRunSearch::Explore(const std::set<int>& presses, const TrialResult& result) {
    const int lastPress = presses.empty() ? -1 : *presses.rbegin();
    const int earliest = std::max(lastPress + kAfterPress, EarliestPress(result));
    const int latest = std::min(result.failStep, static_cast<int>(result.grounded.size())) - 1;
    for (int step = latest; step >= earliest; step -= kStride) {
        if (verdict_.tries >= maxTries_) return false;
        if (!result.grounded[static_cast<size_t>(step)]) continue;
        std::set<int> more = presses;
        more.insert(step);
        const TrialResult next = Try(more);
        if (next.end == TrialEnd::Through) {
            if (Accept(more, next)) return true;
        } else if (GotFurther(next, result) && Explore(more, next)) {
            return true;
        }
        // A way with a press on one exact step is not made fair by moving the presses after it.
        if (presses.count(tightPress_) > 0) return false;
    }
    return false;
}

bool ChunkRunSearch::ThroughWithShift(const std::set<int>& presses, int press, int shift) {
    std::set<int> moved = presses;
    moved.erase(press);
    if (!moved.insert(press + shift).second) return false;
    return Try(moved).end == TrialEnd::Through;
}

bool ChunkRunSearch::Fair(const std::set<int>& presses, const TrialResult& through) {
    for (int press : presses) {
        const bool earlier = ThroughWithShift(presses, press, -1);
        const bool later = ThroughWithShift(presses, press, +1);
        if (earlier && later) continue;
        if (earlier && ThroughWithShift(presses, press, -2)) continue;
        if (later && ThroughWithShift(presses, press, +2)) continue;
        if (!foundAnyWay_) verdict_.tightAt = through.path.at(static_cast<size_t>(press));
        tightPress_ = press;
        return false;
    }
    return true;
}

}  // namespace scene
