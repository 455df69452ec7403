#include "game/world/Parallax.h"

#include "game/access/AccessSettings.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void Parallax::Start() {
    startpos = gameObject().Position().x;
    if (const auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) length = sprite->Bounds().w;
    parallaxEffect = parallaxEffect / 10.0f;
    follows_ = parallaxEffect;
}

void Parallax::FollowSettings(float cameraX) {
    // The layer crosses the screen at (1 - follows) of the camera's speed; the settings scale that.
    const float wanted = 1.0f - (1.0f - parallaxEffect) * ParallaxShare(scene());
    if (wanted == follows_) return;
    startpos = gameObject().Position().x - cameraX * wanted;
    follows_ = wanted;
}

void Parallax::FixedUpdate() {
    const float c = cam->Position().x;
    FollowSettings(c);
    const float temp = c * (1.0f - follows_);
    const float dist = c * follows_;
    const engine::Vec3 at = gameObject().Position();
    gameObject().SetPosition({startpos + dist, at.y, at.z});
    if (temp > startpos + length)
        startpos += length;
    else if (temp < startpos - length)
        startpos -= length;
}

void Parallax::Update() {
    // Only the drawing: the layer's place stays the one the physics step gave it.
    const float drawnX = startpos + cam->RenderPosition().x * follows_;
    const engine::GameObject* parent = gameObject().Parent();
    const float inherited = parent ? parent->RenderPosition().x - parent->Position().x : 0.0f;
    gameObject().SetRenderOffset({drawnX - gameObject().Position().x - inherited, 0.0f});
}

}  // namespace game
