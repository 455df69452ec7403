#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestKit.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"

using namespace physics_test;

namespace {

constexpr float kRunSpeed = 1.6f;

// Sets the run speed every step and keeps the vertical speed, the way the game's runner does.
struct RunnerDrive : Component {
    void FixedUpdate() override {
        Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>();
        body->SetVelocity({kRunSpeed, body->Velocity().y});
    }
};

struct SlideCase {
    const char* label;
    std::function<void(Tilemap&)> buildFloor;
    std::function<void(GameObject&)> addShape;
    float halfHeight;
};

class SlideAlongTiles : public ::testing::TestWithParam<SlideCase> {};

}  // namespace

TEST_P(SlideAlongTiles, RunnerKeepsItsSpeedAndHeightAcrossEverySeam) {
    const SlideCase& c = GetParam();
    Scene scene;
    GameObject& ground = scene.CreateObject("ground");
    Tilemap& map = ground.AddComponent<Tilemap>();
    c.buildFloor(map);
    ground.AddComponent<TilemapCollider2D>();

    GameObject& runner = scene.CreateObject("runner", nullptr, {0.3f, 0.16f + c.halfHeight + 0.01f, 0.0f});
    Rigidbody2D& body = runner.AddComponent<Rigidbody2D>();
    body.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    c.addShape(runner);
    // Settle on the floor first.
    RunFor(scene, 0.3f);
    runner.AddComponent<RunnerDrive>();
    RunFor(scene, 0.2f);  // up to speed

    const float restY = runner.Position().y;
    EXPECT_NEAR(restY, 0.16f + c.halfHeight, 0.015f);
    const StepCounter& clock = runner.AddComponent<StepCounter>();
    Vec2 last = runner.Position().XY();
    int lastStep = clock.steps;
    int seamsCrossed = 0;
    // Frames of 1/60 s run zero or one step of 0.02 s; measure over each step. A runner caught on a
    // seam stops moving and fails the speed check instead of running out the frames.
    for (int frame = 0; frame < 400 && last.x < 7.5f; ++frame) {
        scene.Tick(kFrame);
        if (clock.steps == lastStep) continue;
        const Vec2 now = runner.Position().XY();
        const float speed = (now.x - last.x) / (Time::kFixedDeltaTime * static_cast<float>(clock.steps - lastStep));
        ASSERT_NEAR(speed, kRunSpeed, kRunSpeed * 0.01f) << "at x = " << now.x;
        ASSERT_NEAR(now.y, restY, 0.001f) << "at x = " << now.x;
        ASSERT_NEAR(body.Velocity().y, 0.0f, 0.05f) << "at x = " << now.x;
        seamsCrossed += static_cast<int>(std::floor(now.x / 0.16f)) - static_cast<int>(std::floor(last.x / 0.16f));
        last = now;
        lastStep = clock.steps;
    }
    EXPECT_GE(seamsCrossed, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Floors, SlideAlongTiles,
    ::testing::Values(SlideCase{"CapsuleOnRow",
                                [](Tilemap& m) {
                                    m.FillRange({{0, 0}, {49, 0}}, 1);
                                },
                                [](GameObject& o) {
                                    o.AddComponent<CapsuleCollider2D>(Vec2{0.2f, 0.3f}).SetMaterial({0.0f, 0.0f});
                                },
                                0.15f},
                      SlideCase{"CapsuleOnUnevenUnderside",
                                [](Tilemap& m) {
                                    m.FillRange({{0, 0}, {49, 0}}, 1);
                                    for (int x = 0; x < 50; x += 3) m.FillRange({{x, -2}, {x, -1}}, 2);
                                },
                                [](GameObject& o) {
                                    o.AddComponent<CapsuleCollider2D>(Vec2{0.2f, 0.3f}).SetMaterial({0.0f, 0.0f});
                                },
                                0.15f},
                      // A flat-bottomed box is what catches on the seams of separate per-cell shapes.
                      SlideCase{"BoxOnRowOfMixedTiles",
                                [](Tilemap& m) {
                                    for (int x = 0; x < 50; ++x) m.SetTile({x, 0}, 1 + x % 3);
                                },
                                [](GameObject& o) {
                                    o.AddComponent<BoxCollider2D>(Vec2{0.2f, 0.3f}).SetMaterial({0.0f, 0.0f});
                                },
                                0.16f}),
    [](const auto& info) { return std::string(info.param.label); });

// A runner's ground probe reaches a thirteenth of a cell (0.012) below its collider: a box resting on
// tiles must sit closer than that, and a ray down from its centre must find the ground within reach.
TEST(RestingContact, ABoxRestsOnTilesWithinTheGroundProbe) {
    Scene scene;
    auto& physics = scene.System<PhysicsWorld>();
    const int ground = physics.DefineLayer("Ground");
    GameObject& floor = scene.CreateObject("Floor");
    floor.layer = ground;
    auto& map = floor.AddComponent<Tilemap>();
    for (int x = -5; x < 20; ++x) map.SetTile({x, 0}, 1);
    floor.AddComponent<TilemapCollider2D>();
    GameObject& body = scene.CreateObject("Box", nullptr, {0.5f, 0.5f, 0.0f});
    body.AddComponent<Rigidbody2D>().SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    auto& box = body.AddComponent<BoxCollider2D>(Vec2{0.24f, 0.3f});
    RunFor(scene, 1.5f);
    const Rect b = box.Bounds();
    EXPECT_NEAR(b.h, 0.3f, 1e-4f);
    EXPECT_LT(b.y - 0.16f, 0.012f);
    EXPECT_GT(b.y - 0.16f, -0.006f);
    const auto hit = physics.Raycast(b.Center(), {0.0f, -1.0f}, b.h * 0.5f + 0.012f, 1 << ground);
    EXPECT_TRUE(hit);
}
