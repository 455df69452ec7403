#pragma once
// The game's named physics layers and which of them touch, defined in one place for every scene.
//
//   Ground       ground tiles and pig floor: the runner and the chaser stand on it
//   Player       the runner
//   Hazard       hazard and hole trigger zones: only the runner sets them off
//   HazardBody   the solid feet of hazard characters: they only rest on the ground
//   Collectible  pickup trigger zones: only the runner collects
//   Checkpoint   checkpoint trigger zones: only the runner passes them
//   Chaser       the chaser: it runs on the ground and ignores hazards, pickups and checkpoints
//   Destructible the trigger zones of breakable blocks: only the runner's destroyers break them
//   Decoration   scenery without colliders
//   SceneryTrigger  the zones of swaying decorations and of covered stretches: only the runner
//   Prop         loose props that rest on the ground (and touch the runner until they land)

#include <string>

namespace engine {
class PhysicsWorld;
class Scene;
}  // namespace engine

namespace scene {

/// Layer of ground tiles and pig floor.
inline constexpr const char* kGroundLayer = "Ground";
/// Layer of the runner.
inline constexpr const char* kPlayerLayer = "Player";
/// Layer of hazard and hole trigger zones.
inline constexpr const char* kHazardLayer = "Hazard";
/// Layer of the solid feet of hazard characters.
inline constexpr const char* kHazardBodyLayer = "HazardBody";
/// Layer of pickup trigger zones.
inline constexpr const char* kCollectibleLayer = "Collectible";
/// Layer of checkpoint trigger zones.
inline constexpr const char* kCheckpointLayer = "Checkpoint";
/// Layer of the chaser.
inline constexpr const char* kChaserLayer = "Chaser";
/// Layer of the trigger zones of breakable blocks.
inline constexpr const char* kDestructibleLayer = "Destructible";
/// Layer of scenery.
inline constexpr const char* kDecorationLayer = "Decoration";
/// Layer of the trigger zones of decorations and covered stretches.
inline constexpr const char* kSceneryTriggerLayer = "SceneryTrigger";
/// Layer of loose props.
inline constexpr const char* kPropLayer = "Prop";

/// Defines every game layer (in a fixed order, so the numbers are the same in every scene) and the
/// collision matrix between them. Calling it again changes nothing.
void DefineGameLayers(engine::PhysicsWorld& physics);
/// The number of a game layer in the scene's physics world, defining the game layers first when needed.
int GameLayer(engine::Scene& scene, const std::string& name);
/// The mask of the layers a runner stands on.
int GroundMask(engine::Scene& scene);

}  // namespace scene
