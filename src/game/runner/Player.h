#pragma once
// The runner: the animal the player controls. It runs right at a constant speed, jumps while the
// screen is held and it stands on ground, and ends the run through Death. Each animal's template
// carries its own speed, jump strength, ability kind and ability records.

#include <vector>

#include "game/runner/GroundProbe.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Coroutine.h"
#include "platform/ui/UIText.h"

namespace engine {
class Scene;
class Rigidbody2D;
class Collider2D;
class CapsuleCollider2D;
class CircleCollider2D;
class Animator;
}  // namespace engine

namespace game {

class RunState;

/// The runner's motion, jump, ground test and death.
class Player : public engine::Component {
public:
    /// The runner's ability kind.
    enum class MyCharacter : int {
        NoAbility = 0,  ///< No ability.
        Chicken = 1,    ///< No ability.
        Pig = 2,        ///< Smash.
        Kobi = 3,       ///< Bark.
        Kora = 4,       ///< Bark.
        Dino = 5,       ///< Bark and double jump.
    };

    /// Glide state.
    struct AbilityFlight {
        /// Glide speed; no operation uses it, the dump shows it.
        float glideSpeed = 1.2f;
        /// Not set or read by any operation; the runner tests check it stays off.
        bool canGlide = false;
        /// The runner glides: the physics step stops forcing the horizontal velocity.
        bool gliding = false;
    };

    /// Double-jump state.
    struct AbilityDoubleJump {
        /// Upward impulse of the jump made in the air.
        float doubleJumpSpeed = 2.5f;
        /// The runner may double-jump (the dino).
        bool canDoubleJump = false;
        /// The one jump in the air has been made since the feet last touched ground.
        bool doubleJump = false;
    };

    /// Bark state.
    struct AbilityBark {
        /// The bark's collider, enabled only while barking.
        engine::Ref<engine::CircleCollider2D> barkCollider;
        /// A bark may start.
        bool canBark = false;
        /// Seconds a bark lasts.
        float barkDuration = 0.2f;
        /// Seconds before the bark is available again.
        float barkCooldown = 5.0f;
    };

    /// Smash state.
    struct AbilitySmash {
        /// The destroyer collider that breaks destructible blocks.
        engine::Ref<engine::Collider2D> smashCollider;
        /// A smash may start (the pig).
        bool canSmash = false;
        /// A smash is in progress.
        bool smashing = false;
        /// Seconds before the smash is available again.
        float smashCooldown = 0.0f;
    };

    /// Ability kind of this runner.
    MyCharacter animalChosen = MyCharacter::NoAbility;
    /// The animal's name label, shown while picking a runner.
    engine::Ref<engine::UIText> animalNameText;
    /// The animal's goods sprites: index 0 normal, index 1 gold.
    std::vector<engine::SpritePtr> collectibleItems;
    /// The runner's rigid body.
    engine::Ref<engine::Rigidbody2D> rb;
    /// The runner's animator.
    engine::Ref<engine::Animator> anim;
    /// Moving down while airborne (last IsFalling).
    bool falling = false;
    /// Ground below (last IsGrounded).
    bool grounded = false;
    /// The runner runs and may jump.
    bool moving = false;
    /// Horizontal run velocity, units per second.
    float speed = 0.0f;
    /// The run velocity its animal's template gives; the course's difficulty runs it at a multiple.
    float templateSpeed = 0.0f;
    /// Vertical impulse of a jump.
    float jumpsSpeed = 0.0f;
    /// Layers that count as ground.
    int platformLayerMask = 0;
    /// The collider whose bounds the ground test uses.
    engine::Ref<engine::Collider2D> playerCollider;
    /// The runner's capsule, used for collision exceptions.
    engine::Ref<engine::CapsuleCollider2D> capsuleCollider;
    /// Where the chaser is brought after idle running.
    engine::Ref<engine::GameObject> enemyChasePoint;
    /// Where the chaser is put when it falls too far behind or is re-created.
    engine::Ref<engine::GameObject> maxDistancePoint;
    /// Heart-loss effect, trigger "LOSS".
    engine::Ref<engine::Animator> heartLoss;
    /// The bark's wave of arcs from the mouth, trigger "BARK" (runners that bark).
    engine::Ref<engine::Animator> barkWave;
    /// Streaks over a smash coming down, trigger "SMASH", and the dust where it lands, trigger
    /// "SLAM" (runners that smash).
    engine::Ref<engine::Animator> smashStreaks;
    engine::Ref<engine::Animator> smashDust;
    /// Glide state.
    AbilityFlight FLIGHT;
    /// Double-jump state.
    AbilityDoubleJump DOUBLEJUMP;
    /// Bark state.
    AbilityBark BARK;
    /// Smash state.
    AbilitySmash SMASH;

