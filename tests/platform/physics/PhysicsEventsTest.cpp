/*
 * Runs small scenes and checks which contact messages a pair of colliders sends, to whom and on
 * which physics step. A ContactLog on each object records what arrives, and where two logs share a
 * StepCounter their entries can be compared step by step. The scenes cover a body sliding through
 * a trigger, a sensor on a child object, a landing box, and a resting overlap broken in five ways.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

using namespace physics_test;

namespace {

// A pickup zone and a runner sliding through it without gravity at running speed.
struct PassThroughZone : ::testing::Test {
    void SetUp() override {
        // The logs keep a pointer to this counter, so it has to exist before they are built; both
        // then stamp events with the same step number.
        StepCounter& counter = scene.CreateObject("clock").AddComponent<StepCounter>();
        clock = &counter;
        PhysicsWorld& physics = scene.System<PhysicsWorld>();
        pickupLayer = physics.DefineLayer("Pickup");

        GameObject& zoneObject = StaticBox(scene, "coin", {1.0f, 0.0f}, {0.4f, 0.4f});
        zoneObject.tag = "Coin";
        zoneObject.layer = pickupLayer;
        zoneObject.GetComponent<Collider2D>()->SetTrigger(true);
        zone = &zoneObject.AddComponent<ContactLog>(clock);

        GameObject& runnerObject = DynamicBox(scene, "runner", {0.0f, 0.0f}, {0.2f, 0.2f});
        runnerObject.tag = "Player";
        body = runnerObject.GetComponent<Rigidbody2D>();
        // Without gravity the runner keeps y = 0 and its speed of 1.6, so the time it spends in
        // the zone follows from the widths alone.
        body->SetGravityScale(0.0f);
        body->SetVelocity({1.6f, 0.0f});
        runner = &runnerObject.AddComponent<ContactLog>(clock);
    }

    Scene scene;
    StepCounter* clock = nullptr;
    int pickupLayer = -1;
    ContactLog* zone = nullptr;
    ContactLog* runner = nullptr;
    Rigidbody2D* body = nullptr;
};

// True when the steps follow one another without a gap.
bool Consecutive(const std::vector<int>& steps) {
    for (size_t i = 1; i < steps.size(); ++i)
        if (steps[i] != steps[i - 1] + 1) return false;
    return true;
}

}  // namespace

TEST_F(PassThroughZone, TriggerEntersOnceAndStaysEveryOverlappingStepOnBothObjects) {
    // At 1.6 units/s, 1.5 s carries the runner about 2.4 units, while the overlap ends at x = 1.3
    // (the zone's edge at 1.2 plus the runner's half width of 0.1).
    RunFor(scene, 1.5f);
    ASSERT_GT(body->Position().x, 1.4f);  // well past the zone

    for (ContactLog* log : {zone, runner}) {
        EXPECT_EQ(log->Count("trigger-enter"), 1);
        const std::vector<int> stays = log->StepsOf("trigger-stay");
        // The boxes overlap over 0.6 units of travel at 1.6 units/s: about 19 steps of 0.02 s.
        EXPECT_GE(stays.size(), 17u);
        EXPECT_LE(stays.size(), 21u);
        EXPECT_TRUE(Consecutive(stays));
        ASSERT_FALSE(stays.empty());
        EXPECT_EQ(stays.front(), log->First("trigger-enter")->step);
        EXPECT_EQ(log->Count("collision-enter"), 0);
    }
    const LoggedEvent* seenByRunner = runner->First("trigger-enter");
    EXPECT_EQ(seenByRunner->otherName, "coin");
    EXPECT_EQ(seenByRunner->otherTag, "Coin");
    EXPECT_EQ(seenByRunner->otherLayer, pickupLayer);
    const LoggedEvent* seenByZone = zone->First("trigger-enter");
    EXPECT_EQ(seenByZone->otherName, "runner");
    EXPECT_EQ(seenByZone->otherTag, "Player");
    EXPECT_EQ(seenByZone->otherLayer, 0);

    // ContactLog has no exit hook, so leaving the zone adds no entry; an unchanged count shows
    // that no stay or second enter follows.
    const size_t before = runner->events.size();
    RunFor(scene, 0.5f);
    EXPECT_EQ(runner->events.size(), before);
}

TEST_F(PassThroughZone, EventsFromAChildColliderAlsoReachTheBodyObject) {
    // The runner's own box is replaced by a trigger sensor on a child object.
    GameObject& runnerObject = runner->gameObject();
    // The body stays on the runner and only its collider goes, so the sensor on the child becomes
    // the body's sole shape.
    scene.Destroy(*runnerObject.GetComponent<BoxCollider2D>());
    GameObject& sensor = scene.CreateObject("sensor", &runnerObject, {0.0f, 0.0f, 0.0f});
    sensor.AddComponent<BoxCollider2D>(Vec2{0.2f, 0.2f});
    ContactLog& sensorLog = sensor.AddComponent<ContactLog>(clock);
    // The roles are swapped: the zone turns solid and the sensor is the trigger. One trigger in
    // the pair is enough for trigger events, and the runner still slides through.
    zone->gameObject().GetComponent<Collider2D>()->SetTrigger(false);
    sensor.GetComponent<Collider2D>()->SetTrigger(true);

    RunFor(scene, 1.5f);
    EXPECT_EQ(sensorLog.Count("trigger-enter"), 1);
    // The runner has no collider of its own now; it hears of the contact because the sensor
    // belongs to its body. The zone is told of the sensor, the object holding the collider, not of
    // the body's object.
    EXPECT_EQ(runner->Count("trigger-enter"), 1);
    EXPECT_EQ(zone->Count("trigger-enter"), 1);
    EXPECT_EQ(zone->First("trigger-enter")->otherName, "sensor");
    EXPECT_EQ(sensorLog.Count("trigger-stay"), runner->Count("trigger-stay"));
    // The sensor moved with its body's object.
    EXPECT_GT(sensor.Position().x, 1.4f);
}

TEST(PhysicsEvents, LandingSendsOneCollisionEnterWithPointsNormalAndVelocityToBoth) {
    Scene scene;
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    const int ground = physics.DefineLayer("Ground");
    GameObject& floor = StaticBox(scene, "floor", {0.0f, 0.0f}, {2.0f, 0.2f});
    floor.tag = "Ground";
    floor.layer = ground;
    ContactLog& floorLog = floor.AddComponent<ContactLog>();
    GameObject& box = DynamicBox(scene, "box", {0.0f, 0.5f}, {0.2f, 0.2f});
    ContactLog& boxLog = box.AddComponent<ContactLog>();

    // The box's underside starts at 0.4 and the floor's top is at 0.1, so it lands early and the
    // remaining time shows that resting sends no second enter.
    RunFor(scene, 1.5f);

    ASSERT_EQ(boxLog.Count("collision-enter"), 1);
    ASSERT_EQ(floorLog.Count("collision-enter"), 1);
    EXPECT_EQ(boxLog.Count("trigger-enter"), 0);

    const LoggedEvent& onBox = *boxLog.First("collision-enter");
    EXPECT_EQ(onBox.otherName, "floor");
    EXPECT_EQ(onBox.otherTag, "Ground");
    EXPECT_EQ(onBox.otherLayer, ground);
    const Collision2D& hitBox = onBox.collision;
    EXPECT_NEAR(hitBox.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hitBox.normal.y, 1.0f, 1e-4f);  // from the floor up towards the box
    ASSERT_GE(hitBox.contactCount, 1);
    for (int i = 0; i < hitBox.contactCount; ++i) {
        EXPECT_NEAR(hitBox.GetContact(i).point.y, 0.1f, 0.02f);
        EXPECT_LE(std::abs(hitBox.GetContact(i).point.x), 0.11f);
        EXPECT_EQ(hitBox.GetContact(i).normal, hitBox.normal);
    }
    // Fell about 0.3 units: it meets the floor at roughly sqrt(2 g h) = 2.4 units/s.
    EXPECT_NEAR(hitBox.relativeVelocity.y, 2.4f, 0.3f);
    // In the receiver's view `collider` and `rigidbody` belong to the other object,
    // `otherCollider` and `otherRigidbody` to the receiver. The floor has no body, hence the null.
    EXPECT_EQ(hitBox.collider, floor.GetComponent<Collider2D>());
    EXPECT_EQ(hitBox.otherCollider, box.GetComponent<Collider2D>());
    EXPECT_EQ(hitBox.rigidbody, nullptr);
    EXPECT_EQ(hitBox.otherRigidbody, box.GetComponent<Rigidbody2D>());

    // The floor's copy is mirrored: the normal points down and the relative velocity, the other's
    // minus the receiver's own, is -2.4 - 0 here against 0 - (-2.4) for the box.
    const LoggedEvent& onFloor = *floorLog.First("collision-enter");
    EXPECT_EQ(onFloor.otherName, "box");
    EXPECT_EQ(onFloor.otherTag, "Untagged");
    EXPECT_NEAR(onFloor.collision.normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(onFloor.collision.relativeVelocity.y, -2.4f, 0.3f);
    EXPECT_EQ(onFloor.collision.rigidbody, box.GetComponent<Rigidbody2D>());
    // Resting on the floor afterwards.
    EXPECT_NEAR(box.Position().y, 0.2f, 0.02f);
}

namespace {

// How a runner resting inside a trigger zone stops overlapping it.
enum class Ending {
    // Only this one ends the pair while events are being delivered; the others act between two
    // frames.
    DestroyZoneFromItsStayHandler,
    DestroyRunnerBetweenFrames,
    RemoveZoneColliderComponent,
    DisableZoneCollider,
    DeactivateRunner,
};

// Destroys its own object the first time something stays in its trigger.
struct SelfDestructOnStay : Component {
    void OnTriggerStay2D(Collider2D&) override { scene().Destroy(gameObject()); }
};

}  // namespace

class OverlapEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(OverlapEnding, NothingIsSentAfterThePairEnds) {
    Scene scene;
    StepCounter& clock = scene.CreateObject("clock").AddComponent<StepCounter>();
    GameObject& zone = StaticBox(scene, "zone", {0.0f, 0.0f}, {1.0f, 1.0f});
    zone.GetComponent<Collider2D>()->SetTrigger(true);
    // A Ref turns false once its target is destroyed, so the logs can be checked after their
    // objects are gone; a plain reference would dangle.
    Ref<ContactLog> zoneLog(zone.AddComponent<ContactLog>(&clock));
    GameObject& runner = DynamicBox(scene, "runner", {0.0f, 0.0f}, {0.2f, 0.2f});
    runner.GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    Ref<ContactLog> runnerLog(runner.AddComponent<ContactLog>(&clock));
    Ref<GameObject> zoneRef(zone), runnerRef(runner);

    RunFor(scene, 0.2f);
    ASSERT_EQ(runnerLog->Count("trigger-enter"), 1);
    ASSERT_GT(runnerLog->Count("trigger-stay"), 3);

    switch (GetParam()) {
        case Ending::DestroyZoneFromItsStayHandler:
            zone.AddComponent<SelfDestructOnStay>();
            break;
        case Ending::DestroyRunnerBetweenFrames:
            scene.Destroy(runner);
            break;
        case Ending::RemoveZoneColliderComponent:
            scene.Destroy(*zone.GetComponent<Collider2D>());
            break;
        case Ending::DisableZoneCollider:
            zone.GetComponent<Collider2D>()->enabled = false;
            break;
        case Ending::DeactivateRunner:
            runner.SetActive(false);
            break;
    }
    // The step of this tick may still carry the pair; after it, nothing more arrives.
    scene.Tick(kFrame);
    // A frame of 1/60 s is shorter than the 0.02 s step, so one tick may run no step at all; two
    // cover 0.033 s and so include at least one, which the stay handler needs to fire.
    scene.Tick(kFrame);
    const size_t zoneEvents = zoneLog ? zoneLog->events.size() : 0;
    const size_t runnerEvents = runnerLog ? runnerLog->events.size() : 0;
    RunFor(scene, 0.5f);
    if (zoneLog) {
        EXPECT_EQ(zoneLog->events.size(), zoneEvents);
    }
    if (runnerLog) {
        EXPECT_EQ(runnerLog->events.size(), runnerEvents);
    }

    // Disabling, deactivating or removing a component leaves the object itself alive, so only the
    // two destroying cases clear a reference.
    EXPECT_EQ(static_cast<bool>(zoneRef), GetParam() != Ending::DestroyZoneFromItsStayHandler);
    EXPECT_EQ(static_cast<bool>(runnerRef), GetParam() != Ending::DestroyRunnerBetweenFrames);

    if (GetParam() == Ending::DisableZoneCollider) {
        // Switched back on, the pair begins again.
        zone.GetComponent<Collider2D>()->enabled = true;
        RunFor(scene, 0.1f);
        EXPECT_EQ(runnerLog->Count("trigger-enter"), 2);
        EXPECT_EQ(zoneLog->Count("trigger-enter"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, OverlapEnding,
                         ::testing::Values(Ending::DestroyZoneFromItsStayHandler, Ending::DestroyRunnerBetweenFrames,
                                           Ending::RemoveZoneColliderComponent, Ending::DisableZoneCollider,
                                           Ending::DeactivateRunner));
