/*
 * Drives a Scene by hand with chosen frame times to check coroutines, delayed calls and the
 * fixed-step loop. Counter supplies the coroutines, and its fields are what most of these tests
 * read back. RunFor turns a length in seconds into Tick calls. After its first wait a coroutine
 * moves on only when the scene ticks, so an expectation depends on how many frames ran before it
 * and at which time scale.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A component whose sequence counts once per scaled second, like a time score.
struct Counter : Component {
    int ticks = 0;
    bool finished = false;
    // Adds one tick after each wait and sets finished after the last one, in the same resume as
    // the final tick.
    Coroutine CountSeconds(int n) {
        for (int i = 0; i < n; ++i) {
            co_await WaitForSeconds(1.0f);
            ++ticks;
        }
        finished = true;
    }
    Coroutine CountFrames() {
        ++ticks;
        co_await NextFrame();
        ++ticks;
    }
};

void RunFor(Scene& scene, float seconds) {
    // The cast cuts off the fraction, so 0.5 is added first to round to the nearest frame: 0.98 s
    // is 58.8 frames and gives 59, 0.04 s is 2.4 and gives 2.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
}

}  // namespace

TEST(Sequence, WaitsScaledTimeAndFreezesAtTimeScaleZero) {
    Scene scene;
    Counter& c = scene.CreateObject("c").AddComponent<Counter>();
    c.StartCoroutine(c.CountSeconds(3));
    // 59 frames make about 0.983 s, just short of the first wait.
    RunFor(scene, 0.98f);
    EXPECT_EQ(c.ticks, 0);
    // Frame 61 is at about 1.017 s. The spare frame keeps float rounding at exactly 1 s from
    // deciding the result.
    RunFor(scene, 0.04f);
    EXPECT_EQ(c.ticks, 1);
    scene.time().SetTimeScale(0.0f);
    RunFor(scene, 10.0f);
    EXPECT_EQ(c.ticks, 1);
    scene.time().SetTimeScale(1.0f);
    // 61 + 120 scaled frames make about 3.02 s, enough for the third tick. The frozen 600 frames
    // add nothing.
    RunFor(scene, 2.0f);
    EXPECT_EQ(c.ticks, 3);
    EXPECT_TRUE(c.finished);
    EXPECT_EQ(scene.scheduler().RunningCount(), 0);
}

TEST(Sequence, RunsAtOnceUpToItsFirstWaitAndNextFrameWaitsOneFrame) {
    Scene scene;
    Counter& c = scene.CreateObject("c").AddComponent<Counter>();
    c.StartCoroutine(c.CountFrames());
    // No frame has run yet, so this tick comes from inside StartCoroutine.
    EXPECT_EQ(c.ticks, 1);
    scene.Tick(kFrame);
    EXPECT_EQ(c.ticks, 2);
}

TEST(Sequence, EndsWithItsOwnerAndStopsWhenAskedOrDeactivated) {
    Scene scene;
    GameObject& o = scene.CreateObject("o");
    Counter& c = o.AddComponent<Counter>();
    c.StartCoroutine(c.CountSeconds(100));
    GameObject& o2 = scene.CreateObject("o2");
    Counter& c2 = o2.AddComponent<Counter>();
    const CoroutineId id = c2.StartCoroutine(c2.CountSeconds(100));
    GameObject& o3 = scene.CreateObject("o3");
    Counter& c3 = o3.AddComponent<Counter>();
    c3.StartCoroutine(c3.CountSeconds(100));
    EXPECT_EQ(scene.scheduler().RunningCount(), 3);

    // Three ways to end a coroutine, one for each object. After this c belongs to a destroyed
    // object, so only c2 and c3 are read.
    scene.Destroy(o);
    c2.StopCoroutine(id);
    o3.SetActive(false);
    // A coroutine that was still running would tick during these two seconds.
    RunFor(scene, 2.0f);
    EXPECT_EQ(c2.ticks, 0);
    EXPECT_EQ(c3.ticks, 0);
    EXPECT_EQ(scene.scheduler().RunningCount(), 0);
}

TEST(Sequence, DelayedAndRepeatedCallsRunOnScaledTime) {
    Scene scene;
    Counter& c = scene.CreateObject("c").AddComponent<Counter>();
    int once = 0, repeated = 0;
    c.Invoke("Once", 0.5f, [&] { ++once; });
    c.InvokeRepeating("Tick", 1.0f, 0.25f, [&] { ++repeated; });
    EXPECT_TRUE(c.IsInvoking("Once"));
    EXPECT_TRUE(c.IsInvoking());
    // 0.6 s lies after the single call at 0.5 and before the first repeat at 1.0.
    RunFor(scene, 0.6f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(c.IsInvoking("Once"));
    scene.time().SetTimeScale(0.0f);
    RunFor(scene, 5.0f);
    EXPECT_EQ(repeated, 0);
    scene.time().SetTimeScale(1.0f);
    RunFor(scene, 1.0f);  // scaled time is now 1.6 s: calls at 1.0, 1.25 and 1.5
    EXPECT_EQ(repeated, 3);
    c.CancelInvoke("Tick");
    RunFor(scene, 1.0f);
    EXPECT_EQ(repeated, 3);
    EXPECT_FALSE(c.IsInvoking());
}

TEST(FrameLoop, RunsFiftyPhysicsStepsPerScaledSecond) {
    Scene scene;
    struct Stepper : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    Stepper& s = scene.CreateObject("s").AddComponent<Stepper>();
    RunFor(scene, 10.0f);
    // 600 frames give 500 steps, which is one step per 0.02 s, so some frames run no step at all.
    EXPECT_EQ(s.steps, 500);
    scene.time().SetTimeScale(0.0f);
    RunFor(scene, 1.0f);
    EXPECT_EQ(s.steps, 500);
}

TEST(FrameLoop, AQuickTapBetweenStepsCountsAsHeldForTheNextStep) {
    Scene scene;
    struct Reader : Component {
        std::vector<bool> seen;
        void FixedUpdate() override { seen.push_back(scene().input().PointerHeld()); }
    };
    Reader& r = scene.CreateObject("r").AddComponent<Reader>();
    scene.Tick(0.02f);
    // Press and release both come before the next step, so the pointer is already up when
    // FixedUpdate reads it. The tap must still show for one step, and only one.
    scene.input().PointerDown({1, 1});
    scene.input().PointerUp();
    scene.Tick(0.02f);
    scene.Tick(0.02f);
    EXPECT_EQ(r.seen, (std::vector<bool>{false, true, false}));
}
