#pragma once
// Keeps a runner's name label over the runner on screen: the label is a screen element of its own
// canvas, moved each frame to where the main camera shows the runner's head.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIRect.h"

namespace scene {

/// Places the label element at the screen point of its object's world position.
class RunnerNameTag : public engine::Component {
public:
    /// The label's box; its pivot is put at the projected point.
    engine::Ref<engine::UIRect> label;

    /// Follows the object's world position.
    void Update() override;
};

}  // namespace scene
