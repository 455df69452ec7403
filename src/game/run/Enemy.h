#pragma once
// The chaser's movement: it runs right at its own speed, jumps over gaps and walls on its own and is
// put back behind the runner whenever it is four or more units away or has got ahead of it.

#include <vector>

#include "game/runner/GroundProbe.h"
#include "platform/physics/RaySpan.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
class Animator;
}  // namespace engine

namespace game {

class RunState;

/// Moves the chaser after the runner.
class Enemy : public engine::Component {
public:
    /// The runner being chased.
    engine::Ref<engine::GameObject> playerTarget;
    /// Horizontal direction of the probes; 1 while moving.
    float direction = 0.0f;
    /// Jump at the next physics step in which the chaser is grounded.
    bool shouldJump = false;
    /// The chaser runs.
    bool canMove = false;
    /// The chaser's rigid body.
    engine::Ref<engine::Rigidbody2D> rb;
    /// Where the run stands: the start screen, the runner.
    engine::Ref<RunState> runState;
    /// The chaser's animator (flags "Run" and "Falling").
    engine::Ref<engine::Animator> anim;
    /// Moving down while airborne.
    bool falling = false;
    /// Ground below.
    bool grounded = false;
    /// Distance to the runner over x and y.
    float distanceFromPlayer = 0.0f;
    /// Horizontal run velocity.
    float speed = 0.0f;
    /// Jump strength; the impulse is half of it.
    float jumpsSpeed = 0.0f;
    /// Layers that count as ground.
    int platformLayerMask = 0;
    /// Collider used by the ground test.
    engine::Ref<engine::Collider2D> enemyCollider;

    /// Finds its body, animator and the run's state, and starts chasing unless the start screen shows.
    void Start() override;
    /// Puts the chaser back when it is too far behind or has got ahead.
    void Update() override;
    /// Updates the ground, fall and distance state, runs, probes for gaps ahead and jumps.
    void FixedUpdate() override;
    /// Jumps while its own trigger zone touches ground.
    void OnTriggerStay2D(engine::Collider2D& other) override;

    /// Casts the ground ray under enemyCollider; updates and returns grounded. The physics step
    /// casts it once; the wall sensor reads grounded.
    bool IsGrounded();
    /// True while moving down and not grounded; drives the "Falling" flag.
    bool IsFalling();
    /// Measures distanceFromPlayer.
    void GetDistance();
    /// Jumps with half of jumpsSpeed upwards and a forward push.
    void JumpNow();
    /// The ground test under enemyCollider, the runner's own.
    GroundProbe Ground() const { return {rb, enemyCollider, platformLayerMask}; }

private:
    // The gap probes and what each hit, kept so every physics step reuses their memory.
    std::vector<engine::RaySpan> probes_;
    std::vector<bool> probeHits_;
    /// Runs at speed and asks for a jump when a gap lies ahead; stands still when it may not move.
    void Run();
    /// True when neither the forward ray nor the ray down one unit ahead meets ground.
    bool NoGroundAhead();
    /// Moves the chaser to the runner's maxDistancePoint.
    void PutBackBehindRunner();
    /// True when the chaser is clearly ahead of the runner.
    bool HasPassedRunner() const;
};

}  // namespace game
