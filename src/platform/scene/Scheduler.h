#pragma once
// Runs timed sequences and delayed or repeated calls, each owned by a component and ended with it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/time/Coroutine.h"
#include "platform/time/Time.h"

namespace engine {

class Component;

/// Identifies a started sequence so it can be stopped.
using CoroutineId = uint64_t;

/// The scene's queue of sequences and delayed calls.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Starts a sequence: it runs at once up to its first wait.
    CoroutineId Start(Component& owner, Coroutine sequence);
    /// Stops one sequence (no effect when it already ended).
    void Stop(CoroutineId id);
    /// Stops every sequence of a component.
    void StopAll(const Component& owner);
    /// Number of sequences still running for a component (all components when null).
    int RunningCount(const Component* owner = nullptr) const;

    /// Calls fn after delay scaled seconds; repeats every rate seconds when rate > 0.
    void Invoke(Component& owner, std::string name, float delay, float rate, std::function<void()> fn);
    /// True while a call with that name (any name when empty) waits for the component.
    bool IsInvoking(const Component& owner, const std::string& name = {}) const;
    /// Cancels the component's calls with that name (all when empty).
    void CancelInvoke(const Component& owner, const std::string& name = {});

    /// Resumes every due sequence and runs every due call; ends those whose owner is gone or inactive.
    void Tick();

    /// Scaled now, for waits.
    double Now() const { return time_.Now(); }
    /// Unscaled now, for real-time waits.
    double UnscaledNow() const { return time_.UnscaledNow(); }
    /// Current frame, for NextFrame.
    unsigned long long Frame() const { return time_.FrameCount(); }

private:
    struct Routine {
        CoroutineId id;
        Ref<Component> owner;
        Coroutine::Handle handle;
    };
    struct Call {
        uint64_t id;
        Ref<Component> owner;
        std::string name;
        double due;
        float rate;
        std::function<void()> fn;
        bool cancelled = false;
    };

    bool Due(const Coroutine::promise_type& p) const;
    static bool OwnerRuns(const Ref<Component>& owner);
    void RunRoutines();
    void RunCalls();

    const Time& time_;
    std::vector<Routine> routines_;
    std::vector<Call> calls_;
    CoroutineId nextId_ = 1;
};

}  // namespace engine
