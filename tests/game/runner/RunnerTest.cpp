// The runner: ability set-up, running, jumping while held, the UI guard, standing still, the fall
// after death and the level-test summary.

#include <gtest/gtest.h>

#include <algorithm>

#include "RunnerFixture.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UIFactory.h"

namespace runner_test {
namespace {

using Kind = game::Player::MyCharacter;

// One kind with the flags its set-up should leave. Gliding has no column, since the test expects
// it off for every kind.
struct AbilityCase {
    Kind kind;
    bool bark;
    bool smash;
    bool doubleJump;
};

class AbilitySetUp : public ::testing::TestWithParam<AbilityCase> {};

// The fixture's constructor has already run the first frame, so set-up is over and the flags can
// be read at once.
TEST_P(AbilitySetUp, SwitchesOnOnlyTheKindsAbilities) {
    const AbilityCase c = GetParam();
    RunnerFixture f(c.kind);
    EXPECT_EQ(f.player->AnimalChosen(), c.kind);
    EXPECT_EQ(f.player->BARK.canBark, c.bark);
    EXPECT_EQ(f.player->SMASH.canSmash, c.smash);
    EXPECT_EQ(f.player->DOUBLEJUMP.canDoubleJump, c.doubleJump);
    EXPECT_FALSE(f.player->FLIGHT.canGlide);
    // Set-up also registers the runner as the active animal and leaves it standing.
    EXPECT_EQ(f.animals->activeAnimal.Get(), f.runner);
    EXPECT_FALSE(f.player->moving);
}

// Chicken and NoAbility expect the same empty set; Dino is the one row with two abilities.
INSTANTIATE_TEST_SUITE_P(EveryKind, AbilitySetUp,
                         ::testing::Values(AbilityCase{Kind::Chicken, false, false, false},
                                           AbilityCase{Kind::NoAbility, false, false, false},
                                           AbilityCase{Kind::Pig, false, true, false},
                                           AbilityCase{Kind::Kobi, true, false, false},
                                           AbilityCase{Kind::Kora, true, false, false},
                                           AbilityCase{Kind::Dino, true, false, true}));

TEST(Runner, RunsAtItsSpeedOnceTheRunStartsAndStandsOnTheGround) {
    RunnerFixture f;
    f.RunFor(0.5f);
    // Taken after half a second on the start screen, so it serves both as proof of standing still
    // and as the origin for the distance below.
    const float before = f.runner->Position().x;
    EXPECT_TRUE(f.player->IsGrounded());
    EXPECT_NEAR(before, 0.5f, 0.01f) << "the start screen leaves the runner where it stands";

    f.StartRun();
    f.RunFor(2.0f);
    EXPECT_NEAR(f.Body().Velocity().x, f.player->speed, 1e-3f);
    // StartRun runs a frame of its own, so up to 121 frames of running are compared with 120
    // frames' worth of speed. The 0.1 slack takes in that extra frame.
    EXPECT_NEAR(f.runner->Position().x - before, 2.0f * f.player->speed, 0.1f);
    EXPECT_TRUE(f.player->IsGrounded());
    EXPECT_FALSE(f.player->IsFalling());
    EXPECT_EQ(f.Played("Jump Sound"), 0);
}

TEST(Runner, HoldingThePointerHopsOnEveryLandingAboutThreeCellsHigh) {
    RunnerFixture f;
    f.StartRun();
    // The runner's own resting height, not the top of the ground, so the rise below measures only
    // the jump.
    const float groundY = f.runner->Position().y;
    f.scene.input().PointerDown({640.0f, 360.0f});
    float highest = groundY;
    int landings = 0;
    bool wasGrounded = true;
    for (int i = 0; i < 180; ++i) {
        f.RunFor(kFrame);
        highest = std::max(highest, f.runner->Position().y);
        const bool grounded = f.player->grounded;
        // Counts changes from airborne to grounded, so a runner that stays on the ground for
        // several frames adds one landing, not several.
        if (grounded && !wasGrounded) ++landings;
        wasGrounded = grounded;
    }
    // Three seconds of holding: a jump lasts about 0.63 s, so four or five hops.
    EXPECT_GE(f.Played("Jump Sound"), 4);
    // The limit is lower than the one for jumps because the last hop may still be in the air when
    // the 180 frames end.
    EXPECT_GE(landings, 3);
    const float rise = highest - groundY;
    EXPECT_GT(rise, 0.40f);
    EXPECT_LT(rise, 0.60f);
    // A hop loses no more than a step of running: the runner keeps close to its speed.
    EXPECT_GT(f.runner->Position().x, 0.5f + 3.0f * f.player->speed * 0.9f);
}

// Press and release both come before the next frame, so no frame sees the pointer held and the
// jump has to come from the press itself. The 0.2 s afterwards is shorter than a hop, which is why
// exactly one sound is expected.
TEST(Runner, ATapBetweenTwoPhysicsStepsStillJumps) {
    RunnerFixture f;
    f.StartRun();
    f.RunFor(0.3f);
    f.scene.input().PointerDown({640.0f, 360.0f});
    f.scene.input().PointerUp();
    f.RunFor(0.2f);
    EXPECT_EQ(f.Played("Jump Sound"), 1);
}

// A run with a real button on screen. The panel around the button fills the canvas, so a press
// beside the button also shows that a plain panel does not block jumping.
class RunnerOverButton : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& canvas = engine::UIFactory::MakeCanvas(f.scene, "HUD");
        engine::GameObject& panel = engine::UIFactory::MakePanel(canvas, "canvasBottom", engine::UILayout::Fill());
        engine::UIFactory::MakeButton(panel, "pauseButton", engine::UILayout::Centered({200.0f, 100.0f}), "Pause",
                                      [this] { ++clicks; });
        f.StartRun();
    }

