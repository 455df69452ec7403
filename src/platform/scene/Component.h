#pragma once
// A behaviour attached to a game object. The scene calls its hooks; only components of active
// objects receive them.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/CountedField.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scheduler.h"

namespace engine {

class GameObject;
class Scene;
class Collider2D;
struct Collision2D;

/// Base of every component, the game's and the platform's.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    /// The object this component is attached to.
    GameObject& gameObject() const { return *owner_; }
    /// The scene that owns the object.
    Scene& scene() const;
    /// True when the object is active in the hierarchy and the component enabled.
    bool IsActiveAndEnabled() const;
    /// A disabled component gets no Update or FixedUpdate. Counted, so the physics world notices a
    /// collider switched off without looking at every collider before each query.
    CountedField<bool> enabled = true;

    /// Called once when the component is created (inside Instantiate or the scene build).
    virtual void Awake() {}
    /// Called once before the component's first Update.
    virtual void Start() {}
    /// Called every frame (the scene calls it only on components whose class has its own).
    virtual void Update() {}
    /// Called every physics step, before the world steps (only on classes that have their own).
    virtual void FixedUpdate() {}
    /// Another collider entered one of this object's triggers (or this trigger).
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// Another collider stays inside one of this object's triggers, once per physics step.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    /// A solid contact began.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    /// The app was paused (true) or resumed (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The app lost (false) or gained (true) input focus.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// The app is quitting.
    virtual void OnApplicationQuit() {}
    /// The component is about to be destroyed.
    virtual void OnDestroy() {}

    /// Starts a timed sequence owned by this component.
    CoroutineId StartCoroutine(Coroutine sequence);
    /// Stops one sequence.
    void StopCoroutine(CoroutineId id);
    /// Stops every sequence of this component.
    void StopAllCoroutines();
    /// Calls fn after delay seconds of scaled time, under a name.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    /// Calls fn after delay seconds, then every rate seconds, under a name.
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    /// True while a named call (any call when empty) waits.
    bool IsInvoking(const std::string& name = {}) const;
    /// Cancels named calls (all when empty).
    void CancelInvoke(const std::string& name = {});
    /// Writes a line to the debug log.
    void Log(const std::string& line) const;

    /// True once Awake has run.
    bool Awoken() const { return awoken_; }
    /// The component's place in the scene's registration order.
    uint64_t Serial() const { return serial_; }
    /// True once Start has run.
    bool Started() const { return started_; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    // The scene's registration count when this was registered: the scene's component lists are in
    // this order, so a dead component is found in them by binary search.
    uint64_t serial_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    // Set while it waits in the scene's parked start list: awoken, but its object was off in the
    // hierarchy when the start pass last looked.
    bool parked_ = false;
    // Set when the component's class keeps the empty Update / FixedUpdate: most components of a
    // level have neither, and the frame loop then never looks at them.
    bool hasUpdate_ = true;
    bool hasFixedUpdate_ = true;
};

}  // namespace engine
