/*
 * Plays the runner by probing from the front bottom corner of its capsule and holding the jump key
 * while a hole, a step or a hazard is close. The key is decided afresh each physics step, so it is
 * released once no probe reports anything.
 */
#include "AttentiveJumper.h"

#include "game/runner/Obstacles.h"
#include "game/runner/Player.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/world/Layers.h"

namespace world_test {
namespace {

// How far ahead of the runner's front each thing is jumped, in world units (a jump covers ~0.95).
constexpr float kHoleLead = 0.04f;
constexpr float kStepLead = 0.30f;
constexpr float kHazardLeadMin = 0.16f;
constexpr float kHazardLeadMax = 0.30f;
constexpr float kStepDownDepth = 0.45f;

}  // namespace

void AttentiveJumper::FixedUpdate() {
    // Without a runner or its capsule the key keeps its last state.
    if (!runner || !runner->capsuleCollider) return;
    const engine::Rect body = runner->capsuleCollider->Bounds();
    const engine::Vec2 front{body.x + body.w, body.y};
    const bool jump = HoleAhead(front) || StepAhead(front) || HazardAhead(front);
    scene().input().SetKey(engine::Key::Space, jump);
}

// The ray starts 0.05 above the foot and is 0.45 long, so ground down to 0.40 below the foot
// counts as floor.
bool AttentiveJumper::HoleAhead(engine::Vec2 front) const {
    engine::PhysicsWorld& physics = scene().System<engine::PhysicsWorld>();
    // A step down (at most two cells) is walked off; only a hole's shaft is jumped.
    return !physics.Raycast({front.x + kHoleLead, front.y + 0.05f}, {0.0f, -1.0f}, kStepDownDepth,
                            scene::GroundMask(scene()));
}

// The ray runs 0.05 above the foot, so level ground does not stop it.
bool AttentiveJumper::StepAhead(engine::Vec2 front) const {
    engine::PhysicsWorld& physics = scene().System<engine::PhysicsWorld>();
    return static_cast<bool>(
        physics.Raycast({front.x, front.y + 0.05f}, {1.0f, 0.0f}, kStepLead, scene::GroundMask(scene())));
}

bool AttentiveJumper::HazardAhead(engine::Vec2 front) const {
    for (const game::Obstacles* hazard : scene().FindObjectsOfType<game::Obstacles>()) {
        if (hazard->hole) continue;
        const auto* zone = hazard->gameObject().GetComponent<engine::BoxCollider2D>();
        if (!zone) continue;
        const engine::Rect box = zone->Bounds();
        const float gap = box.x - front.x;
        const bool level = box.y < front.y + 0.3f && box.y + box.h > front.y;
        // A gap of 0.20 jumps; 0.16 or less no longer does, which lets go of the key.
        if (level && gap > kHazardLeadMin && gap < kHazardLeadMax) return true;
    }
    return false;
}

}  // namespace world_test
