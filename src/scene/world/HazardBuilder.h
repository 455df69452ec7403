#pragma once
// Builds the hazards of a chunk: characters and traps that cost a heart, and holes that end the run.

#include "game/world/ThemeTall.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

struct WorldArt;

/// Makes hazard objects under a chunk.
class HazardBuilder {
public:
    /// Hole kill zones sit this far below the surface: deep enough that only a fall reaches them.
    static constexpr float kHoleZoneCentre = -0.60f;
    static constexpr float kHoleZoneHeight = 0.32f;
    /// The height of a hole kill zone's top, where a runner falling in is lost.
    static constexpr float kHoleZoneTop = kHoleZoneCentre + kHoleZoneHeight * 0.5f;

    /// A builder drawing with `art` in `scene`.
    HazardBuilder(const WorldArt& art, engine::Scene& scene);

    /// A trap standing with its base at feet (local to parent).
    engine::GameObject& Trap(engine::GameObject& parent, engine::Vec3 feet);
    /// A dog.
    engine::GameObject& Dog(engine::GameObject& parent, engine::Vec3 feet);
    /// A cat.
    engine::GameObject& Cat(engine::GameObject& parent, engine::Vec3 feet);
    /// A child.
    engine::GameObject& Kid(engine::GameObject& parent, engine::Vec3 feet);
    /// A farmer: a tall character wearing one random look of its theme.
    engine::GameObject& Farmer(engine::GameObject& parent, engine::Vec3 feet, game::ThemeTall theme);
    /// The kill zone of a hole spanning `width` around centreX, below the ground surface at y = 0.
    engine::GameObject& Hole(engine::GameObject& parent, float centreX, float width, bool water);

private:
    /// A hazard on a body that settles on the ground: trigger zone, sprite, Obstacles, solid feet.
    engine::GameObject& Character(engine::GameObject& parent, const char* name, engine::Vec3 feet,
                                  const engine::SpritePtr& sprite, engine::Vec2 zone);
    /// The Skins component and its looks: the farmer looks and those of the theme.
    void AddLooks(engine::GameObject& farmer, game::ThemeTall theme);

    const WorldArt& art_;
    engine::Scene& scene_;
    int hazardLayer_;
    int hazardBodyLayer_;
};

}  // namespace scene
