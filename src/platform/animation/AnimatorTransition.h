#pragma once
// A way from one animator state (or from any state) to another, taken when every condition holds
// and, with an exit time, only once the state has played its full length.

#include <string>
#include <vector>

#include "platform/animation/AnimatorCondition.h"

namespace engine {

/// A transition between animator states.
struct AnimatorTransition {
    /// The state it leaves; empty = any state.
    std::string from;
    /// The state it enters.
    std::string to;
    /// All must hold.
    std::vector<AnimatorCondition> conditions;
    /// Only once the time in the state has reached its duration.
    bool hasExitTime = false;
    /// An any-state transition may enter the state it is already in (restarting it).
    bool canTransitionToSelf = false;

    /// True for a transition from any state.
    bool FromAnyState() const { return from.empty(); }
    /// Adds a condition.
    AnimatorTransition& When(AnimatorCondition condition) {
        conditions.push_back(std::move(condition));
        return *this;
    }
    /// Adds a trigger condition.
    AnimatorTransition& OnTrigger(std::string trigger) { return When(AnimatorCondition::Trigger(std::move(trigger))); }
    /// Adds a flag condition.
    AnimatorTransition& WhenFlag(std::string flag, bool value = true) {
        return When(AnimatorCondition::Flag(std::move(flag), value));
    }
    /// Waits for the state's full length before leaving.
    AnimatorTransition& AfterExitTime() {
        hasExitTime = true;
        return *this;
    }
};

}  // namespace engine
