// The chaser's movement: it runs right at its own speed, jumps when no ground lies ahead, and is put
// back behind the runner whenever it falls four or more units away.

#include "game/run/Enemy.h"

#include "game/hub/RunState.h"
#include "game/runner/Player.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// Length of the forward and downward gap probes, in world units.
constexpr float kProbeLength = 0.2f;
// At this distance from the runner the chaser is put back at the runner's maxDistancePoint.
constexpr float kLeash = 4.0f;
// A chaser this far ahead of the runner has passed it without a catch (it leapt over a runner far
// below it): it is put back behind the runner too, never left standing in front of it.
constexpr float kPassedBy = 0.5f;
// Share of a jump's take-off speed above which the chaser counts as still rising from that jump.
constexpr float kStillRising = 0.5f;

}  // namespace

void Enemy::Start() {
    rb = gameObject().GetComponent<engine::Rigidbody2D>();
    anim = gameObject().GetComponent<engine::Animator>();
    runState = scene().Single<RunState>();
    anim->SetBool("Run", true);
    if (runState->StartScreen()) return;
    Player* runner = runState->Runner() ? runState->Runner().Get() : Player::MyInstance(scene());
    if (runner) playerTarget = runner->gameObject();
    canMove = true;
}

void Enemy::Update() {
    if (distanceFromPlayer >= kLeash || HasPassedRunner()) PutBackBehindRunner();
}

void Enemy::Run() {
    if (!canMove) {
        rb->SetVelocity({0.0f, 0.0f});
        return;
    }
    direction = 1.0f;
    rb->SetVelocity({speed, rb->Velocity().y});
    if (grounded && NoGroundAhead()) shouldJump = true;
}

bool Enemy::NoGroundAhead() {
    const engine::Vec2 at = gameObject().Position().XY();
    // The ray forward for a wall and the one down a unit ahead for ground, cast as one bundle.
    probes_ = {{at, {direction, 0.0f}, kProbeLength}, {{at.x + direction, at.y}, {0.0f, -1.0f}, kProbeLength}};
    scene().System<engine::PhysicsWorld>().RaysHit(probes_, platformLayerMask, probeHits_);
    const bool wallAhead = probeHits_[0];
    const bool groundAhead = probeHits_[1];
    return !wallAhead && !groundAhead;
}

bool Enemy::HasPassedRunner() const {
    return playerTarget && gameObject().Position().x > playerTarget->Position().x + kPassedBy;
}

void Enemy::PutBackBehindRunner() {
    Player* runner = runState->Runner() ? runState->Runner().Get() : Player::MyInstance(scene());
    if (!runner || !runner->maxDistancePoint) return;
    gameObject().SetPosition(runner->maxDistancePoint->Position());
}

void Enemy::FixedUpdate() {
    IsFalling();
    IsGrounded();
    GetDistance();
    // Running and the gap probes see the bodies where the last world step left them, as the frame
    // step after it used to; a gap found now is jumped in this same step.
    Run();
    if (grounded && shouldJump) JumpNow();
    if (runState->StartScreen() && !canMove) rb->SetVelocity({0.0f, 0.0f});
}

void Enemy::OnTriggerStay2D(engine::Collider2D& other) {
    if (scene().System<engine::PhysicsWorld>().LayerName(other.gameObject().layer) == "Ground") JumpNow();
}

bool Enemy::IsGrounded() {
    grounded = Ground().Cast(scene().System<engine::PhysicsWorld>());
    // The engine has no debug-line overlay yet, so the ray is not drawn.
    return grounded;
}

bool Enemy::IsFalling() {
    if (Ground().Descending() && !grounded) {
        falling = true;
        grounded = false;
        return true;
    }
    if (grounded) {
        falling = false;
        anim->SetBool("Falling", false);
        return false;
    }
    anim->SetBool("Falling", true);
    falling = false;
    return false;
}

void Enemy::GetDistance() {
    if (!playerTarget) return;  // no runner to chase yet
    const engine::Vec2 offset = playerTarget->Position().XY() - gameObject().Position().XY();
    distanceFromPlayer = offset.Length();
}

void Enemy::JumpNow() {
    shouldJump = false;
    // Ground staying in a trigger asks for a jump at every physics step, and the wall sensor and the
    // chaser's own handler may both ask in the same step: pushes that stacked up would fling the
    // chaser several units into the sky. A chaser still rising fast from a jump is not pushed again.
    const float takeOff = 0.5f * jumpsSpeed / rb->Mass();
    if (rb->Velocity().y > kStillRising * takeOff) return;
    rb->AddForce({1.5f * rb->Velocity().x, 0.5f * jumpsSpeed}, engine::ForceMode2D::Impulse);
}

}  // namespace game
