// The attentive player's look ahead: a few rays from the runner's feet, cast in the physics step.

#include "scene/runner/JumpLookout.h"

#include <algorithm>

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
    return HoleOrWallAhead(feet, edgeLead, runner.platformLayerMask) || HazardAhead(feet, hazardLead);
}

bool JumpLookout::HoleOrWallAhead(engine::Rect feet, float lead, int groundMask) const {
    // The probes down for the end of the ground, then the one forward at the knee for a wall: one
    // bundle, since they all lie within the lead ahead of the feet.
    const float front = feet.x + feet.w;
    const float centreY = feet.y + feet.h * 0.5f;
    const float depth = feet.h * 0.5f + kStepDownSlack;
    rays_.clear();
    for (float ahead = 0.0f; ahead <= lead; ahead += kProbeSpacing)
        rays_.push_back({{front + ahead, centreY}, {0.0f, -1.0f}, depth});
    rays_.push_back({{front, feet.y + kKneeHeight}, {1.0f, 0.0f}, lead});
    scene_.System<engine::PhysicsWorld>().RaysHit(rays_, groundMask, hits_);
    const bool wall = hits_.back();
    hits_.pop_back();
    return std::find(hits_.begin(), hits_.end(), false) != hits_.end() || wall;
}

bool JumpLookout::HazardAhead(engine::Rect feet, float lead) const {
    engine::PhysicsWorld& physics = scene_.System<engine::PhysicsWorld>();
    const int hazardMask = engine::PhysicsWorld::Mask({GameLayer(scene_, kHazardLayer)});
    const float front = feet.x + feet.w;
    rays_.clear();
    for (float height : {kKneeHeight, feet.h * 0.5f, feet.h - kKneeHeight})
        rays_.push_back({{front, feet.y + height}, {1.0f, 0.0f}, lead});
    // Hazards are trigger zones, which ray casts skip unless asked to see them.
    const bool seesTriggers = physics.queriesHitTriggers;
    physics.queriesHitTriggers = true;
    physics.RaysHit(rays_, hazardMask, hits_);
    physics.queriesHitTriggers = seesTriggers;
    return std::find(hits_.begin(), hits_.end(), true) != hits_.end();
}

}  // namespace scene
