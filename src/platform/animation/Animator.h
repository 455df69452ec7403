#pragma once
// A small state machine that plays states over time: it holds bool flags and triggers, takes
// transitions when their conditions hold, fires timed events and enter / exit callbacks, and can
// tween its object's Panel and UIRect or flip through sprites.
//
// Each frame (Update, scaled time times `speed`, or unscaled time when asked) the current state's
// time advances, events crossed fire, the state's look and sprite frame are applied, and then the
// transitions are checked once: any-state transitions first, then the current state's, in the order
// added; the first whose conditions all hold is taken and consumes its triggers. A trigger that no
// transition takes stays set until one does or ResetTrigger clears it. When the frame's time step is
// zero (time scale 0 or speed 0) the animator stands still: no time passes and no transition is taken.
// A transition is set up (its conditions, exit time, ends) before the animator runs: which ones could
// be taken is worked out again only when the state, a flag, a trigger or the lists change.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/animation/AnimatorTransition.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"

namespace engine {

/// Plays animation states and moves between them by flags and triggers.
class Animator : public Component {
public:
    /// Receives the sprite a state's flip-book shows (so this library needs no renderer).
    using SpriteSetter = std::function<void(const SpritePtr&)>;

    /// Playback rate; 0 freezes the animator.
    float speed = 1.0f;
    /// Run on unscaled time, for menus that animate while the game is paused.
    bool unscaledTime = false;
    /// A panel's entrance or exit across the screen, which `instant` may cut short.
    bool panelTween = false;
    /// Plays each state that does not loop at its end at once: its tween shows its last look from
    /// the start, and a timed state ends in the next frame (no motion on screen).
    bool instant = false;

    /// Adds a state; the first one added is the default state unless SetDefaultState says otherwise.
    AnimationState& AddState(std::string name, float duration, bool loop = false);
    /// The state of that name, or nullptr.
    AnimationState* FindState(std::string_view name);
    /// The state entered at Start.
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    /// Adds a transition from one state to another.
    AnimatorTransition& AddTransition(std::string from, std::string to);
    /// Adds a transition from any state.
    AnimatorTransition& AddAnyStateTransition(std::string to) { return AddTransition({}, std::move(to)); }

    /// Sets a bool flag.
    void SetBool(const std::string& name, bool value) {
        flags_[name] = value;
        ++paramsRevision_;
    }
    /// A bool flag (false when never set).
    bool GetBool(const std::string& name) const;
    /// Sets a trigger; it stays set until a transition consumes it.
    void SetTrigger(const std::string& name) {
        triggers_.insert(name);
        ++paramsRevision_;
    }
    /// Clears a trigger.
    void ResetTrigger(const std::string& name) {
        triggers_.erase(name);
        ++paramsRevision_;
    }
    /// True while a trigger is set.
    bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }

    /// Jumps to a state from its start (even the current one), firing exit and enter callbacks;
    /// false when there is no such state.
    bool Play(std::string_view name);
    /// The current state's name (empty before any state is entered).
    const std::string& CurrentStateName() const;
    /// True when the current state has that name.
    bool IsInState(std::string_view name) const { return current_ && current_->name == name; }
    /// Seconds spent in the current state.
    float StateTime() const { return time_; }
    /// Time in the state over its duration (keeps growing past 1; loops count whole passes).
    float NormalizedTime() const;

    /// Calls fn whenever the state is entered (by a transition, Play, or as the default state at Start).
    void OnStateEnter(const std::string& state, std::function<void()> fn) { onEnter_[state].push_back(std::move(fn)); }
    /// Calls fn whenever the state is left (if fn plays another state, that state wins).
    void OnStateExit(const std::string& state, std::function<void()> fn) { onExit_[state].push_back(std::move(fn)); }
    /// Sets where flip-book sprites go.
    void SetSpriteSetter(SpriteSetter setter) { spriteSetter_ = std::move(setter); }

    /// Enters the default state.
    void Start() override;
    /// Advances time and takes at most one transition.
    void Update() override;

private:
    AnimationState* DefaultState();
    bool HasState(std::string_view name) const;
    void Advance(float dt);
    void EnterState(AnimationState& state);
    void FireEvents(float before, float after);
    void FireEntryEvents();
    void ApplyLook();
    void ApplySprite();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    const AnimatorTransition* ChooseTransition() const;
    void ListHoldingTransitions() const;
    void ShowLookOnTargets(const TweenLook& look, float t);
    void Take(const AnimatorTransition& transition);
    static void Run(const std::map<std::string, std::vector<std::function<void()>>>& callbacks,
                    const std::string& state);

    std::deque<AnimationState> states_;
    std::deque<AnimatorTransition> transitions_;
    std::map<std::string, bool> flags_;
    std::set<std::string> triggers_;
    std::map<std::string, std::vector<std::function<void()>>> onEnter_;
    std::map<std::string, std::vector<std::function<void()>>> onExit_;
    SpriteSetter spriteSetter_;
    std::string defaultState_;
    AnimationState* current_ = nullptr;
    float time_ = 0.0f;
    int shownFrame_ = -1;
    // Counts state entries, so code after a callback can tell that the callback changed state.
    unsigned entries_ = 0;
    // Moves with every change of the state, a flag, a trigger, the states or the transitions.
    uint64_t paramsRevision_ = 1;
    // The transitions out of the current state whose conditions hold and whose target exists, in
    // the order they are tried, as of holdingAt_ (their exit times are asked each frame).
    mutable std::vector<const AnimatorTransition*> holding_;
    mutable uint64_t holdingAt_ = 0;
    // The components of the object that show looks, as of the object's components revision.
    std::vector<LookTarget*> lookTargets_;
    uint64_t lookTargetsAt_ = 0;
};

}  // namespace engine
