#pragma once
// A per-scene engine system (physics, say) that the frame loop drives at fixed points.

namespace engine {

class Scene;

/// Base of systems the scene owns and steps.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    /// One physics step of dt scaled seconds, after every FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    /// Once per frame after the physics steps (a frame may have none), before every Update.
    virtual void AfterFixedPhase() {}
    /// Once per frame after every Update, before sequences run.
    virtual void LateUpdate(float /*dt*/) {}
    /// At the end of the frame, after deferred destruction.
    virtual void EndOfFrame() {}
};

}  // namespace engine
