/*
 * Plays a track back by index: Begin resets the index and places the object, each Step advances it
 * by one, and End hides the object.
 */
#include "game/daily/GhostRunner.h"

#include <utility>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void GhostRunner::Begin(GhostTrack track, engine::SpritePtr animalLook) {
    track_ = std::move(track);
    step_ = 0;
    // Must follow the move into track_; an empty track leaves the object inactive and makes Step
    // do nothing.
    running_ = !track_.Empty();
    look->sprite = std::move(animalLook);
    look->color.a = kOpacity;
    gameObject().SetActive(running_);
    if (running_) Place();
}

void GhostRunner::Step() {
    if (!running_) return;  // no stored best today: no ghost to move
    ++step_;
    Place();
}

void GhostRunner::End() {
    running_ = false;
    track_.Clear();
    step_ = 0;
    gameObject().SetActive(false);
}

void GhostRunner::Place() {
    const engine::Vec2 at = track_.At(step_);
    gameObject().SetPosition({at.x, at.y, 0.0f});
}

}  // namespace game
