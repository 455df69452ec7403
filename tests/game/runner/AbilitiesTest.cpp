// The runner's abilities as the run screen's control and keys drive them: the bark's length and
// cooldown, the smash from the air to the landing and its cooldown, the double jump, and which
// control shows for which runner.

#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "game/runner/AbilityControl.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/ui/UIFactory.h"

namespace runner_test {
namespace {

using Kind = game::Player::MyCharacter;

// A runner of a kind with the ability control and its two buttons, in a started run.
struct AbilityScene {
    // The canvas, both buttons and the control all live in f.scene, so the smash, bark and control
    // pointers are good only as long as f is.
    explicit AbilityScene(Kind kind) : f(kind) {
        engine::GameObject& canvas = engine::UIFactory::MakeCanvas(f.scene, "HUD");
        smash = &engine::UIFactory::MakeButton(canvas, "smashButton", engine::UILayout::Centered({100, 100}), "Smash",
                                               [] {});
        bark =
            &engine::UIFactory::MakeButton(canvas, "barkButton", engine::UILayout::Centered({100, 100}), "Bark", [] {});
        control = &f.scene.CreateObject("AbilityControl").AddComponent<game::AbilityControl>();
        // Both buttons are handed over before the first frame below runs, so the control already
        // has them when it first updates.
        control->smashButton = smash->GetComponent<engine::UIButton>();
        control->barkButton = bark->GetComponent<engine::UIButton>();
        f.StartRun();
        // These frames also let the control choose which button to show: the Pig and Chicken tests
        // read ActiveSelf straight after construction.
        f.RunFor(0.3f);
    }

    game::Player& P() { return *f.player; }
    // Presses and releases a key within one frame, as a quick tap of it.
    void TapKey(engine::Key key) {
        // The release gets a frame of its own, so a second tap is a new press and not one long
        // hold.
        f.scene.input().SetKey(key, true);
        f.RunFor(kFrame);
        f.scene.input().SetKey(key, false);
        f.RunFor(kFrame);
    }
    // Jumps and waits until the runner is well off the ground.
    void JumpUp() {
        f.scene.input().PointerDown({640.0f, 600.0f});
        f.RunFor(kFrame * 2);
        f.scene.input().PointerUp();
        f.RunFor(0.12f);
        // A failed ASSERT returns from JumpUp only; the calling test goes on, which is why the
        // smash and jump checks after it still look at the state themselves.
        ASSERT_FALSE(P().IsGrounded());
    }
    bool BarkColliderOn() { return P().BARK.barkCollider->IsActiveAndEnabled(); }

