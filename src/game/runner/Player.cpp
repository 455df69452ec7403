// The runner's motion: it runs right, jumps while the pointer is held on ground, tests the ground
// under its feet, and brings the chaser closer once after a long stretch of running.

#include "game/runner/Player.h"

#include <string>

#include "game/collection/AnimalManager.h"
#include "game/hub/RunState.h"
#include "game/presentation/AudioManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UISystem.h"

namespace game {

namespace {

// Seconds a press made in the air is kept: a tap just before touchdown jumps on landing.
constexpr float kJumpBufferSeconds = 0.12f;
// Slack for the float sum of physics steps, so a press exactly kJumpBufferSeconds early still counts.
constexpr float kJumpBufferSlack = 1e-4f;

}  // namespace

Player* Player::MyInstance(engine::Scene& scene) { return scene.Single<Player>(); }

RunState& Player::Run() { return *scene().Single<RunState>(); }

void Player::Start() {
    rb = gameObject().GetComponent<engine::Rigidbody2D>();
    // A runner stands without a roster only in the world tests' scenes.
    if (AnimalManager* roster = scene().Single<AnimalManager>()) roster->activeAnimal = gameObject();
    anim = gameObject().GetComponent<engine::Animator>();
    moving = false;
    SwitchOnAbilities();
}

void Player::SwitchOnAbilities() {
    switch (animalChosen) {
        case MyCharacter::Kobi:
        case MyCharacter::Kora:
            BARK.canBark = true;
            break;
        case MyCharacter::Pig:
            SMASH.canSmash = true;
            break;
        case MyCharacter::Dino:
            BARK.canBark = true;
            DOUBLEJUMP.canDoubleJump = true;
            break;
        case MyCharacter::NoAbility:
        case MyCharacter::Chicken:
            break;
    }
}

void Player::FixedUpdate() {
    IsFalling();
    IsGrounded();
    const RunState& run = Run();
    // On the start screen and after death the physics engine alone moves the body.
    // A press kept from the air never outlives the stretch of running it was made in.
    // A body-less stand-in (the world tests' runner) never runs itself.
    if (run.startScreen || run.gameOver || !rb) {
        pressAge = -1.0f;
        return;
    }
    if (!moving) {
        pressAge = -1.0f;
        rb->SetVelocity({0.0f, 0.0f});
        return;
    }
    if (!FLIGHT.gliding) rb->SetVelocity({speed, rb->Velocity().y});
    NoteLanding();
    // Setting a velocity moves nothing before the world steps, so the cast above still holds.
    if (grounded) {
        anim->SetBool("Falling", false);
        DOUBLEJUMP.doubleJump = false;
    }
    const bool requested = JumpRequested();
    const bool freshPress = requested && scene().input().PressedSinceLastStep();
    // A fresh press in the air is the double jump of a runner that has one left; otherwise it is
    // kept for a moment, so a tap just before touchdown is not lost.
    if (freshPress && AirJump()) return;
    if (freshPress) pressAge = 0.0f;
    if ((requested || PressBuffered()) && grounded) {
        Jump();
        return;
    }
    if (pressAge >= 0.0f) pressAge += scene().time().DeltaTime();
}

bool Player::PressBuffered() const { return pressAge >= 0.0f && pressAge <= kJumpBufferSeconds + kJumpBufferSlack; }

void Player::Jump() {
    pressAge = -1.0f;
    rb->SetVelocity({0.0f, 0.0f});
    const engine::Vec2 rest = rb->Velocity();
    rb->AddForce({1.5f * rest.x, jumpsSpeed}, engine::ForceMode2D::Impulse);
    anim->SetBool("Falling", true);
    AudioManager::PlayEffect(scene(), SoundId::Jump);
}

bool Player::JumpRequested() {
    const engine::Input& input = scene().input();
    if (!input.PointerHeld()) return false;
    const engine::UISystem& ui = scene().System<engine::UISystem>();
    if (ui.IsPointerOverUI()) return false;
    // A tap that began and ended between two physics steps leaves only its latch; the UI has already
    // seen where that press landed.
    return input.PointerPhysicallyDown() || input.PointerKeyHeld() || !ui.LastPressWasOnUI();
}

void Player::Update() {
    if (moving) IdleCatchUp();
}

void Player::IdleCatchUp() {
    RunState& run = Run();
    run.timeSinceLastClick += scene().time().DeltaTime();
    if (run.timeSinceLastClick < run.timeToShowEnemy) {
        run.teleported = false;
        return;
    }
    engine::GameObject* chaser = run.enemyToDelete.Get();
    if (run.teleported || !chaser || chaser->IsDestroying() || !enemyChasePoint) return;
    chaser->SetPosition(enemyChasePoint->Position());
    run.teleported = true;
}

bool Player::IsGrounded() {
    grounded = Ground().Cast(scene().System<engine::PhysicsWorld>());
    // The engine has no debug-line overlay yet, so the ray is not drawn.
    return grounded;
}

bool Player::IsFalling() {
    if (Ground().Descending() && !grounded) {
        falling = true;
        grounded = false;
        return true;
    }
    falling = false;
    return false;
}

void Player::StopMovement() { moving = false; }

void Player::ResumeMovement() { moving = true; }

}  // namespace game
