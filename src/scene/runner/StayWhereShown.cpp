/*
 * Compares the sprite's visibility on each update with whether an anchor is held, and acts on the
 * difference.
 */
#include "scene/runner/StayWhereShown.h"

#include "platform/scene/GameObject.h"

namespace scene {

void StayWhereShown::Awake() {
    renderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
    home_ = gameObject().LocalPosition();
}

void StayWhereShown::Update() {
    const bool shown = renderer_ && renderer_->visible;
    if (shown && !anchored_) {
        anchor_ = gameObject().Position();
        anchored_ = true;
    } else if (shown) {
        gameObject().SetPosition(anchor_);
    } else if (anchored_) {
        // Runs once per hiding; clearing the flag lets the next showing take a fresh anchor.
        gameObject().SetLocalPosition(home_);
        anchored_ = false;
    }
}

}  // namespace scene
