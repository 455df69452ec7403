/*
 * Registers the game's physics layers by name and sets which of them collide. Callers ask
 * GameLayer for a layer's number: the first request in a scene sets up the whole table, and later
 * ones go straight to the name. All state lives in the scene's PhysicsWorld; nothing is cached
 * here.
 */
#include "scene/world/Layers.h"

#include <initializer_list>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace scene {
namespace {

// Layers whose colliders touch only the listed layers.
void CollideOnlyWith(engine::PhysicsWorld& physics, int layer, std::initializer_list<int> partners) {
    // Every slot is written, the layer's own included, so hazard zones ignore each other and an
    // empty partner list turns all contacts off.
    for (int other = 0; other < engine::PhysicsLayers::kCount; ++other) {
        bool partner = false;
        for (int p : partners) partner = partner || p == other;
        physics.SetLayerCollision(layer, other, partner);
    }
}

}  // namespace

void DefineGameLayers(engine::PhysicsWorld& physics) {
    const int ground = physics.DefineLayer(kGroundLayer);
    const int player = physics.DefineLayer(kPlayerLayer);
    const int hazard = physics.DefineLayer(kHazardLayer);
    const int hazardBody = physics.DefineLayer(kHazardBodyLayer);
    const int collectible = physics.DefineLayer(kCollectibleLayer);
    const int checkpoint = physics.DefineLayer(kCheckpointLayer);
    const int chaser = physics.DefineLayer(kChaserLayer);
    const int decoration = physics.DefineLayer(kDecorationLayer);
    const int destructible = physics.DefineLayer(kDestructibleLayer);
    const int sceneryTrigger = physics.DefineLayer(kSceneryTriggerLayer);
    const int prop = physics.DefineLayer(kPropLayer);

    // Ground, player and chaser get no row of their own: pairs among them, except chaser with
    // player below, keep the physics world's defaults.
    CollideOnlyWith(physics, hazardBody, {ground});
    CollideOnlyWith(physics, hazard, {player});
    CollideOnlyWith(physics, collectible, {player});
    CollideOnlyWith(physics, checkpoint, {player});
    CollideOnlyWith(physics, decoration, {});
    CollideOnlyWith(physics, destructible, {player});
    CollideOnlyWith(physics, sceneryTrigger, {player});
    CollideOnlyWith(physics, prop, {ground, player});
    // The chaser and the runner may meet: the chaser's catch zone is a trigger on the runner.
    physics.SetLayerCollision(chaser, player, true);
}

int GameLayer(engine::Scene& scene, const std::string& name) {
    engine::PhysicsWorld& physics = scene.System<engine::PhysicsWorld>();
    // Ground stands for the whole set, so defining it elsewhere first would skip the collision
    // rows.
    if (physics.LayerFromName(kGroundLayer) < 0) DefineGameLayers(physics);
    return physics.DefineLayer(name);
}

int GroundMask(engine::Scene& scene) { return engine::PhysicsWorld::Mask({GameLayer(scene, kGroundLayer)}); }

}  // namespace scene
