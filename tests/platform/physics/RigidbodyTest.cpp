#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"

using namespace physics_test;

TEST(Rigidbody, FreezeRotationKeepsATippingBoxUpright) {
    for (bool frozen : {false, true}) {
        Scene scene;
        // A ledge ending at x = 0; the box hangs more than half over it, so it tips over the edge.
        StaticBox(scene, "ledge", {-0.5f, 0.0f}, {1.0f, 0.2f});
        GameObject& box = DynamicBox(scene, "box", {0.06f, 0.25f}, {0.2f, 0.2f});
        Rigidbody2D& body = *box.GetComponent<Rigidbody2D>();
        if (frozen) body.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        float largest = 0.0f;
        for (int i = 0; i < 60; ++i) {
            scene.Tick(kFrame);
            largest = std::max(largest, std::abs(box.rotation));
        }
        if (frozen) {
            EXPECT_EQ(largest, 0.0f);
            EXPECT_EQ(body.Rotation(), 0.0f);
            EXPECT_EQ(body.AngularVelocity(), 0.0f);
        } else {
            EXPECT_GT(largest, 10.0f);  // the control: free, it does tip
        }
    }
}

TEST(Rigidbody, FreezePositionXKeepsXWhileItFalls) {
    Scene scene;
    GameObject& box = DynamicBox(scene, "box", {0.3f, 2.0f}, {0.2f, 0.2f});
    Rigidbody2D& body = *box.GetComponent<Rigidbody2D>();
    body.SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    body.SetVelocity({2.0f, 0.0f});
    body.AddImpulse({1.0f, 0.0f});
    RunFor(scene, 0.5f);
    EXPECT_EQ(box.Position().x, 0.3f);
    EXPECT_EQ(body.Velocity().x, 0.0f);
    EXPECT_LT(box.Position().y, 1.0f);  // free fall for 0.5 s drops about 1.2 units
    EXPECT_LT(body.Velocity().y, -4.0f);

    body.SetConstraints(RigidbodyConstraints2D::FreezeAll);
    const Vec3 held = box.Position();
    body.SetVelocity({1.0f, 1.0f});
    RunFor(scene, 0.3f);
    EXPECT_EQ(box.Position(), held);
}

namespace {

struct MassCase {
    float mass;
    bool colliderFirst;
    bool colliderOnChild;
    bool autoMass;
};

class MassAndAttachment : public ::testing::TestWithParam<MassCase> {};

}  // namespace

TEST_P(MassAndAttachment, BodyWeighsWhatItIsToldWhicheverComesFirst) {
    const MassCase c = GetParam();
    Scene scene;
    StaticBox(scene, "floor", {0.0f, 0.0f}, {2.0f, 0.2f});
    GameObject& root = scene.CreateObject("body", nullptr, {0.0f, 1.0f, 0.0f});
    GameObject& holder = c.colliderOnChild ? scene.CreateObject("part", &root, {0.0f, 0.1f, 0.0f}) : root;
    auto addCollider = [&] { holder.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.4f}).SetDensity(3.0f); };
    if (c.colliderFirst) addCollider();
    Rigidbody2D& body = root.AddComponent<Rigidbody2D>();
    if (!c.colliderFirst) addCollider();
    body.SetUseAutoMass(c.autoMass);
    if (!c.autoMass) body.SetMass(c.mass);
    body.SetGravityScale(0.0f);

    scene.Tick(kFrame);
    scene.Tick(kFrame);
    const float expectedMass = c.autoMass ? 0.5f * 0.4f * 3.0f : c.mass;
    EXPECT_NEAR(body.Mass(), expectedMass, expectedMass * 1e-4f);
    // The mass the simulation uses: an impulse changes the speed by impulse / mass.
    body.AddImpulse({1.0f, 0.0f});
    scene.Tick(kFrame);
    scene.Tick(kFrame);
    EXPECT_NEAR(body.Velocity().x, 1.0f / expectedMass, 1e-3f / expectedMass);

    // The collider is part of the body: with gravity back, it lands on the floor with it.
    body.SetVelocity({});
    body.SetGravityScale(1.0f);
    RunFor(scene, 1.5f);
    const float bottomOffset = c.colliderOnChild ? 0.1f - 0.2f : -0.2f;
    EXPECT_NEAR(root.Position().y + bottomOffset, 0.1f, 0.02f);
    EXPECT_EQ(holder.GetComponent<Collider2D>()->AttachedRigidbody(), &body);
}

