#pragma once
// Lets a decoration's animation squash and stretch it: an animation look's scale is its height, and
// its width gives way by as much, so it springs up and settles.

#include "platform/animation/TweenLook.h"
#include "platform/scene/Component.h"

namespace scene {

/// The look target of a decoration's bounce.
class SceneryBounce : public engine::Component, public engine::LookTarget {
public:
    /// Sets the object's scale from the look's scale.
    void ShowLook(const engine::TweenLook& look, float t) override;
};

}  // namespace scene
