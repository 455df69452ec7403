/*
 * Drives coroutines and delayed calls from Tick. An awaiter records in the coroutine's promise
 * what it waits for, and Due compares that with the clock on later ticks. Stopping or cancelling
 * only empties or flags an entry; the entries are erased at the end of each pass, so the indices
 * used by a running pass stay valid. A coroutine ends when its owner goes inactive, while a
 * delayed call waits for the owner to return.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace engine {

namespace {
// Tolerance for comparing accumulated frame times against a due time.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void WaitForSeconds::await_suspend(Coroutine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Seconds;
    p.wakeAt = p.scheduler->Now() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::RealSeconds;
    p.wakeAt = p.scheduler->UnscaledNow() + seconds;
}

// Stores the current frame, and Due asks for a greater one: a wait begun in frame 10 ends in frame
// 11 at the earliest, even if Tick runs again in frame 10.
void NextFrame::await_suspend(Coroutine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Frame;
    p.frame = p.scheduler->Frame();
}

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
}

CoroutineId Scheduler::Start(Component& owner, Coroutine sequence) {
    Coroutine::Handle h = sequence.Release();
    if (!h) return 0;
    // Must be set before the first resume, because the awaiters read the clock through this
    // pointer.
    h.promise().scheduler = this;
    const CoroutineId id = nextId_++;
    // Like any engine's StartCoroutine, the sequence runs at once up to its first wait.
    h.resume();
    // A sequence that never waits is not stored, yet its id is still returned; 0 is returned only
    // for an empty sequence, since ids start at 1.
    if (h.done()) {
        h.destroy();
        return id;
    }
    routines_.push_back({id, Ref<Component>(&owner), h});
    return id;
}

void Scheduler::Stop(CoroutineId id) {
    for (auto& r : routines_)
        if (r.id == id && r.handle) {
            // Destroying the frame leaves the handle dangling, so it is cleared as well; an empty
            // handle marks the slot for removal.
            r.handle.destroy();
            r.handle = {};
        }
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& r : routines_)
        if (r.handle && r.owner.Get() == &owner) {
            r.handle.destroy();
            r.handle = {};
        }
}

int Scheduler::RunningCount(const Component* owner) const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [&](const Routine& r) {
        return r.handle && (owner == nullptr || r.owner.Get() == owner);
    }));
}

void Scheduler::Invoke(Component& owner, std::string name, float delay, float rate, std::function<void()> fn) {
    calls_.push_back({nextId_++, Ref<Component>(&owner), std::move(name), time_.Now() + delay, rate, std::move(fn)});
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.Get() == &owner && (name.empty() || c.name == name);
    });
}

void Scheduler::CancelInvoke(const Component& owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.owner.Get() == &owner && (name.empty() || c.name == name)) c.cancelled = true;
}

bool Scheduler::Due(const Coroutine::promise_type& p) const {
    switch (p.wait) {
        case WaitKind::Seconds:
            return time_.Now() + kTimeEpsilon >= p.wakeAt;
        case WaitKind::RealSeconds:
            return time_.UnscaledNow() + kTimeEpsilon >= p.wakeAt;
        case WaitKind::Frame:
            return time_.FrameCount() > p.frame;
        case WaitKind::None:
            return true;
    }
    return true;
}

bool Scheduler::OwnerRuns(const Ref<Component>& owner) {
    const Component* c = owner.Get();
    return c && !c->gameObject().IsDestroying() && c->gameObject().ActiveInHierarchy();
}

// Sequences go first, so a zero-delay call they queue can still run in this tick.
void Scheduler::Tick() {
    RunRoutines();
    RunCalls();
}

void Scheduler::RunRoutines() {
    // Sequences started while this runs wait for the next tick: only those present now are visited.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Coroutine::Handle h = routines_[i].handle;
        if (!h) continue;
        if (!OwnerRuns(routines_[i].owner)) {
            // A sequence ends with its owner, and a deactivated object stops its sequences.
            h.destroy();
            routines_[i].handle = {};
            continue;
        }
        if (!Due(h.promise())) continue;
        // Cleared so the old wait cannot linger; the next awaiter sets its own.
        h.promise().wait = WaitKind::None;
        h.resume();
        // The vector may have grown during resume; index again rather than keep a reference.
        if (routines_[i].handle && routines_[i].handle.done()) {
            routines_[i].handle.destroy();
            routines_[i].handle = {};
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Routine& r) { return !r.handle; }),
                    routines_.end());
}

void Scheduler::RunCalls() {
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled) continue;
        if (!calls_[i].owner) {
            calls_[i].cancelled = true;
            continue;
        }
        if (time_.Now() + kTimeEpsilon < calls_[i].due) continue;
        if (!OwnerRuns(calls_[i].owner)) continue;  // an inactive owner's call waits
        // Rescheduled before fn runs, so fn can cancel its own repeat. The step is from the old
        // due time, not from now, which avoids drift: due 1.0 with rate 0.5, run at 2.2, becomes
        // 1.5 and runs again next tick, once per tick until caught up.
        if (calls_[i].rate > 0.0f)
            calls_[i].due += calls_[i].rate;
        else
            calls_[i].cancelled = true;
        auto fn = calls_[i].fn;  // the call may add entries and move the vector
        fn();
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }), calls_.end());
}

}  // namespace engine