    // Built from the kind in the initializer list, before the constructor body makes objects in
    // its scene.
    RunnerFixture f;
    engine::GameObject* smash = nullptr;
    engine::GameObject* bark = nullptr;
    game::AbilityControl* control = nullptr;
};

TEST(Bark, TheColliderIsOnForTheBarksLengthAndTheBarkWaitsOutItsCooldown) {
    AbilityScene s(Kind::Kobi);
    ASSERT_TRUE(s.P().BARK.canBark);
    ASSERT_FALSE(s.BarkColliderOn());
    s.control->_UseAbility();
    EXPECT_TRUE(s.BarkColliderOn());
    // No frame has run since _UseAbility, so this is the radius a bark starts from.
    EXPECT_EQ(s.P().BARK.barkCollider->Radius(), 0.0f);
    EXPECT_TRUE(s.P().anim->GetBool("Bark"));
    EXPECT_FALSE(s.P().BARK.canBark);
    // The log line serves as a counter of barks started: a count that stays at 1 later shows that
    // a press was ignored.
    EXPECT_EQ(s.f.log.Count("DOG: Activated Bark"), 1u);

    s.f.RunFor(0.15f);
    EXPECT_TRUE(s.BarkColliderOn()) << "a bark lasts barkDuration (0.2 s)";
    // The two checks bracket the end of the bark: at 0.15 s it is still on, at 0.25 s it is over.
    s.f.RunFor(0.1f);
    EXPECT_FALSE(s.BarkColliderOn());
    EXPECT_FALSE(s.P().anim->GetBool("Bark"));
    EXPECT_TRUE(s.f.log.Contains("DOG: The bark lasted 0.2 s"));

    // Cooling down: the control greys out and a press does nothing until five seconds have passed.
    s.f.RunFor(kFrame);
    EXPECT_TRUE(s.bark->ActiveSelf());
    EXPECT_FALSE(s.smash->ActiveSelf());
    EXPECT_FALSE(s.control->barkButton->interactable);
    // About 4.25 s after the press, so still inside the five seconds.
    s.f.RunFor(4.0f);
    s.control->_UseAbility();
    EXPECT_EQ(s.f.log.Count("DOG: Activated Bark"), 1u);
    EXPECT_FALSE(s.P().BARK.canBark);
    // Now about 5.05 s after the press. The bark itself took 0.2 s, so a wait counted from its end
    // would last until 5.2 s; this passes only if the cooldown counts from the press.
    s.f.RunFor(0.8f);
    EXPECT_TRUE(s.P().BARK.canBark);
    EXPECT_TRUE(s.f.log.Contains("DOG: Waited 5 seconds to bark again"));
    // canBark changes on the player, and the button follows when the control next updates, hence
    // the extra frame.
    s.f.RunFor(kFrame);
    EXPECT_TRUE(s.control->barkButton->interactable);

    // The key starts the next bark.
    s.TapKey(engine::Key::S);
    EXPECT_EQ(s.f.log.Count("DOG: Activated Bark"), 2u);
}

TEST(Bark, StartBarkAloneLeavesTheBarkUnavailable) {
    RunnerFixture f(Kind::Kora);
    f.player->StartBark();
    // Eight seconds outlast both the 0.2 s bark and the 5 s cooldown, so a bark that came back by
    // itself would show here.
    f.RunFor(8.0f);
    EXPECT_FALSE(f.player->BARK.canBark) << "only a BarkCooldown sequence gives the bark back";
    EXPECT_FALSE(f.player->BARK.barkCollider->IsActiveAndEnabled());
}

TEST(Smash, StartsOnlyInTheAirAndEndsOnLandingThenCoolsDown) {
    AbilityScene s(Kind::Pig);
    EXPECT_TRUE(s.smash->ActiveSelf());
    EXPECT_FALSE(s.bark->ActiveSelf());
    // A press on the ground is refused without using up the smash: canSmash must stay true for the
    // one in the air below.
    s.control->_UseAbility();
    EXPECT_FALSE(s.P().SMASH.smashing) << "no smash on the ground";
    EXPECT_TRUE(s.P().SMASH.canSmash);

    s.JumpUp();
    s.TapKey(engine::Key::Down);
    EXPECT_TRUE(s.P().SMASH.smashing);
    EXPECT_FALSE(s.P().SMASH.canSmash);
    EXPECT_TRUE(s.P().SMASH.smashCollider->IsActiveAndEnabled());
    EXPECT_EQ(s.f.Body().GravityScale(), 2.0f);
    EXPECT_TRUE(s.f.log.Contains("PIG: Activated Smash"));

    // The landing ends the smash, not a timer, so the test waits for the flag; one second is only
    // the upper limit for the fall.
    ASSERT_TRUE(s.f.RunUntil(1.0f, [&] { return !s.P().SMASH.smashing; }));
    EXPECT_TRUE(s.P().grounded);
    EXPECT_FALSE(s.P().SMASH.smashCollider->IsActiveAndEnabled());
    EXPECT_EQ(s.f.Body().GravityScale(), 1.0f) << "a later jump must be as high as before";
    EXPECT_FALSE(s.P().SMASH.canSmash);
    s.f.RunFor(kFrame);
    EXPECT_FALSE(s.control->smashButton->interactable);
    // The wait is read from the runner, with 0.1 s to spare; the log line below is what pins the
    // cooldown to 2 seconds.
    s.f.RunFor(s.P().SMASH.smashCooldown + 0.1f);
    EXPECT_TRUE(s.P().SMASH.canSmash);
    EXPECT_TRUE(s.f.log.Contains("PIG: Waited 2 seconds to smash again"));
}

TEST(Smash, StopSmashLeavesTheDoubledGravityAndResetGlidingRestoresIt) {
    RunnerFixture f(Kind::Pig);
    // Called straight on the player, with no control and no jump, so nothing but these calls
    // changes the gravity.
    f.player->StartSmash();
    f.player->StopSmash();
    EXPECT_FALSE(f.player->SMASH.smashing);
    EXPECT_EQ(f.Body().GravityScale(), 2.0f);
    // The faster fall comes from the gravity scale alone; the mass stays as it was.
    EXPECT_EQ(f.Body().Mass(), 1.0f);
    f.player->ResetGliding();
    EXPECT_EQ(f.Body().GravityScale(), 1.0f);
    // The destroyer switches on and off by itself too.
    f.player->DisableDestroyer();
    EXPECT_FALSE(f.player->SMASH.smashCollider->IsActiveAndEnabled());
    // Off first and then on, so both switches are seen to work whatever state StopSmash left the
    // collider in.
    f.player->EnableDestroyer();
    EXPECT_TRUE(f.player->SMASH.smashCollider->IsActiveAndEnabled());
}

TEST(AbilityControl, ShowsNothingForARunnerWithoutAnAbilityNorOutsideARun) {
    AbilityScene s(Kind::Chicken);
    EXPECT_FALSE(s.smash->ActiveSelf());
    EXPECT_FALSE(s.bark->ActiveSelf());
    s.TapKey(engine::Key::Shift);
    // The bare word matches the log lines of both abilities, "DOG: Activated Bark" and "PIG:
    // Activated Smash".
    EXPECT_FALSE(s.f.log.Contains("Activated"));

    // A second scene with its own log, so nothing from the chicken's run can match below.
    AbilityScene dog(Kind::Kobi);
    dog.f.player->Death();
    dog.f.RunFor(kFrame);
    EXPECT_FALSE(dog.bark->ActiveSelf()) << "the control leaves with the run";
    // Down does start a bark during a run, as the AbilityEffects tests show, so the silence here
    // comes from the run being over.
    dog.TapKey(engine::Key::Down);
    EXPECT_FALSE(dog.f.log.Contains("DOG: Activated Bark"));
}

// Jumps, then taps again at the top of the jump; returns the vertical speed right after the tap.
float TapInTheAir(AbilityScene& s) {
    // Press and release both arrive before the frame runs, so the jump has to react to the press
    // itself and not to a pointer still held down.
    s.f.scene.input().PointerDown({640.0f, 600.0f});
    s.f.scene.input().PointerUp();
    s.f.RunFor(kFrame);
    return s.f.Body().Velocity().y;
}

TEST(DoubleJump, AFreshPressInTheAirJumpsOnceMoreUntilTheRunnerLands) {
    AbilityScene s(Kind::Dino);
    s.JumpUp();
    // With the 0.12 s in JumpUp this brings the runner near the top, where its own upward speed is
    // small and a new jump stands out.
    s.f.RunFor(0.2f);
    // The jump from the ground has already played the sound, so the checks compare with this count
    // and not with zero.
    const int jumps = s.f.Played("Jump Sound");
    EXPECT_GT(TapInTheAir(s), 1.5f) << "the air jump starts level with doubleJumpSpeed";
    EXPECT_EQ(s.f.Played("Jump Sound"), jumps + 1);
    // The flag means that the air jump has been used: true after it, false again once the runner
    // has landed.
    EXPECT_TRUE(s.P().DOUBLEJUMP.doubleJump);
    s.f.RunFor(0.15f);
    TapInTheAir(s);
    EXPECT_EQ(s.f.Played("Jump Sound"), jumps + 1) << "one air jump per time in the air";
    ASSERT_TRUE(s.f.RunUntil(2.0f, [&] { return s.P().grounded; }));
    s.f.RunFor(0.3f);
    EXPECT_FALSE(s.P().DOUBLEJUMP.doubleJump) << "landing gives the air jump back";
}

TEST(DoubleJump, ARunnerWithoutItDoesNotJumpInTheAir) {
    AbilityScene s(Kind::Kobi);
    s.JumpUp();
    s.f.RunFor(0.2f);
    const int jumps = s.f.Played("Jump Sound");
    // The limit lies well below the 1.5 that an air jump exceeds, so what is left of the first
    // jump's rise cannot pass for a second one.
    EXPECT_LT(TapInTheAir(s), 1.0f);
    EXPECT_EQ(s.f.Played("Jump Sound"), jumps);
}

}  // namespace
}  // namespace runner_test
