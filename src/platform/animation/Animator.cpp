#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace {

// Below this a looping state's passes are too short to count one by one.
constexpr float kShortestPass = 1e-4f;

// Guards the divisions by duration in FireEvents and ApplyLook. A looping state shorter than the
// limit is treated there as a single pass.
bool Loops(const AnimationState& state) { return state.loop && state.duration >= kShortestPass; }

}  // namespace

AnimationState& Animator::AddState(std::string name, float duration, bool loop) {
    AnimationState& state = states_.emplace_back();
    ++paramsRevision_;
    state.name = std::move(name);
    state.duration = duration;
    state.loop = loop;
    return state;
}

AnimationState* Animator::FindState(std::string_view name) {
    for (AnimationState& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

AnimatorTransition& Animator::AddTransition(std::string from, std::string to) {
    AnimatorTransition& transition = transitions_.emplace_back();
    ++paramsRevision_;
    transition.from = std::move(from);
    transition.to = std::move(to);
    return transition;
}

bool Animator::HasState(std::string_view name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == name; });
}

bool Animator::GetBool(const std::string& name) const {
    auto it = flags_.find(name);
    return it != flags_.end() && it->second;
}

bool Animator::Play(std::string_view name) {
    AnimationState* state = FindState(name);
    if (!state) return false;
    EnterState(*state);
    return true;
}

const std::string& Animator::CurrentStateName() const {
    // Gives the function something lasting to return by reference when there is no state.
    static const std::string kNone;
    return current_ ? current_->name : kNone;
}

float Animator::NormalizedTime() const {
    if (!current_ || current_->duration <= 0.0f) return 1.0f;
    return time_ / current_->duration;
}

// A default name that matches no state yields nullptr rather than the first state; Update then
// tries again each frame.
AnimationState* Animator::DefaultState() {
    if (!defaultState_.empty()) return FindState(defaultState_);
    return states_.empty() ? nullptr : &states_.front();
}

void Animator::Start() {
    if (current_) return;  // Play before Start already chose the state
    if (AnimationState* state = DefaultState()) EnterState(*state);
}

void Animator::Update() {
    if (!current_) {
        // States added after Start still get a default state.
        if (AnimationState* state = DefaultState()) EnterState(*state);
        // The frame that enters the state adds no time to it; its clock first moves at the next
        // Update.
        return;
    }
    const Time& time = scene().time();
    const float dt = (unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()) * speed;
    // A negative speed also ends here, so states never play backwards.
    if (dt <= 0.0f) return;
    Advance(dt);
}

void Animator::Advance(float dt) {
    const unsigned entered = entries_;
    const float before = time_;
    // An instant state runs out in one step, so its events and its exit still come in their order.
    time_ += instant && !Loops(*current_) ? std::max(dt, current_->duration - time_) : dt;
    FireEvents(before, time_);
    if (entries_ != entered) return;  // an event changed the state
    ApplyLook();
    ApplySprite();
    if (const AnimatorTransition* transition = ChooseTransition()) Take(*transition);
}

void Animator::EnterState(AnimationState& state) {
    if (current_) {
        const unsigned leaving = entries_;
        Run(onExit_, current_->name);
        if (entries_ != leaving) return;  // an exit callback already chose where to go
    }
    current_ = &state;
    ++paramsRevision_;
    time_ = 0.0f;
    shownFrame_ = -1;
    const unsigned entered = ++entries_;
    ApplyLook();
    ApplySprite();
    Run(onEnter_, state.name);
    if (entries_ == entered) FireEntryEvents();
}

// Events at time 0 need this separate step because FireEvents leaves out the start of its
// interval. In a looping 1 s state such an event fires here on entry, then from FireEvents at 1 s,
// 2 s and so on.
void Animator::FireEntryEvents() {
    const unsigned entered = entries_;
    // Copied first: a callback may add events or states.
    std::vector<std::function<void()>> due;
    for (const AnimationEvent& event : current_->events)
        if (event.time <= 0.0f) due.push_back(event.callback);
    for (const auto& fn : due) {
        if (entries_ != entered) return;
        if (fn) fn();
    }
}

