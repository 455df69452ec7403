// The attentive player's look ahead: a few rays from the runner's feet, cast in the physics step.

#include "scene/runner/JumpLookout.h"

#include "game/runner/Player.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "scene/world/Layers.h"

namespace scene {

namespace {

// The runner leaves the ground this long before it reaches the end of the ground or a wall
// (seconds of running): as late as it can, so the jump carries it as far as possible. A fixed
// margin covers the step between the decision and the runner's jump (world units).
constexpr float kEdgeLeadSeconds = 0.06f;
constexpr float kLeadMargin = 0.05f;
// A hazard is jumped earlier: the runner must be above its zone, about a runner tall, by the time
// it gets there, which a jump reaches a tenth of a second after take-off.
constexpr float kHazardLeadSeconds = 0.2f;
// Spacing of the downward probes that look for the end of the ground.
constexpr float kProbeSpacing = 0.03f;
// How far below the feet the ground may lie and still count as ground ahead.
constexpr float kStepDownSlack = 0.06f;
// Height above the feet of the forward probe that finds walls.
constexpr float kKneeHeight = 0.04f;

}  // namespace

bool JumpLookout::JumpNeeded(const game::Player& runner) const {
    if (!runner.playerCollider) return false;
    const engine::Rect feet = runner.Ground().Feet();
    const float edgeLead = runner.speed * kEdgeLeadSeconds + kLeadMargin;
    const float hazardLead = runner.speed * kHazardLeadSeconds + kLeadMargin;
    return HoleAhead(feet, edgeLead, runner.platformLayerMask) || WallAhead(feet, edgeLead, runner.platformLayerMask) ||
           HazardAhead(feet, hazardLead);
}

bool JumpLookout::HoleAhead(engine::Rect feet, float lead, int groundMask) const {
    engine::PhysicsWorld& physics = scene_.System<engine::PhysicsWorld>();
    const float front = feet.x + feet.w;
    const float centreY = feet.y + feet.h * 0.5f;
    const float depth = feet.h * 0.5f + kStepDownSlack;
    for (float ahead = 0.0f; ahead <= lead; ahead += kProbeSpacing)
        if (!physics.Raycast({front + ahead, centreY}, {0.0f, -1.0f}, depth, groundMask)) return true;
    return false;
}

bool JumpLookout::WallAhead(engine::Rect feet, float lead, int groundMask) const {
    engine::PhysicsWorld& physics = scene_.System<engine::PhysicsWorld>();
    const engine::Vec2 knee{feet.x + feet.w, feet.y + kKneeHeight};
    return static_cast<bool>(physics.Raycast(knee, {1.0f, 0.0f}, lead, groundMask));
}

bool JumpLookout::HazardAhead(engine::Rect feet, float lead) const {
    engine::PhysicsWorld& physics = scene_.System<engine::PhysicsWorld>();
    const int hazardMask = engine::PhysicsWorld::Mask({GameLayer(scene_, kHazardLayer)});
    // Hazards are trigger zones, which ray casts skip unless asked to see them.
    const bool seesTriggers = physics.queriesHitTriggers;
    physics.queriesHitTriggers = true;
    const float front = feet.x + feet.w;
    bool found = false;
    for (float height : {kKneeHeight, feet.h * 0.5f, feet.h - kKneeHeight})
        found = found || static_cast<bool>(physics.Raycast({front, feet.y + height}, {1.0f, 0.0f}, lead, hazardMask));
    physics.queriesHitTriggers = seesTriggers;
    return found;
}

}  // namespace scene
