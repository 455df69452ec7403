// Each failed try points at the step where it failed; the next tries add one press in the stretch
// before it, latest first (a jump as late as possible carries furthest over a hole), and only a try
// that gets further than its parent is searched deeper.

#include "scene/chunkrun/ChunkRunSearch.h"

#include <algorithm>

namespace scene {

namespace {

// How far before a failure a press may be placed: about a second of running.
constexpr int kLookback = 50;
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

bool ChunkRunSearch::Explore(const std::set<int>& presses, const TrialResult& result) {
    const int lastPress = presses.empty() ? -1 : *presses.rbegin();
    const int earliest = std::max(lastPress + kAfterPress, result.failStep - kLookback);
    const int latest = std::min(result.failStep, static_cast<int>(result.grounded.size())) - 1;
    for (int step = latest; step >= earliest; step -= kStride) {
        if (verdict_.tries >= maxTries_) return false;
        if (!result.grounded[step]) continue;
        std::set<int> more = presses;
        more.insert(step);
        const TrialResult next = Try(more);
        if (next.end == TrialEnd::Through) {
            if (Accept(more, next)) return true;
        } else if (next.failStep > result.failStep && Explore(more, next)) {
            // Only a try that gets further than this one is searched deeper.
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
