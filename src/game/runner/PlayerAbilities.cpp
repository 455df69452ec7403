// The runner's abilities: the bark and the smash with their timed ends and cooldowns, the destroyer
// collider that breaks blocks, the end of a glide, and the one extra jump in the air of a runner
// that may double-jump.

#include <charconv>
#include <string>

#include "game/presentation/AudioManager.h"
#include "game/runner/Player.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ForceMode2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// A smash pulls the runner down twice as hard.
constexpr float kSmashGravityScale = 2.0f;

// The shortest decimal text that reads back as the same number: 0.2 gives "0.2", 5 gives "5".
std::string Decimal(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    return {text, written.ptr};
}

}  // namespace

void Player::ResetGliding() {
    anim->SetBool("Glide", false);
    FLIGHT.gliding = false;
    rb->SetGravityScale(1.0f);
}

void Player::StartBark() {
    anim->SetBool("Bark", true);
    if (BARK.barkCollider) {
        BARK.barkCollider->enabled = true;
        BARK.barkCollider->SetRadius(0.0f);
    }
    if (barkWave) barkWave->SetTrigger("BARK");
    AudioManager::PlayEffect(scene(), SoundId::Bark);
    Log("DOG: Activated Bark");
    BARK.canBark = false;
    StartCoroutine(StopBark());
}

engine::Coroutine Player::StopBark() {
    co_await engine::WaitForSeconds(BARK.barkDuration);
    if (BARK.barkCollider) BARK.barkCollider->enabled = false;
    anim->SetBool("Bark", false);
    Log("DOG: The bark lasted " + Decimal(BARK.barkDuration) + " s");
}

engine::Coroutine Player::BarkCooldown() {
    co_await engine::WaitForSeconds(BARK.barkCooldown);
    Log("DOG: Waited " + Decimal(BARK.barkCooldown) + " seconds to bark again");
    BARK.canBark = true;
}

void Player::StartSmash() {
    anim->SetBool("Land", false);
    anim->SetBool("Smash", true);
    if (SMASH.smashCollider) SMASH.smashCollider->enabled = true;
    SMASH.smashing = true;
    if (smashStreaks) smashStreaks->SetTrigger("SMASH");
    AudioManager::PlayEffect(scene(), SoundId::Smash);
    Log("PIG: Activated Smash");
    SMASH.canSmash = false;
    rb->SetGravityScale(kSmashGravityScale);
}

engine::Coroutine Player::SmashCooldown() {
    co_await engine::WaitForSeconds(SMASH.smashCooldown);
    Log("PIG: Waited " + Decimal(SMASH.smashCooldown) + " seconds to smash again");
    SMASH.canSmash = true;
}

void Player::StopSmash() {
    SMASH.smashing = false;
    anim->SetBool("Smash", false);
    // The mass, not the gravity scale: that stays until a glide ends.
    rb->SetMass(1.0f);
}

void Player::LandSmash() {
    if (smashDust) smashDust->SetTrigger("SLAM");
    AudioManager::PlayEffect(scene(), SoundId::Slam);
}

void Player::EnableDestroyer() {
    if (SMASH.smashCollider) SMASH.smashCollider->enabled = true;
    anim->SetBool("Smash", false);
}

void Player::DisableDestroyer() {
    if (SMASH.smashCollider) SMASH.smashCollider->enabled = false;
}

bool Player::AirJump() {
    if (!DOUBLEJUMP.canDoubleJump || DOUBLEJUMP.doubleJump || grounded) return false;
    DOUBLEJUMP.doubleJump = true;
    pressAge = -1.0f;
    // Whatever the fall, the second jump starts level, so it always lifts by the same height.
    rb->SetVelocity({rb->Velocity().x, 0.0f});
    rb->AddForce({0.0f, DOUBLEJUMP.doubleJumpSpeed}, engine::ForceMode2D::Impulse);
    anim->SetBool("Falling", true);
    AudioManager::PlayEffect(scene(), SoundId::Jump);
    return true;
}

}  // namespace game