INSTANTIATE_TEST_SUITE_P(Orders, MassAndAttachment,
                         ::testing::Values(MassCase{1.0f, false, false, false}, MassCase{2.0f, true, false, false},
                                           MassCase{0.25f, false, true, false}, MassCase{4.0f, true, true, false},
                                           MassCase{0.0f, true, false, true}, MassCase{0.0f, false, true, true}));

TEST(Rigidbody, BodyTypesAndSimulationSwitch) {
    struct Case {
        const char* label;
        RigidbodyType2D type;
        bool simulated;
        Vec2 velocity;
        Vec2 expectedMove;  // after 0.5 s
    };
    const Case cases[] = {
        {"dynamic falls", RigidbodyType2D::Dynamic, true, {0.0f, 0.0f}, {0.0f, -1.23f}},
        {"kinematic ignores gravity", RigidbodyType2D::Kinematic, true, {1.0f, 0.0f}, {0.5f, 0.0f}},
        {"static stays", RigidbodyType2D::Static, true, {1.0f, 0.0f}, {0.0f, 0.0f}},
        {"not simulated stays", RigidbodyType2D::Dynamic, false, {1.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Scene scene;
        GameObject& o = DynamicBox(scene, "o", {0.0f, 5.0f}, {0.2f, 0.2f});
        Rigidbody2D& body = *o.GetComponent<Rigidbody2D>();
        body.SetBodyType(c.type);
        body.SetSimulated(c.simulated);
        body.SetVelocity(c.velocity);
        RunFor(scene, 0.5f);
        EXPECT_NEAR(o.Position().x - 0.0f, c.expectedMove.x, 0.03f);
        EXPECT_NEAR(o.Position().y - 5.0f, c.expectedMove.y, 0.1f);
        EXPECT_EQ(body.IsKinematic(), c.type == RigidbodyType2D::Kinematic);
    }
}

TEST(Rigidbody, MovingTheObjectTeleportsTheBodyAndMovePositionArrivesInOneStep) {
    Scene scene;
    StaticBox(scene, "floor", {0.0f, 0.0f}, {20.0f, 0.2f});
    GameObject& o = scene.CreateObject("runner", nullptr, {0.0f, 0.3f, 0.5f});
    Rigidbody2D& body = o.AddComponent<Rigidbody2D>();
    o.AddComponent<CapsuleCollider2D>(Vec2{0.2f, 0.3f});
    RunFor(scene, 0.5f);
    const float restY = o.Position().y;
    EXPECT_NEAR(restY, 0.1f + 0.15f, 0.01f);
    EXPECT_EQ(o.Position().z, 0.5f);  // depth is the object's own

    // Moved by code: the body carries on from the new place, and falls back to the floor.
    o.SetPosition({3.0f, 1.0f, 0.5f});
    scene.Tick(kFrame);
    scene.Tick(kFrame);
    EXPECT_NEAR(body.Position().x, 3.0f, 1e-4f);
    EXPECT_LT(body.Position().y, 1.0f);
    RunFor(scene, 1.0f);
    EXPECT_NEAR(o.Position().y, restY, 0.005f);

    // A kinematic platform moved by MovePosition gets there in one step and keeps its velocity.
    GameObject& platform = scene.CreateObject("platform", nullptr, {5.0f, 2.0f, 0.0f});
    Rigidbody2D& platformBody = platform.AddComponent<Rigidbody2D>();
    platformBody.SetBodyType(RigidbodyType2D::Kinematic);
    platform.AddComponent<CircleCollider2D>(0.1f);
    platformBody.MovePosition({5.1f, 2.0f});
    RunFor(scene, 0.05f);
    EXPECT_NEAR(platform.Position().x, 5.1f, 1e-4f);
    EXPECT_EQ(platformBody.Velocity(), Vec2{});
}

TEST(Colliders, BoundsMatchTheShapes) {
    Scene scene;
    struct Case {
        const char* label;
        Collider2D* collider;
        Rect expected;
    };
    GameObject& a = scene.CreateObject("box", nullptr, {1.0f, 1.0f, 0.0f});
    BoxCollider2D& box = a.AddComponent<BoxCollider2D>(Vec2{0.4f, 0.2f});
    box.SetOffset({0.1f, 0.0f});
    GameObject& b = scene.CreateObject("circle", nullptr, {-1.0f, 0.0f, 0.0f});
    CircleCollider2D& circle = b.AddComponent<CircleCollider2D>(0.25f);
    GameObject& c = scene.CreateObject("capsule", nullptr, {0.0f, 2.0f, 0.0f});
    c.AddComponent<Rigidbody2D>().SetSimulated(false);
    CapsuleCollider2D& capsule = c.AddComponent<CapsuleCollider2D>(Vec2{0.2f, 0.3f});
    GameObject& d = scene.CreateObject("lying", nullptr, {0.0f, -2.0f, 0.0f});
    CapsuleCollider2D& lying = d.AddComponent<CapsuleCollider2D>(Vec2{0.6f, 0.2f}, CapsuleDirection2D::Horizontal);
    GameObject& e = scene.CreateObject("rounded", nullptr, {3.0f, 0.0f, 0.0f});
    BoxCollider2D& rounded = e.AddComponent<BoxCollider2D>(Vec2{0.2f, 0.2f});
    rounded.SetEdgeRadius(0.05f);
    scene.System<PhysicsWorld>().SyncNow();

    const Case cases[] = {
        {"box with offset", &box, {0.9f, 0.9f, 0.4f, 0.2f}},
        {"circle", &circle, {-1.25f, -0.25f, 0.5f, 0.5f}},
        {"vertical capsule", &capsule, {-0.1f, 1.85f, 0.2f, 0.3f}},
        {"horizontal capsule", &lying, {-0.3f, -2.1f, 0.6f, 0.2f}},
        {"rounded box", &rounded, {2.85f, -0.15f, 0.3f, 0.3f}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        const Rect r = k.collider->Bounds();
        EXPECT_NEAR(r.x, k.expected.x, 1e-4f);
        EXPECT_NEAR(r.y, k.expected.y, 1e-4f);
        EXPECT_NEAR(r.w, k.expected.w, 1e-4f);
        EXPECT_NEAR(r.h, k.expected.h, 1e-4f);
    }
    // Shapes of a body taken out of the simulation are not found by queries.
    EXPECT_EQ(scene.System<PhysicsWorld>().OverlapPoint({0.0f, 2.0f}), nullptr);
    EXPECT_EQ(scene.System<PhysicsWorld>().OverlapPoint({-1.0f, 0.0f}), &circle);
    // A disabled collider has no shapes: empty bounds at its object.
    box.enabled = false;
    scene.System<PhysicsWorld>().SyncNow();
    EXPECT_EQ(box.Bounds(), (Rect{1.0f, 1.0f, 0.0f, 0.0f}));
}

TEST(Rigidbody, RemovingTheBodyLeavesItsColliderAsAStaticOneWhereItStopped) {
    Scene scene;
    GameObject& crate = DynamicBox(scene, "crate", {0.0f, 1.0f}, {0.2f, 0.2f});
    RunFor(scene, 0.2f);
    const float stoppedAt = crate.Position().y;
    ASSERT_LT(stoppedAt, 0.9f);
    scene.Destroy(*crate.GetComponent<Rigidbody2D>());
    scene.Tick(kFrame);
    EXPECT_EQ(crate.GetComponent<Rigidbody2D>(), nullptr);

    // Another box lands on the crate, which now stays put.
    GameObject& box = DynamicBox(scene, "box", {0.0f, stoppedAt + 0.5f}, {0.2f, 0.2f});
    RunFor(scene, 1.0f);
    EXPECT_EQ(crate.Position().y, stoppedAt);
    EXPECT_NEAR(box.Position().y, stoppedAt + 0.2f, 0.02f);
    EXPECT_EQ(crate.GetComponent<Collider2D>()->AttachedRigidbody(), nullptr);
    EXPECT_EQ(scene.System<PhysicsWorld>().BodyCount(), 1u);
}

TEST(Rigidbody, ANewShapeWakesTheSleepingBodiesItTouchesAndNoOther) {
    // Two boxes at rest on a floor fall asleep. A new ground outline (a roof on one post) touches
    // the left box with its post; the right box stands inside the outline's bounds, clear of it.
    Scene scene;
    StaticBox(scene, "floor", {0.0f, 0.0f}, {10.0f, 0.2f});
    Rigidbody2D& left = *DynamicBox(scene, "left", {-2.0f, 0.2f}, {0.2f, 0.2f}).GetComponent<Rigidbody2D>();
    Rigidbody2D& right = *DynamicBox(scene, "right", {2.0f, 0.2f}, {0.2f, 0.2f}).GetComponent<Rigidbody2D>();
    RunFor(scene, 2.0f);
    ASSERT_TRUE(left.IsSleeping());
    ASSERT_TRUE(right.IsSleeping());

    GameObject& roof = scene.CreateObject("roof");
    Tilemap& map = roof.AddComponent<Tilemap>();
    map.SetCellSize({0.2f, 0.2f});
    for (int x = -12; x < 12; ++x) map.SetTile({x, 5}, 1);  // y 1.0 to 1.2, x -2.4 to 2.4
    for (int y = 1; y < 5; ++y) map.SetTile({-11, y}, 1);   // the post: x -2.2 to -2.0, down to y 0.2
    roof.AddComponent<TilemapCollider2D>();
    RunFor(scene, 0.05f);
    EXPECT_FALSE(left.IsSleeping());
    EXPECT_TRUE(right.IsSleeping());
}

TEST(Rigidbody, ABodyLaidAsleepStaysPutUntilANewShapeWakesIt) {
    // Two boxes hang 5 cm over a floor: the one laid awake lands; the one laid asleep stays up
    // until a shape built beside it (a wall clear of it by 4 cm) wakes it, and then it lands too.
    Scene scene;
    StaticBox(scene, "floor", {0.0f, 0.0f}, {10.0f, 0.2f});
    GameObject& awakeBox = DynamicBox(scene, "awake", {-2.0f, 0.25f}, {0.2f, 0.2f});
    GameObject& asleepBox = DynamicBox(scene, "asleep", {2.0f, 0.25f}, {0.2f, 0.2f});
    Rigidbody2D& asleep = *asleepBox.GetComponent<Rigidbody2D>();
    asleep.startAsleep = true;
    RunFor(scene, 1.0f);
    EXPECT_NEAR(awakeBox.Position().y, 0.2f, 0.01f);
    EXPECT_EQ(asleepBox.Position().y, 0.25f);
    EXPECT_TRUE(asleep.IsSleeping());

    StaticBox(scene, "wall", {2.15f, 0.3f}, {0.02f, 0.2f});
    RunFor(scene, 1.0f);
    EXPECT_NEAR(asleepBox.Position().y, 0.2f, 0.01f);
}
