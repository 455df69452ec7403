#pragma once
// Leaves an effect where it appeared: while the object's sprite shows, the object keeps the world
// position it had when the sprite came up (dust stays on the ground as its runner runs on); once
// the sprite is hidden the object is back at its place on its parent.

#include "platform/core/Math.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace scene {

/// Holds its object still in the world while its sprite shows.
class StayWhereShown : public engine::Component {
public:
    /// Notes the object's place on its parent and its sprite.
    void Awake() override;
    /// Holds the object where the sprite came up, or returns it to its place.
    void Update() override;

private:
    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Vec3 home_;
    engine::Vec3 anchor_;
    bool anchored_ = false;
};

}  // namespace scene
