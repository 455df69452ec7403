#pragma once
// Builds collectible slots: the slot with its flags and its five pickups (heart, golden heart, coin,
// diamond, animal goods), all hidden until the slot dresses itself.

#include "platform/core/Math.h"
#include "scene/world/ChunkCell.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

struct WorldArt;
struct PickupLook;

/// Makes collectible slots under a chunk.
class SlotBuilder {
public:
    /// The tag FindWithTag looks for to find the starter collectible.
    static constexpr const char* kStarterTag = "Collectible/Starter";
    /// Radius of a pickup's trigger zone, in world units.
    static constexpr float kPickupRadius = 0.07f;

    /// A builder drawing with `art` in `scene`.
    SlotBuilder(const WorldArt& art, engine::Scene& scene);

    /// A slot of the kind a grid cell names, centred at `centre` (local to parent).
    engine::GameObject& Slot(engine::GameObject& parent, engine::Vec3 centre, ChunkCell kind);

private:
    /// One hidden pickup child with its trigger zone and kind flag.
    engine::GameObject& Pickup(engine::GameObject& slot, const char* name, const PickupLook& look);

    const WorldArt& art_;
    engine::Scene& scene_;
    int layer_;
};

}  // namespace scene