    /// The scene's Player (the current runner), found again once the last one is destroyed.
    static Player* MyInstance(engine::Scene& scene);
    /// Reads animalChosen.
    MyCharacter AnimalChosen() const { return animalChosen; }
    /// Writes animalChosen.
    void AnimalChosen(MyCharacter value) { animalChosen = value; }

    /// Finds its body and animator, registers as the active animal and switches on its abilities.
    void Start() override;
    /// Runs right and jumps while the pointer is held over no UI and the runner is grounded.
    void FixedUpdate() override;
    /// Runs the idle catch-up of the chaser while moving.
    void Update() override;

    /// Casts the ground ray under playerCollider; updates and returns grounded. The physics step
    /// casts it once; everything later in the step reads grounded.
    bool IsGrounded();
    /// True while moving down and not grounded; updates falling (and grounded).
    bool IsFalling();
    /// The ground test under playerCollider, shared with the chaser and the autoplay bot.
    GroundProbe Ground() const { return {rb, playerCollider, platformLayerMask}; }
    /// Stops the runner.
    void StopMovement();
    /// Lets the runner run again.
    void ResumeMovement();
    /// Ends the run: the single way every hazard, hole, catch and control loses.
    void Death();

    /// Ends a glide: "Glide" off, not gliding, gravity scale 1.
    void ResetGliding();
    /// Starts a bark: "Bark" on, the bark collider on at radius 0, no bark until a cooldown ends,
    /// and the StopBark sequence; the wave shows and the bark sounds.
    void StartBark();
    /// Waits barkDuration, then switches the bark collider and "Bark" off.
    engine::Coroutine StopBark();
    /// Waits barkCooldown, then a bark may start again.
    engine::Coroutine BarkCooldown();
    /// Starts a smash: "Land" off, "Smash" on, the destroyer on, smashing, gravity scale 2; the
    /// streaks show and the smash's rush sounds.
    void StartSmash();
    /// A smash meets the ground: dust flies and the slam sounds.
    void LandSmash();
    /// Waits smashCooldown, then a smash may start again.
    engine::Coroutine SmashCooldown();
    /// Ends a smash: not smashing, "Smash" off, mass 1 (the gravity scale stays).
    void StopSmash();
    /// Switches the destroyer collider on and "Smash" off.
    void EnableDestroyer();
    /// Switches the destroyer collider off.
    void DisableDestroyer();

private:
    /// Where the run stands.
    RunState& Run();
    /// Switches on the ability flags of this runner's kind.
    void SwitchOnAbilities();
    /// Jumps from rest with a vertical impulse of jumpsSpeed.
    void Jump();
    /// The double jump: on a fresh press in the air, once per time in the air, for a runner that may
    /// double-jump. True when it jumped.
    bool AirJump();
    /// True when the pointer (or a jump key) is held and the press is not on a UI element.
    bool JumpRequested();
    /// True while the last press that has not jumped yet is at most kJumpBufferSeconds old.
    bool PressBuffered() const;
    /// Once the runner has run timeToShowEnemy seconds, brings a live chaser to enemyChasePoint once.
    void IdleCatchUp();
    /// Sets the animator flag "Land" and plays "Touchdown Sound" when the feet meet the ground
    /// after a jump or a fall; clears "Land" while airborne.
    void NoteLanding();
    /// Seconds of physics steps since the feet last touched ground.
    float airborneSeconds_ = 0.0f;

    /// Seconds of physics time since the last press that has not jumped yet; negative when none.
    float pressAge = -1.0f;
};

}  // namespace game
