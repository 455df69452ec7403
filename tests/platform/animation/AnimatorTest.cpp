/*
 * Drives an Animator on a scene object through fixed frames and checks which state it is in, when
 * its callbacks run and what it hands to sprite setters and look targets. The tests add states and
 * transitions first, then let the scene advance; a flag or trigger set between frames is acted on
 * by a later tick, while Play takes effect at once. Most expectations rest on frame counts, and
 * the tick that enters the default state already counts as one frame of time. The fixture builds a
 * fresh scene, object and animator for each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Member order matters: the object is created in the scene and the animator on the object, so each
// initializer needs the member above it.
struct AnimatorTest : ::testing::Test {
    Scene scene;
    GameObject& object = scene.CreateObject("Critter");
    Animator& animator = object.AddComponent<Animator>();

    // Rounds to the nearest whole frame, because a quotient such as 0.4 / kFrame can land just
    // under 24 and a plain cast would drop a frame. So 0.4 s runs 24 frames, and 0.41 s, which is
    // 24.6, runs 25.
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
    }
    /// Records state entries and exits as "+Name" / "-Name".
    std::vector<std::string> journal;
    // The callbacks capture the name by copy, since the list passed in is usually a temporary that
    // is gone by the time a state changes.
    void Watch(const std::vector<std::string>& states) {
        for (const std::string& s : states) {
            animator.OnStateEnter(s, [this, s] { journal.push_back("+" + s); });
            animator.OnStateExit(s, [this, s] { journal.push_back("-" + s); });
        }
    }
};

}  // namespace

TEST_F(AnimatorTest, FlagsMoveBetweenStatesBothWays) {
    animator.AddState("Idle", 1.0f, true);
    animator.AddState("Run", 0.5f, true);
    animator.AddTransition("Idle", "Run").WhenFlag("Running", true);
    animator.AddTransition("Run", "Idle").WhenFlag("Running", false);
    Watch({"Idle", "Run"});

    // No default state was named, so this tick enters Idle, the first one added.
    scene.Tick(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(journal, (std::vector<std::string>{"+Idle"})) << "entering the default state fires enter";
    EXPECT_FALSE(animator.GetBool("Running")) << "unset flags read false";

    animator.SetBool("Running", true);
    scene.Tick(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    // Sixty frames cover two passes of the 0.5 s loop. The flag is still true, so the way out of
    // Run, which wants false, stays closed.
    Run(1.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Run") << "a flag keeps no state of its own once taken";
    animator.SetBool("Running", false);
    scene.Tick(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // The exit of the old state is recorded before the entry of the new one, and looping within
    // Run adds no entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"+Idle", "-Idle", "+Run", "-Run", "+Idle"}));
}

TEST_F(AnimatorTest, TriggersAreConsumedByTheTransitionThatTakesThemAndOtherwiseWait) {
    animator.AddState("Hidden", 0.0f);
    animator.AddState("Enter", 0.3f);
    animator.AddState("Shown", 0.0f);
    animator.AddState("Exit", 0.3f);
    animator.AddTransition("Hidden", "Enter").OnTrigger("SHOW");
    animator.AddTransition("Enter", "Shown").AfterExitTime();
    animator.AddTransition("Shown", "Exit").OnTrigger("END");
    scene.Tick(kFrame);

    // Nothing leaves Hidden on END: the trigger stays set until a transition takes it.
    animator.SetTrigger("END");
    Run(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    EXPECT_TRUE(animator.IsTriggerSet("END"));

    animator.SetTrigger("SHOW");
    scene.Tick(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Enter");
    EXPECT_FALSE(animator.IsTriggerSet("SHOW")) << "consumed";
    // Enter needs 0.3 s, about 18 of these 24 frames. The rest leave room for the step to Shown
    // and the one to Exit, which has no way out and so is where the animator stays.
    Run(0.4f);
    // The waiting END fires as soon as Shown is reached.
    EXPECT_EQ(animator.CurrentStateName(), "Exit");
    EXPECT_FALSE(animator.IsTriggerSet("END"));

    animator.SetTrigger("SHOW");
    animator.ResetTrigger("SHOW");
    EXPECT_FALSE(animator.IsTriggerSet("SHOW"));
}

TEST_F(AnimatorTest, AConditionsAllMustHoldAndOnlyOneTransitionIsTakenPerFrame) {
    animator.AddState("A", 1.0f);
    animator.AddState("B", 1.0f);
    animator.AddState("C", 1.0f);
    // Conditions chained on one transition are joined by "and"; WhenFlag without a second argument
    // wants the flag to be true.
    animator.AddTransition("A", "B").OnTrigger("GO").WhenFlag("Ready");
    animator.AddTransition("B", "C");  // no conditions: leaves B on the next frame
    scene.Tick(kFrame);

    animator.SetTrigger("GO");
    scene.Tick(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "A") << "the flag is missing";
    // GO is not set again, so the failed attempt in the frame before must have left it set for
    // this one to succeed.
    animator.SetBool("Ready", true);
    scene.Tick(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "B");
    // B has an open way out from the moment it is entered. If a tick followed transitions until
    // none applied, the check above would already have found C.
    scene.Tick(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "C");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndDoNotReenterTheirTarget) {
    animator.AddState("Run", 1.0f, true);
    animator.AddState("Dead", 1.0f);
    animator.AddState("Missing", 1.0f);
    animator.AddAnyStateTransition("Dead").WhenFlag("Dead");
    animator.AddAnyStateTransition("Nowhere").OnTrigger("HIT");  // a missing state is never entered
    Watch({"Dead"});
    scene.Tick(kFrame);

    // Both any-state transitions are open in the same frame. HIT leads to a state that was not
    // added, so it must neither block the way to Dead nor use up its trigger in any of the thirty
    // frames.
    animator.SetTrigger("HIT");
    animator.SetBool("Dead", true);
    Run(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Dead");
    EXPECT_EQ(journal, (std::vector<std::string>{"+Dead"})) << "the flag does not restart Dead every frame";
    EXPECT_TRUE(animator.IsTriggerSet("HIT"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheStatesFullLengthScaledBySpeed) {
    animator.AddState("Enter", 0.5f);
    animator.AddState("Shown", 0.0f);
    animator.AddTransition("Enter", "Shown").AfterExitTime();
    scene.Tick(kFrame);
    Run(0.4f);
    EXPECT_EQ(animator.CurrentStateName(), "Enter");
    // The entering tick also advances the state by one frame, so 25 frames have passed: about
    // 0.4167 s of 0.5 s, or 0.833.
    EXPECT_NEAR(animator.NormalizedTime(), (0.4f + kFrame) / 0.5f, 1e-3f);
    // Nine more frames make 34, about 0.567 s, which is past the 0.5 s length.
    Run(0.15f);
    EXPECT_EQ(animator.CurrentStateName(), "Shown");

    animator.Play("Enter");
    // At double speed the 0.5 s state ends after 0.25 s, or 15 frames. The 18 frames run below are
    // enough only because of the speed.
    animator.speed = 2.0f;
    Run(0.3f);
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndAtTheStartOnEntry) {
    int halfway = 0, atStart = 0, once = 0;
    animator.AddState("Loop", 1.0f, true).AddEvent(0.5f, [&] { ++halfway; }).AddEvent(0.0f, [&] { ++atStart; });
    animator.AddState("Once", 1.0f).AddEvent(0.5f, [&] { ++once; });

    scene.Tick(kFrame);
    EXPECT_EQ(atStart, 1);
    // Together with the entering tick this is 157 frames, about 2.617 s: seven frames past the
    // event at 2.5 and well short of 3.0, so rounding cannot change the counts.
    Run(2.6f);
    EXPECT_EQ(halfway, 3);  // at 0.5, 1.5 and 2.5
    EXPECT_EQ(atStart, 3);  // entry, 1.0 and 2.0

    animator.Play("Once");
    Run(3.0f);
    EXPECT_EQ(once, 1) << "a state that does not loop has a single pass";
}

TEST_F(AnimatorTest, AnEventMaySwitchStateAndTheRestOfThePassStops) {
    int late = 0;
    // Both events sit at 0.2 s and fall due in the same frame. The first one leaves Jump from
    // inside its callback, so the second must be dropped although its time has come.
    animator.AddState("Jump", 1.0f).AddEvent(0.2f, [&] { animator.Play("Land"); }).AddEvent(0.2f, [&] { ++late; });
    animator.AddState("Land", 1.0f);
    scene.Tick(kFrame);
    Run(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Land");
    EXPECT_EQ(late, 0);
    // In all 31 frames pass, about 0.517 s. Land's clock starts at zero around 0.2 s, so it reads
    // roughly 0.3; had it carried on from Jump it would exceed 0.5.
    EXPECT_LT(animator.StateTime(), 0.5f);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTimeAndTransitionsUnlessOnUnscaledTime) {
    int ticks = 0;
    animator.AddState("Idle", 0.1f, true).AddEvent(0.05f, [&] { ++ticks; });
    animator.AddState("Paused", 1.0f);
    animator.AddTransition("Idle", "Paused").OnTrigger("PAUSE");
    scene.Tick(kFrame);
    scene.time().SetTimeScale(0.0f);
    // Only the entering tick has passed, about 0.017 s, so the event at 0.05 s is still ahead and
    // must stay there while time is frozen.
    const float frozenAt = animator.StateTime();
    animator.SetTrigger("PAUSE");
    Run(1.0f);
    EXPECT_EQ(animator.StateTime(), frozenAt);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    // PAUSE is still set from the frozen stretch, so a single frame on unscaled time is enough to
    // take it.
    animator.unscaledTime = true;
    scene.Tick(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Paused");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndRestartsTheCurrentOne) {
    animator.AddState("Idle", 1.0f);
    animator.AddState("Hit", 1.0f);
    // Overrides the rule that the first state added is the default, which would be Idle here.
    animator.SetDefaultState("Hit");
    Watch({"Idle", "Hit"});
    // An unknown name returns false and enters nothing: the first entry in the journal is still
    // Hit.
    EXPECT_FALSE(animator.Play("Nope"));
    scene.Tick(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Hit");
    Run(0.5f);
    // Playing the current state is a full restart: exit and enter both run and the time is exactly
    // zero before another tick.
    EXPECT_TRUE(animator.Play("Hit"));
    EXPECT_EQ(animator.StateTime(), 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"+Hit", "-Hit", "+Hit"}));
}

TEST_F(AnimatorTest, SpriteFramesAreHandedToTheSetterAtTheFrameRate) {
    auto sprite = [](const char* name) { return std::make_shared<Sprite>(name, Vec2{1, 1}, [] { return Image(); }); };
    std::vector<std::string> shown;
    animator.SetSpriteSetter([&](const SpritePtr& s) { shown.push_back(s->Name()); });
    animator.AddState("Run", 0.3f, true).WithSprites({sprite("a"), sprite("b"), sprite("c")}, 10.0f);
    animator.AddState("Fall", 1.0f).WithSprites({sprite("f1"), sprite("f2")}, 10.0f);
    scene.Tick(kFrame);
    // With the entering tick this is 26 frames, about 0.433 s. At ten sprites a second the changes
    // fall at 0, 0.1, 0.2, 0.3 and 0.4, and the next one is due at 0.5.
    Run(0.41f);
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "a", "b"})) << "each change once, looping";

    shown.clear();
    animator.Play("Fall");
    // The two sprites last 0.2 s of the 1.0 s state, and the setter is not called again for the
    // rest.
    Run(1.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"f1", "f2"})) << "holds the last frame";
}

namespace {

// A look target that remembers how often, and with what progress, it was shown a look.
struct LookRecorder : Component, LookTarget {
    int shown = 0;
    float lastProgress = -1.0f;
    void ShowLook(const TweenLook&, float t) override {
        ++shown;
        lastProgress = t;
    }
};

}  // namespace

// The animator keeps the list of its object's look targets: one that joins after the looks began
// is shown them from its first frame, and one destroyed is let go.
TEST_F(AnimatorTest, ALookTargetThatJoinsLaterIsShownTheLookAndOneDestroyedIsLetGo) {
    animator.AddState("Pulse", 1.0f, true).WithLook(TweenLook{}.Opacity(0, 1));
    auto& first = object.AddComponent<LookRecorder>();
    Run(0.1f);
    EXPECT_EQ(first.shown, 7) << "entering the state shows its start, then each of the six frames";
    // `first` is read again below, so adding a component must not move the ones already on the
    // object.
    auto& second = object.AddComponent<LookRecorder>();
    scene.Tick(kFrame);
    // One call, not two: a target that joins midway gets the current frame's progress without the
    // extra showing that comes with entering the state.
    EXPECT_EQ(second.shown, 1);
    EXPECT_EQ(second.lastProgress, first.lastProgress);
    // The reads of `first` all come before this call. The six frames that follow bring `second`
    // from 1 to 7.
    scene.Destroy(first);
    Run(0.1f);
    EXPECT_EQ(second.shown, 7);
}
