/*
 * Drives the body once per physics step: restart if it left the course, look for ground, set the
 * run speed, then jump if the pointer is held. The sideways speed is set anew on each step, so a
 * collision cannot slow the run for good.
 */
#include "scene/demo/DemoJumper.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UISystem.h"

namespace scene {

namespace {
// How far below the collider's lower edge still counts as standing (a thirteenth of a cell).
constexpr float kGroundSlack = 0.012f;
}  // namespace

void DemoJumper::Awake() {
    body_ = gameObject().GetComponent<engine::Rigidbody2D>();
    box_ = gameObject().GetComponent<engine::BoxCollider2D>();
    jumpSound_ = gameObject().GetComponent<engine::AudioSource>();
}

bool DemoJumper::IsGrounded() const {
    if (!box_) return false;
    const engine::Rect b = box_->Bounds();
    const engine::Vec2 centre = b.Center();
    // One ray goes down from the centre: a box 0.3 high gives 0.15 + 0.012 = 0.162 units. Ground
    // under a corner alone does not count.
    auto hit = scene().System<engine::PhysicsWorld>().Raycast(centre, {0.0f, -1.0f}, b.h * 0.5f + kGroundSlack,
                                                               groundMask);
    return static_cast<bool>(hit);
}

void DemoJumper::Restart() {
    if (!body_) return;
    body_->SetPosition(start);
    body_->SetVelocity({0.0f, 0.0f});
}

void DemoJumper::FixedUpdate() {
    if (!body_) return;
    if (gameObject().Position().x > courseLength || gameObject().Position().y < -2.0f) Restart();
    grounded = IsGrounded();
    body_->SetVelocity({speed, body_->Velocity().y});
    const bool overUi = scene().System<engine::UISystem>().IsPointerOverUI();
    // Holding the pointer jumps again on every landing; a press over the interface is left to the
    // interface.
    if (!grounded || overUi || !scene().input().PointerHeld()) return;
    // Clearing the vertical speed first gives every jump the same height.
    body_->SetVelocity({speed, 0.0f});
    body_->AddImpulse({0.0f, jumpImpulse});
    ++jumps;
    if (jumpSound_) jumpSound_->Play();
}

}  // namespace scene