void Animator::FireEvents(float before, float after) {
    const AnimationState& state = *current_;
    if (state.events.empty()) return;  // most states, every frame
    // Each pass of a looping state reaches its events again; the pass starting at `before` is
    // counted from its own start so every crossing fires exactly once.
    std::vector<std::pair<float, std::function<void()>>> due;
    const float d = state.duration;
    const long firstPass = Loops(state) ? static_cast<long>(std::floor(before / d)) : 0;
    const long lastPass = Loops(state) ? static_cast<long>(std::floor(after / d)) : 0;
    for (const AnimationEvent& event : state.events) {
        for (long pass = firstPass; pass <= lastPass; ++pass) {
            const float at = Loops(state) ? static_cast<float>(pass) * d + event.time : event.time;
            if (before < at && at <= after) due.emplace_back(at, event.callback);
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const unsigned entered = entries_;
    for (const auto& entry : due) {
        if (entries_ != entered) return;
        if (entry.second) entry.second();
    }
}

void Animator::ApplyLook() {
    if (!current_->look) return;
    const TweenLook& look = *current_->look;
    const float d = current_->duration;
    float progress = 1.0f;
    if (d > 0.0f && !(instant && !Loops(*current_)))
        progress = Loops(*current_) ? std::fmod(time_, d) / d : std::min(time_ / d, 1.0f);
    const float t = Ease(look.easing, progress);
    ShowLookOnTargets(look, t);
}

void Animator::ShowLookOnTargets(const TweenLook& look, float t) {
    // Every frame of every playing animator: which components show looks is worked out again only
    // after the object's components changed.
    const GameObject& object = gameObject();
    if (lookTargetsAt_ != object.ComponentsRevision()) {
        lookTargetsAt_ = object.ComponentsRevision();
        lookTargets_.clear();
        for (const auto& component : object.Components())
            if (auto* target = dynamic_cast<LookTarget*>(component.get())) lookTargets_.push_back(target);
    }
    for (LookTarget* target : lookTargets_) target->ShowLook(look, t);
}

void Animator::ApplySprite() {
    if (!current_->sprites || !spriteSetter_) return;
    const SpriteFrames& flipBook = *current_->sprites;
    const int count = static_cast<int>(flipBook.frames.size());
    if (count == 0) return;
    int frame = flipBook.frameRate > 0.0f ? static_cast<int>(std::floor(time_ * flipBook.frameRate)) : 0;
    // Frames wrap by their own count, not by the state's duration. With 4 frames at 10 per second,
    // 0.57 s gives index 5, which becomes 1 when looping and 3 when not.
    frame = current_->loop ? frame % count : std::min(frame, count - 1);
    if (frame == shownFrame_) return;
    shownFrame_ = frame;
    spriteSetter_(flipBook.frames[static_cast<size_t>(frame)]);
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.kind == AnimatorCondition::Kind::Trigger) {
            if (!IsTriggerSet(condition.parameter)) return false;
        } else if (GetBool(condition.parameter) != condition.value) {
            return false;
        }
    }
    return true;
}

const AnimatorTransition* Animator::ChooseTransition() const {
    // Every animator, every frame: what could be taken changes only with the state, a flag or a
    // trigger, so only the exit times are asked in between.
    if (holdingAt_ != paramsRevision_) ListHoldingTransitions();
    for (const AnimatorTransition* t : holding_)
        if (!t->hasExitTime || !(time_ < current_->duration)) return t;
    return nullptr;
}

void Animator::ListHoldingTransitions() const {
    holdingAt_ = paramsRevision_;
    holding_.clear();
    // A transition into a missing state is never taken. Its conditions are asked first: they rarely
    // hold, and the search for the state walks every state's name.
    for (const AnimatorTransition& t : transitions_) {
        if (!t.FromAnyState()) continue;
        if (t.to == current_->name && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t) && HasState(t.to)) holding_.push_back(&t);
    }
    for (const AnimatorTransition& t : transitions_)
        if (t.from == current_->name && ConditionsHold(t) && HasState(t.to)) holding_.push_back(&t);
}

void Animator::Take(const AnimatorTransition& transition) {
    AnimationState* target = FindState(transition.to);
    if (!target) return;
    for (const AnimatorCondition& condition : transition.conditions)
        if (condition.kind == AnimatorCondition::Kind::Trigger) triggers_.erase(condition.parameter);
    ++paramsRevision_;
    EnterState(*target);
}

void Animator::Run(const std::map<std::string, std::vector<std::function<void()>>>& callbacks,
                   const std::string& state) {
    auto it = callbacks.find(state);
    if (it == callbacks.end()) return;
    // Copied first: a callback may register more callbacks.
    const auto list = it->second;
    for (const auto& fn : list)
        if (fn) fn();
}

}  // namespace engine
