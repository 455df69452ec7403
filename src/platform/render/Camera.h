#pragma once
// The camera: what part of the world the screen shows. Parent its object under another to follow it.

#include "platform/core/Math.h"
#include "platform/core/WorldDrawable.h"
#include "platform/scene/Component.h"

namespace engine {

class Scene;

/// An orthographic camera centred on its object's render position, so a camera under an
/// interpolated body moves with the body as drawn.
class Camera : public Component {
public:
    /// World units visible from the top to the bottom of the screen (20 cells of 0.16).
    float unitsHigh = 3.2f;
    /// Colour filled behind the world.
    Color background{0.0f, 0.0f, 0.0f, 1.0f};

    /// The view for this frame, centred where the object is drawn (its render position).
    WorldView View() const;
    /// The first active, enabled camera in creation order, or nullptr.
    static Camera* Main(const Scene& scene);
};

}  // namespace engine
