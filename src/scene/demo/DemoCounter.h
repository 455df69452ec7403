#pragma once
// The demo scene's coin counter: counts the trigger zones the body enters and shows the count.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class UIText;
}

namespace scene {

/// Counts entered triggers tagged "Collectible" and hides them.
class DemoCounter : public engine::Component {
public:
    /// Triggers entered so far.
    int count = 0;
    /// Where the count is shown.
    engine::Ref<engine::UIText> label;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// Shows the count.
    void Refresh();
};

}  // namespace scene