    RunnerFixture f;
    int clicks = 0;
    const engine::Vec2 onButton{640.0f, 360.0f};
    const engine::Vec2 besideButton{100.0f, 600.0f};
};

TEST_F(RunnerOverButton, HoldingAPressThatStartedOnAButtonNeverJumps) {
    f.scene.input().PointerDown(onButton);
    // One second is longer than a whole hop, leaving ample time for a held press to cause a wrong
    // jump.
    f.RunFor(1.0f);
    f.scene.input().PointerUp();
    // The release needs a frame to be handled before the click is counted.
    f.RunFor(kFrame);
    EXPECT_EQ(f.Played("Jump Sound"), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RunnerOverButton, AQuickTapOnAButtonNeverJumps) {
    // Pressed and released between two frames, whether or not a physics step falls in between.
    for (int i = 0; i < 6; ++i) {
        f.scene.input().PointerDown(onButton);
        f.scene.input().PointerUp();
        f.RunFor(kFrame);
        // The pause lets a late, wrong jump sound before the next tap.
        f.RunFor(0.5f);
    }
    EXPECT_EQ(f.Played("Jump Sound"), 0);
    EXPECT_EQ(clicks, 6);
}

// The counterpart of the two tests above: in the same scene, only the place of the press differs,
// so their silence cannot come from jumping being impossible here.
TEST_F(RunnerOverButton, APressBesideTheButtonJumps) {
    f.scene.input().PointerDown(besideButton);
    f.RunFor(0.1f);
    EXPECT_EQ(f.Played("Jump Sound"), 1);
    EXPECT_EQ(clicks, 0);
}

// A tap in the air some frames before touchdown: kept for 0.12 s, so it jumps on landing when it
// came 0.1 s early and not when it came 0.2 s early; a tap on a button never jumps.
struct EarlyTapCase {
    // Counted at 60 frames a second: 6 frames are 0.1 s and 12 are 0.2 s.
    int framesEarly;
    bool onButton;
    bool jumpsOnLanding;
};

// The helpers are static and take a fixture because the test compares two separate runs, one with
// the second tap and one without.
class EarlyTap : public ::testing::TestWithParam<EarlyTapCase> {
protected:
    static constexpr engine::Vec2 kOnButton{640.0f, 360.0f};
    static constexpr engine::Vec2 kBesideButton{100.0f, 600.0f};

    // Taps once on the ground (beside the button), taps again at frame tapAgainAt, and runs frame by
    // frame until the runner lands; returns how many frames that took (0 when it never landed).
    static int FramesToLanding(RunnerFixture& f, int tapAgainAt, engine::Vec2 where) {
        Tap(f, kBesideButton);
        bool airborne = false;
        for (int frame = 1; frame < 120; ++frame) {
            // The tap goes in before the frame is stepped. With a landing at frame 40 and a tap 6
            // frames early, it is sent just before frame 34. Frames count from 1, so -1 means no
            // second tap.
            if (frame == tapAgainAt) Tap(f, where);
            f.RunFor(kFrame);
            if (!f.player->grounded) airborne = true;
            // The runner may still be grounded just after the first tap, so a grounded frame
            // counts as a landing only once it has been seen in the air.
            if (airborne && f.player->grounded) return frame;
        }
        return 0;
    }

    static void Tap(RunnerFixture& f, engine::Vec2 where) {
        f.scene.input().PointerDown(where);
        f.scene.input().PointerUp();
    }

    static void AddButton(RunnerFixture& f) {
        engine::GameObject& canvas = engine::UIFactory::MakeCanvas(f.scene, "HUD");
        engine::GameObject& panel = engine::UIFactory::MakePanel(canvas, "canvasBottom", engine::UILayout::Fill());
        engine::UIFactory::MakeButton(panel, "pauseButton", engine::UILayout::Centered({200.0f, 100.0f}), "Pause",
                                      [] {});
    }
};

TEST_P(EarlyTap, JumpsOnLandingOnlyWithinTheBuffer) {
    const EarlyTapCase c = GetParam();
    // The same run without the second tap shows when the runner touches down.
    RunnerFixture reference;
    AddButton(reference);
    reference.StartRun();
    reference.RunFor(0.3f);
    const int landing = FramesToLanding(reference, -1, {});
    // Also rules out the 0 that means no landing, and keeps the second tap late enough: with a
    // landing at frame 21, the earliest tap, 12 frames before, comes at frame 9.
    ASSERT_GT(landing, 20) << "the first jump lands";

    RunnerFixture f;
    AddButton(f);
    f.StartRun();
    f.RunFor(0.3f);
    const engine::Vec2 where = c.onButton ? kOnButton : kBesideButton;
    // Both runs take the same steps, so an equal landing frame shows that the second tap did not
    // alter the flight. The default Chicken has no double jump that could interfere.
    ASSERT_EQ(FramesToLanding(f, landing - c.framesEarly, where), landing) << "the tap in the air changed nothing";
    // Six frames are enough for a kept tap to start a jump, yet far shorter than a hop, so a
    // runner that jumped is still in the air when checked.
    f.RunFor(0.1f);
    EXPECT_EQ(f.Played("Jump Sound"), c.jumpsOnLanding ? 2 : 1);
    EXPECT_EQ(!f.player->grounded, c.jumpsOnLanding);
}

// A 0.12 s buffer is 7.2 frames, so 6 falls inside and 12 outside. The last row repeats the timing
// of the first and changes only the place, so the button alone explains its missing jump.
INSTANTIATE_TEST_SUITE_P(Frames, EarlyTap,
                         ::testing::Values(EarlyTapCase{6, false, true},    // 0.1 s early
                                           EarlyTapCase{1, false, true},    // just before
                                           EarlyTapCase{12, false, false},  // 0.2 s early
                                           EarlyTapCase{6, true, false}));  // on a button

TEST(Runner, StopMovementHoldsItStillEvenWhileThePointerIsHeld) {
    RunnerFixture f;
    f.StartRun();
    f.RunFor(0.5f);
    f.player->StopMovement();
    // One frame lets the stop take effect before the reference position is read.
    f.RunFor(kFrame);
    const engine::Vec3 stopped = f.runner->Position();
    f.scene.input().PointerDown({640.0f, 360.0f});
    f.RunFor(1.0f);
    EXPECT_NEAR(f.runner->Position().x, stopped.x, 1e-3f);
    EXPECT_NEAR(f.runner->Position().y, stopped.y, 1e-3f);
    EXPECT_EQ(f.Played("Jump Sound"), 0);

    f.player->ResumeMovement();
    // The pointer is still down from before, so the jump comes without a new press. Half a second
    // is less than one hop, which keeps the count at one.
    f.RunFor(0.5f);
    EXPECT_GT(f.runner->Position().x, stopped.x + 0.3f);
    EXPECT_EQ(f.Played("Jump Sound"), 1);
}

TEST(Runner, AfterDeathItFallsStraightDownWithItsXFrozen) {
    RunnerFixture f(Kind::Chicken, false);
    // The ground ends at x = 2, and the runner starts at 0.5 and runs off the edge.
    f.AddGround(-5.0f, 2.0f);
    f.Begin();
    f.StartRun();
    // Death must come in mid-air beyond the edge, or there would be nothing to fall through. If
    // that never happens within 3 s, the test stops here.
    ASSERT_TRUE(f.RunUntil(3.0f, [&] { return f.runner->Position().x > 2.1f && !f.player->grounded; }));
    f.player->Death();
    EXPECT_TRUE(f.gm->IsGameOver());
    // The position is read one frame after death, so the x check starts from the frozen state.
    f.RunFor(kFrame);
    const engine::Vec3 atDeath = f.runner->Position();
    // Holding the pointer through the fall shows that a dead runner ignores input.
    f.scene.input().PointerDown({640.0f, 360.0f});
    f.RunFor(0.5f);
    EXPECT_NEAR(f.runner->Position().x, atDeath.x, 1e-3f);
    EXPECT_LT(f.runner->Position().y, atDeath.y - 0.5f);
    EXPECT_TRUE(f.player->IsFalling());
    EXPECT_EQ(f.Played("Jump Sound"), 0);
}

TEST(Runner, EndingALevelTestWritesTheCoinSentence) {
    RunnerFixture f;
    f.lvl->testingLevel = true;
    f.StartRun();
    // Set before Death, which writes the sentence within the call: no frame is run before the text
    // is checked.
    f.end->roundTotalCoinsCollected = 37;
    f.player->Death();
    EXPECT_EQ(f.end->roundTotalCoinsNumber->text, "You earned a total of 37 coins!");
    EXPECT_FALSE(f.lvl->testingLevel);
    EXPECT_EQ(f.gm->alltimeDeaths, 0) << "a level test is not scored";
}

// Two scenes live at once, and the first is asked again after the second, so a lookup that
// remembered just the latest scene's runner would fail.
TEST(Runner, MyInstanceBelongsToItsOwnScene) {
    RunnerFixture first;
    RunnerFixture second;
    EXPECT_EQ(game::Player::MyInstance(first.scene), first.player);
    EXPECT_EQ(game::Player::MyInstance(second.scene), second.player);
    EXPECT_EQ(game::Player::MyInstance(first.scene), first.player);

    // A replaced runner is found again.
    first.scene.Destroy(*first.runner);
    // A frame passes between the destruction and the new clone. The fixture's runner and player
    // pointers still refer to the old runner, so they must not be used from here on.
    first.RunFor(kFrame);
    engine::GameObject& next =
        first.scene.Instantiate(first.runnerTemplate, first.startMarker->Position(), first.gm->playerParent.Get());
    EXPECT_EQ(game::Player::MyInstance(first.scene), next.GetComponent<game::Player>());
}

}  // namespace
}  // namespace runner_test
