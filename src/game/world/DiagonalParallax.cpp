/*
 * Adds speed times frame time to the texture offset, making the drift independent of frame rate.
 */
#include "game/world/DiagonalParallax.h"

#include "platform/scene/Scene.h"
#include "platform/ui/UIImage.h"

namespace game {

void DiagonalParallax::Update() {
    const float dt = scene().time().DeltaTime();
    _img->uvRect.x += _x * dt;
    _img->uvRect.y += _y * dt;
}

}  // namespace game
