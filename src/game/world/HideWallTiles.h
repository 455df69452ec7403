#pragma once
// A zone at the mouth of a covered stretch: the wall tile map in front of the course hides while the
// runner is inside, so the runner stays in sight, and shows again on the way out.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Collider2D;
class Tilemap;
}  // namespace engine

namespace game {

/// Hides (entry) or shows (exit) the wall tiles above it when the runner enters its zone.
class HideWallTiles : public engine::Component {
public:
    /// The wall tile map whose drawing is switched; found on this object or the nearest parent.
    engine::Ref<engine::Tilemap> tileRenderer;
    /// This zone hides the walls.
    bool entry = false;
    /// This zone shows the walls.
    bool exit = false;

    /// Finds the wall tile map on its own object or the nearest parent that has one.
    void Start() override;
    /// The runner entering hides the walls (entry), then shows them (exit); others are ignored.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
