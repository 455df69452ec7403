// The runner's touchdown: the animator hears of it through "Land", the player through a soft cue.

#include "game/presentation/AudioManager.h"
#include "game/runner/Player.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// Shorter hops than this (a step over a seam between two tiles) are not a landing.
constexpr float kLandingAirSeconds = 0.1f;

}  // namespace

void Player::NoteLanding() {
    if (!grounded) {
        airborneSeconds_ += scene().time().DeltaTime();
        anim->SetBool("Land", false);
        return;
    }
    const bool landed = airborneSeconds_ >= kLandingAirSeconds;
    airborneSeconds_ = 0.0f;
    if (!landed) return;  // a short hop is no landing
    anim->SetBool("Land", true);
    AudioManager::PlayEffect(scene(), SoundId::Touchdown);
}

}  // namespace game
