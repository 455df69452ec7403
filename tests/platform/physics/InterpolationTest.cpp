// Drawing between physics steps: a body moving at a steady speed is drawn moving by an even step on
// every frame at any screen rate, while logic still reads the stepped position; a teleport is drawn
// at once, without a smear back towards where the body was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PhysicsTestKit.h"

using namespace physics_test;

namespace {

constexpr float kSpeed = 1.5f;

// A weightless body sliding right at kSpeed, with a child (as the camera hangs under the runner).
struct Slider {
    Scene scene;
    GameObject& object = DynamicBox(scene, "slider", {0.0f, 0.0f}, {0.2f, 0.2f});
    Rigidbody2D& body = *object.GetComponent<Rigidbody2D>();
    GameObject& child = scene.CreateObject("child", &object, {1.0f, 0.5f, 0.0f});

    explicit Slider(bool interpolate = true) {
        body.interpolate = interpolate;
        body.SetGravityScale(0.0f);
        body.SetVelocity({kSpeed, 0.0f});
    }
    float DrawnX() const { return object.RenderPosition().x; }
};

// The drawn x of every frame over `frames` frames of 1/rate seconds.
std::vector<float> DrawnSteps(Slider& slider, int rate, int frames) {
    std::vector<float> steps;
    float last = slider.DrawnX();
    for (int i = 0; i < frames; ++i) {
        slider.scene.Tick(1.0f / static_cast<float>(rate));
        steps.push_back(slider.DrawnX() - last);
        last = slider.DrawnX();
    }
    return steps;
}

// Sets the object's position from inside the frame's Update, as game code does.
struct MoveInUpdate : Component {
    Vec3 to;
    bool armed = false;
    void Update() override {
        if (!armed) return;
        armed = false;
        gameObject().SetPosition(to);
    }
};

}  // namespace

TEST(Interpolation, ASteadyBodyIsDrawnMovingEvenlyOnEveryFrameAtEveryScreenRate) {
    for (int rate : {60, 75, 120, 144}) {
        SCOPED_TRACE(rate);
        Slider slider;
        RunFor(slider.scene, 0.2f);
        const std::vector<float> steps = DrawnSteps(slider, rate, 300);
        float mean = 0.0f;
        for (float step : steps) mean += step / static_cast<float>(steps.size());
        EXPECT_NEAR(mean, kSpeed / static_cast<float>(rate), 1e-4f);
        for (float step : steps) EXPECT_NEAR(step, mean, mean * 0.1f);
        // Logic reads the stepped position; only drawing is in between.
        EXPECT_EQ(slider.object.Position().x, slider.body.Position().x);
        // The child is drawn with its parent.
        EXPECT_FLOAT_EQ(slider.child.RenderPosition().x, slider.DrawnX() + 1.0f);
        EXPECT_FLOAT_EQ(slider.child.RenderPosition().y, slider.object.RenderPosition().y + 0.5f);
    }
}

TEST(Interpolation, WithoutItA60HzScreenShowsEverySixthFrameStill) {
    Slider slider(false);
    RunFor(slider.scene, 0.2f);
    const std::vector<float> steps = DrawnSteps(slider, 60, 60);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 0.0f), 10);
}

TEST(Interpolation, ATeleportIsDrawnAtOnceWithoutASmear) {
    Slider slider;
    auto& mover = slider.object.AddComponent<MoveInUpdate>();
    RunFor(slider.scene, 0.3f);
    // By the body (between frames) and by the object (inside a frame's Update).
    slider.body.SetPosition({5.0f, 1.0f});
    slider.scene.Tick(kFrame);
    EXPECT_GE(slider.DrawnX(), 5.0f);
    EXPECT_LE(slider.DrawnX(), 5.0f + kSpeed * Time::kFixedDeltaTime);
    EXPECT_FLOAT_EQ(slider.object.RenderPosition().y, 1.0f);

    mover.to = {-3.0f, 2.0f, 0.0f};
    mover.armed = true;
    slider.scene.Tick(kFrame);
    EXPECT_EQ(slider.object.RenderPosition(), slider.object.Position());
    // Drawing lags logic by up to a step; after the jump it takes up that lag again over one step,
    // then moves evenly.
    const std::vector<float> steps = DrawnSteps(slider, 60, 30);
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_GE(steps[i], 0.0f) << i;
        if (i >= 2) {
            EXPECT_NEAR(steps[i], kSpeed / 60.0f, kSpeed / 600.0f) << i;
        }
    }
}
