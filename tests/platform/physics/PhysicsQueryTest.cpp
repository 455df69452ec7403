/*
 * Builds small scenes of boxes and tile maps and checks what PhysicsWorld answers about them: ray
 * casts, ray bundles, overlaps, ignored collisions, layer names and masks. Expected distances come
 * straight from the geometry, as rays go down onto tops at known heights. Ray casts need no frame
 * to have run, since shapes are brought up to date by the query itself. The SyncBetweenQueries
 * tests rely on that: they query once to set a baseline, change one thing, then query or step
 * again and expect the change to show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "PhysicsTestKit.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"

using namespace physics_test;

namespace {

// Stacked along a vertical ray from (0, 2) downwards: a trigger, a box on layer 2 ("Ignore
// Raycast"), a crate and the floor. Surfaces face the ray at y = 1.6, 1.4, 1.1 and 0.1.
struct RayStack {
    // The layers are defined first because the crate and the floor store the returned numbers.
    // Each top is the centre plus half the height, so the crate's is 1.0 + 0.1 = 1.1, which a ray
    // from y = 2 meets after 0.9.
    RayStack() {
        PhysicsWorld& physics = scene.System<PhysicsWorld>();
        crates = physics.DefineLayer("Crates");
        ground = physics.DefineLayer("Ground");
        StaticBox(scene, "zone", {0.0f, 1.5f}, {1.0f, 0.2f}).GetComponent<Collider2D>()->SetTrigger(true);
        StaticBox(scene, "ghost", {0.0f, 1.35f}, {0.3f, 0.1f}).layer = 2;
        StaticBox(scene, "crate", {0.0f, 1.0f}, {0.2f, 0.2f}).layer = crates;
        StaticBox(scene, "floor", {0.0f, 0.0f}, {4.0f, 0.2f}).layer = ground;
    }
    Scene scene;
    // Filled in by the constructor body, which runs after these initialisers.
    int crates = -1;
    int ground = -1;
};

// One ray from (0, 2) and the answer it should get. User layers get their numbers only when a
// scene defines them, so the table holds markers that the test turns into real masks: -2 as noted
// below, and -3 for Ground alone.
struct RayCase {
    const char* label;
    int mask;  // -2 = Crates and Ground
    float distance;
    bool hitTriggers;
    Vec2 direction;
    const char* expected;  // "" = no hit
    float expectedDistance;
};

class RaycastCase : public ::testing::TestWithParam<RayCase> {};

}  // namespace

// Casts one ray into a fresh RayStack and checks every field of the hit against the single
// expected distance.
TEST_P(RaycastCase, HonoursMaskTriggersAndLength) {
    const RayCase& c = GetParam();
    RayStack stack;
    PhysicsWorld& physics = stack.scene.System<PhysicsWorld>();
    physics.queriesHitTriggers = c.hitTriggers;
    int mask = c.mask;
    // Needs the stack to exist already. As plain masks, -2 and -3 would mean all layers but 0 and
    // all layers but 1, so a case cannot ask for those two masks directly.
    if (mask == -2) mask = PhysicsWorld::Mask({stack.crates, stack.ground});
    if (mask == -3) mask = PhysicsWorld::Mask({stack.ground});
    // Queried before any frame ran: the shapes are built on demand.
    const RaycastHit2D hit = physics.Raycast({0.0f, 2.0f}, c.direction, c.distance, mask);
    // On a miss there is no collider to read, so the test ends here; the message looks at the
    // collider only if there was an unexpected hit.
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(hit) << (hit ? hit.collider->gameObject().name : "");
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, c.expected);
    EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
    // Holds because the rays expected to hit go straight down, so the height lost equals the
    // distance. The normal points up for the same reason: they meet top faces.
    EXPECT_NEAR(hit.point.y, 2.0f - c.expectedDistance, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // The fraction is measured against the length really cast, which is capped at kMaxRayDistance.
    // The crate at 0.9 on a ray of 10 gives 0.09; for the unlimited ray, dividing by infinity
    // would wrongly expect 0.
    EXPECT_NEAR(hit.fraction, c.expectedDistance / std::min(c.distance, PhysicsWorld::kMaxRayDistance), 1e-4f);
}

// The lengths 1.85 and 1.95 sit on either side of the floor's 1.9. With direction (0, -5) and
// length 1.85 the floor is still missed, so length counts in world units and not in multiples of
// the direction. Labels become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastCase,
    ::testing::Values(
        RayCase{"DefaultMaskSkipsTriggerAndIgnoreRaycast",
                PhysicsWorld::kDefaultRaycastLayers,
                10.0f,
                false,
                {0, -1},
                "crate",
                0.9f},
        RayCase{"AllLayersIncludeIgnoreRaycast", PhysicsWorld::kAllLayers, 10.0f, false, {0, -1}, "ghost", 0.6f},
        RayCase{"TriggersWhenAsked", PhysicsWorld::kAllLayers, 10.0f, true, {0, -1}, "zone", 0.4f},
        RayCase{"GroundOnly", -3, 10.0f, false, {0, -1}, "floor", 1.9f},
        RayCase{"TwoLayersGiveTheCloser", -2, 10.0f, false, {0, -1}, "crate", 0.9f},
        RayCase{"TooShortForTheFloor", -3, 1.85f, false, {0, -1}, "", 0.0f},
        RayCase{"JustLongEnough", -3, 1.95f, false, {0, -1}, "floor", 1.9f},
        RayCase{"DirectionLengthDoesNotScale", -3, 1.85f, false, {0, -5}, "", 0.0f},
        RayCase{"UnlimitedDistance", -3, std::numeric_limits<float>::infinity(), false, {0, -3}, "floor", 1.9f},
        RayCase{"NoLayers", 0, 10.0f, true, {0, -1}, "", 0.0f},
        RayCase{"ZeroDirection", PhysicsWorld::kAllLayers, 10.0f, false, {0, 0}, "", 0.0f}),
    [](const auto& info) { return std::string(info.param.label); });

// A bundle of rays gathers the shapes near them once and tests each ray against those: every ray
// must get the answer its own cast gives, over tile outlines with a hole, triggers, masked layers,
// a switched-off collider, a body out of the simulation and rays that are no rays at all.
TEST(PhysicsQueries, ABundleOfRaysAnswersEachAsItsOwnCastWould) {
    RayStack stack;
    Scene& scene = stack.scene;
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    GameObject& ground = scene.CreateObject("ground", nullptr, {-2.0f, -1.0f, 0.0f});
    ground.layer = stack.ground;
    Tilemap& map = ground.AddComponent<Tilemap>();
    // 31 by 3 cells of 0.16 from (-2, -1) put the top of the block at y = -0.52, and the hole runs
    // from x = -0.08 to 0.40.
    map.SetCellSize({0.16f, 0.16f});
    map.FillRange({{0, 0}, {30, 2}}, 1);
    map.FillRange({{12, 0}, {14, 2}}, kEmptyTile);  // a hole three cells wide
    ground.AddComponent<TilemapCollider2D>();
    // This box and the parked one stand level with the crate, so the sideways rays near y = 1 run
    // through all three places and would show if either were wrongly counted.
    StaticBox(scene, "off", {0.5f, 1.0f}, {0.2f, 0.2f}).GetComponent<Collider2D>()->enabled = false;
    DynamicBox(scene, "parked", {-0.5f, 1.0f}, {0.2f, 0.2f}).GetComponent<Rigidbody2D>()->SetSimulated(false);
    scene.Tick(1.0f / 60.0f);

    std::vector<RaySpan> rays;
    // Short rays down onto the tile block: from -0.4 they reach -0.6, just past its top at -0.52,
    // so they hit beside the hole and miss over it.
    for (float x = -1.0f; x <= 1.0f; x += 0.03f) rays.push_back({{x, -0.4f}, {0.0f, -1.0f}, 0.2f});
    // Sideways rays from x = -1.2 to 1.3. Some begin inside a solid, such as the lowest one in the
    // tile block.
    for (float y = -0.6f; y <= 2.0f; y += 0.1f) rays.push_back({{-1.2f, y}, {1.0f, 0.0f}, 2.5f});
    // Slanted rays through the whole stack, with a direction that is not quite of unit length.
    for (float x = -0.6f; x <= 0.6f; x += 0.1f) rays.push_back({{x, 2.0f}, {0.1f, -1.0f}, 3.5f});
    // The odd ones: no direction, no length, and an unlimited length with a direction of length 2.
    rays.push_back({{0.0f, 2.0f}, {0.0f, 0.0f}, 3.0f});
    rays.push_back({{0.0f, 2.0f}, {0.0f, -1.0f}, 0.0f});
    rays.push_back({{0.0f, 2.0f}, {0.0f, -2.0f}, std::numeric_limits<float>::infinity()});
    const int masks[] = {PhysicsWorld::kDefaultRaycastLayers, PhysicsWorld::kAllLayers,
                         PhysicsWorld::Mask({stack.ground}), PhysicsWorld::Mask({stack.crates}), 0};
    int hitsSeen = 0;
    for (const bool triggers : {false, true}) {
        // A setting of the world, not an argument, so it is set before both the bundle and the
        // single casts to have them follow the same rule.
        physics.queriesHitTriggers = triggers;
        for (const int mask : masks) {
            std::vector<bool> hits;
            physics.RaysHit(rays, mask, hits);
            // The loop below indexes hits by ray, so a wrong size has to stop the test here.
            ASSERT_EQ(hits.size(), rays.size());
            for (size_t i = 0; i < rays.size(); ++i) {
                const RaySpan& ray = rays[i];
                // The bundle reports only hit or miss, so the single cast is reduced to the same.
                const bool alone = static_cast<bool>(physics.Raycast(ray.origin, ray.direction, ray.distance, mask));
                EXPECT_EQ(hits[i], alone) << "ray " << i << " from (" << ray.origin.x << ", " << ray.origin.y
                                          << "), mask " << mask << (triggers ? ", triggers" : "");
                hitsSeen += alone ? 1 : 0;
            }
        }
    }
    // Two methods that both miss everything would agree as well. Of the roughly 1,100 comparisons,
    // more than 100 must be real hits.
    EXPECT_GT(hitsSeen, 100) << "the rays must meet something to compare";
}

TEST(PhysicsQueries, OverlapsFindBoxesAndTheInsideOfTileMaps) {
    Scene scene;
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    StaticBox(scene, "crate", {0.0f, 0.0f}, {0.2f, 0.2f});
    StaticBox(scene, "zone", {0.0f, 0.0f}, {1.0f, 1.0f}).GetComponent<Collider2D>()->SetTrigger(true);
    GameObject& ground = scene.CreateObject("ground", nullptr, {2.0f, -1.0f, 0.0f});
    Tilemap& map = ground.AddComponent<Tilemap>();
    map.FillRange({{0, 0}, {9, 4}}, 1);
    ground.AddComponent<TilemapCollider2D>();

    // Both the crate and the zone cover this point; the trigger is passed over while
    // queriesHitTriggers is off.
    EXPECT_EQ(physics.OverlapPoint({0.05f, 0.05f})->gameObject().name, "crate");
    EXPECT_EQ(physics.OverlapPoint({0.3f, 0.3f}), nullptr);  // only the trigger is there
    physics.queriesHitTriggers = true;
    EXPECT_EQ(physics.OverlapPoint({0.3f, 0.3f})->gameObject().name, "zone");
    physics.queriesHitTriggers = false;
    // Deep inside the tile block, far from its outline.
    EXPECT_EQ(physics.OverlapPoint({2.8f, -0.6f})->gameObject().name, "ground");
    // Above the block's top edge, so the filled inside must not reach beyond the outline.
    EXPECT_EQ(physics.OverlapPoint({2.8f, 0.0f}), nullptr);
    EXPECT_EQ(physics.OverlapBox({2.8f, -0.6f}, {0.05f, 0.05f})->gameObject().name, "ground");
    // The box spans x from -0.25 to 2.25 and y from -0.25 to 0.25. It overlaps the zone too, which
    // is left out as a trigger; otherwise the count would be 3.
    EXPECT_EQ(physics.OverlapBoxAll({1.0f, 0.0f}, {2.5f, 0.5f}).size(), 2u);  // crate and the top tile row
    // The box covers the crate, but no object here was put on layer 5.
    EXPECT_EQ(physics.OverlapBox({0.0f, 0.0f}, {0.3f, 0.3f}, PhysicsWorld::Mask({5})), nullptr);
}

namespace {

// How the box is kept from landing on the upper floor.
enum class Separation { None, IgnorePairFirst, LayerMatrixFirst, IgnorePairAfterLanding };

// Runs the same fall once for each way of separating the box from the upper floor, with None as
// the control.
class IgnoredFloor : public ::testing::TestWithParam<Separation> {};

}  // namespace

// The box starts above both floors. Resting height is a floor's top plus half the box: 1.1 + 0.1 =
// 1.2 on the upper one, 0.1 + 0.1 = 0.2 on the lower.
TEST_P(IgnoredFloor, FallingBoxPassesTheIgnoredFloorAndLandsOnTheOther) {
    Scene scene;
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    const int thin = physics.DefineLayer("Thin");
    GameObject& upper = StaticBox(scene, "upper", {0.0f, 1.0f}, {2.0f, 0.2f});
    upper.layer = thin;
    StaticBox(scene, "lower", {0.0f, 0.0f}, {2.0f, 0.2f});
    GameObject& box = DynamicBox(scene, "box", {0.0f, 2.0f}, {0.2f, 0.2f});
    Collider2D& boxCollider = *box.GetComponent<Collider2D>();
    Collider2D& upperCollider = *upper.GetComponent<Collider2D>();

    const Separation how = GetParam();
    if (how == Separation::IgnorePairFirst) physics.IgnoreCollision(boxCollider, upperCollider);
    if (how == Separation::LayerMatrixFirst) physics.SetLayerCollision(0, thin, false);
    RunFor(scene, 1.5f);
    // Here the contact already exists and the box is resting on it. Ignoring the pair must end
    // that contact and let the box fall on, which takes a second run.
    if (how == Separation::IgnorePairAfterLanding) {
        EXPECT_NEAR(box.Position().y, 1.2f, 0.02f);
        EXPECT_TRUE(boxCollider.IsTouching(upperCollider));
        physics.IgnoreCollision(boxCollider, upperCollider);
        RunFor(scene, 1.5f);
    }

    const float restingOn = how == Separation::None ? 1.2f : 0.2f;
    EXPECT_NEAR(box.Position().y, restingOn, 0.02f);
    // Ignored pairs and the layer matrix are kept apart: switching off the layers does not mark
    // the pair as ignored, nor the other way round.
    EXPECT_EQ(physics.IsCollisionIgnored(boxCollider, upperCollider),
              how == Separation::IgnorePairFirst || how == Separation::IgnorePairAfterLanding);
    // Asked with the layers in the opposite order to the call that set them, so the matrix must be
    // symmetric.
    EXPECT_EQ(physics.GetLayerCollision(thin, 0), how != Separation::LayerMatrixFirst);
    EXPECT_EQ(boxCollider.IsTouchingLayers(PhysicsWorld::Mask({thin})), how == Separation::None);
}

INSTANTIATE_TEST_SUITE_P(Separations, IgnoredFloor,
                         ::testing::Values(Separation::None, Separation::IgnorePairFirst, Separation::LayerMatrixFirst,
                                           Separation::IgnorePairAfterLanding));

TEST(PhysicsLayers, NamesAndMasks) {
    Scene scene;
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    EXPECT_EQ(physics.LayerFromName("Default"), 0);
    EXPECT_EQ(physics.LayerFromName("Ignore Raycast"), 2);
    EXPECT_EQ(physics.LayerFromName("Nope"), -1);
    const int ground = physics.DefineLayer("Ground");
    // The first layer defined by name gets 8, and the next new name 9. Defining a known name again
    // returns its number and uses up none.
    EXPECT_EQ(ground, 8);
    EXPECT_EQ(physics.DefineLayer("Ground"), ground);
    EXPECT_EQ(physics.DefineLayer("Player"), 9);
    EXPECT_EQ(physics.LayerName(ground), "Ground");
    EXPECT_EQ(physics.LayerName(40), "");
    // Numbers outside 0 to 31 add nothing to the mask, so 32 and -1 drop out. The shifts are
    // unsigned because bit 31 is the sign bit of an int.
    EXPECT_EQ(PhysicsWorld::Mask({0, ground, 31, 32, -1}), static_cast<int>(1u | (1u << 8) | (1u << 31)));
    // Every free number gets used before DefineLayer gives up.
    int last = 0;
    // Stops at the first -1. At least 0, 2, 8 and 9 are taken, so 32 tries are more than the
    // numbers left.
    for (int i = 0; i < 32 && last >= 0; ++i) last = physics.DefineLayer("extra" + std::to_string(i));
    EXPECT_EQ(last, -1);
    EXPECT_EQ(physics.LayerFromName("extra0"), 10);
}

// A ray cast skips re-syncing the colliders when nothing they depend on changed since the last
// query: every kind of change made between two casts, with no step between them, must still show.
TEST(SyncBetweenQueries, SeesEveryChangeMadeSinceTheLastQuery) {
    // One change that takes the crate out of the answer for a ray down x = 0, so that the next
    // cast must meet the floor instead.
    struct Edit {
        const char* label;
        std::function<void(GameObject& holder, GameObject& crate, Scene& scene)> apply;
    };
    const std::vector<Edit> edits = {
        {"crate moved",
         [](GameObject&, GameObject& crate, Scene&) {
             crate.SetPosition({3.0f, 1.0f, 0.0f});
         }},
        {"holder moved",
         [](GameObject& holder, GameObject&, Scene&) {
             holder.SetPosition({3.0f, 0.0f, 0.0f});
         }},
        {"collider disabled",
         [](GameObject&, GameObject& crate, Scene&) { crate.GetComponent<Collider2D>()->enabled = false; }},
        {"crate switched off", [](GameObject&, GameObject& crate, Scene&) { crate.SetActive(false); }},
        {"holder switched off", [](GameObject& holder, GameObject&, Scene&) { holder.SetActive(false); }},
        {"crate on an ignored layer", [](GameObject&, GameObject& crate, Scene&) { crate.layer = 2; }},
        {"crate's shape offset",
         [](GameObject&, GameObject& crate, Scene&) {
             // The object stays where it is; only its shape moves, to x from 0.4 to 0.6, clear of
             // the ray.
             crate.GetComponent<Collider2D>()->SetOffset({0.5f, 0.0f});
         }},
        {"crate destroyed", [](GameObject&, GameObject& crate, Scene& scene) { scene.Destroy(crate); }},
        // A query after a move looks only under the objects that moved, and keeps what it found
        // under each for the next one.
        {"holder nudged, a query, then holder moved",
         [](GameObject& holder, GameObject&, Scene& scene) {
             // A small nudge leaves the crate under the ray, at x from -0.05 to 0.15, so the query
             // in between still finds it. The second move then has to work from what that query
             // kept.
             holder.SetPosition({0.05f, 0.0f, 0.0f});
             EXPECT_EQ(scene.System<PhysicsWorld>().Raycast({0.0f, 2.0f}, {0, -1}, 10.0f).collider->gameObject().name,
                       "crate");
             holder.SetPosition({3.0f, 0.0f, 0.0f});
         }},
        {"crate moved to another parent",
         [](GameObject&, GameObject& crate, Scene& scene) {
             // With false the crate keeps its local position (0, 1) and so lands at x = 3 under
             // the new parent. Had it kept its world position, the ray would still hit it.
             crate.SetParent(&scene.CreateObject("elsewhere", nullptr, {3.0f, 0.0f, 0.0f}), false);
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.label);
        Scene scene;
        PhysicsWorld& physics = scene.System<PhysicsWorld>();
        GameObject& holder = scene.CreateObject("holder");
        GameObject& crate = StaticBox(scene, "crate", {0.0f, 1.0f}, {0.2f, 0.2f});
        crate.SetParent(&holder);
        StaticBox(scene, "floor", {0.0f, 0.0f}, {4.0f, 0.2f});
        // This cast brings the shapes up to date. Without it the cast after the edit would be the
        // first one and would build everything anew, proving nothing about skipped syncs.
        ASSERT_EQ(physics.Raycast({0.0f, 2.0f}, {0, -1}, 10.0f).collider->gameObject().name, "crate");
        edit.apply(holder, crate, scene);
        const RaycastHit2D hit = physics.Raycast({0.0f, 2.0f}, {0, -1}, 10.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject().name, "floor");
    }
}

TEST(SyncBetweenQueries, SeesAColliderMovedByAnAncestorTwoLevelsUp) {
    Scene scene;
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    GameObject& root = scene.CreateObject("root");
    GameObject& holder = scene.CreateObject("holder", &root);
    GameObject& crate = StaticBox(scene, "crate", {0.0f, 1.0f}, {0.2f, 0.2f});
    crate.SetParent(&holder);
    StaticBox(scene, "floor", {0.0f, 0.0f}, {4.0f, 0.2f});
    ASSERT_EQ(physics.Raycast({0.0f, 2.0f}, {0, -1}, 10.0f).collider->gameObject().name, "crate");
    // The crate's own local position and its parent's stay the same; only the root moves. The
    // crate's top rises from 1.1 to 1.6, hence the distance of 0.4.
    root.SetPosition({0.0f, 0.5f, 0.0f});
    EXPECT_NEAR(physics.Raycast({0.0f, 2.0f}, {0, -1}, 10.0f).distance, 0.4f, 1e-3f);
    root.SetPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(physics.Raycast({0.0f, 2.0f}, {0, -1}, 10.0f).collider->gameObject().name, "floor");
}

// The enabled flag, the layer and the rotation are plain fields: a cast compares them only when
// one of them changed somewhere, so each must say so, turning as much as switching off.
TEST(SyncBetweenQueries, SeesAStaticPlankTurnedAndAFieldSetBackAgain) {
    Scene scene;
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    GameObject& plank = StaticBox(scene, "plank", {0.8f, 1.0f}, {2.0f, 0.1f});
    StaticBox(scene, "floor", {0.0f, 0.0f}, {4.0f, 0.2f});
    ASSERT_EQ(physics.Raycast({0.0f, 2.0f}, {0, -1}, 10.0f).collider->gameObject().name, "plank");
    // Lying flat, the plank covers x from -0.2 to 1.8 and blocks the ray at x = 0. Upright it
    // covers only 0.75 to 0.85, and the ray passes.
    plank.rotation = 90.0f;
    EXPECT_EQ(physics.Raycast({0.0f, 2.0f}, {0, -1}, 10.0f).collider->gameObject().name, "floor");
    plank.rotation = 0.0f;
    EXPECT_EQ(physics.Raycast({0.0f, 2.0f}, {0, -1}, 10.0f).collider->gameObject().name, "plank");
    // Off and on again between two casts is no change at all.
    plank.GetComponent<Collider2D>()->enabled = false;
    plank.GetComponent<Collider2D>()->enabled = true;
    EXPECT_EQ(physics.Raycast({0.0f, 2.0f}, {0, -1}, 10.0f).collider->gameObject().name, "plank");
    // Switched off for good this time: the cancelled change before it must not hide this one.
    plank.GetComponent<Collider2D>()->enabled = false;
    EXPECT_EQ(physics.Raycast({0.0f, 2.0f}, {0, -1}, 10.0f).collider->gameObject().name, "floor");
}

TEST(SyncBetweenQueries, SeesATileClearedSinceTheLastQuery) {
    Scene scene;
    PhysicsWorld& physics = scene.System<PhysicsWorld>();
    GameObject& ground = scene.CreateObject("ground");
    auto& map = ground.AddComponent<Tilemap>();
    map.SetCellSize({1.0f, 1.0f});
    map.SetTile({0, 0}, 1);
    map.SetTile({0, 1}, 1);
    ground.AddComponent<TilemapCollider2D>();
    // The two tiles stack up to y = 2, so a ray from 5 travels 3; with the upper one cleared, the
    // top is at 1 and it travels 4.
    EXPECT_NEAR(physics.Raycast({0.5f, 5.0f}, {0, -1}, 10.0f).distance, 3.0f, 1e-3f);
    map.ClearTile({0, 1});
    EXPECT_NEAR(physics.Raycast({0.5f, 5.0f}, {0, -1}, 10.0f).distance, 4.0f, 1e-3f);
}

// The step syncs too, and skips the same way: a collider switched off under a box at rest must
// let it fall even though nothing has moved since the box settled.
TEST(SyncBetweenQueries, AStepSeesAColliderSwitchedOffUnderABoxAtRest) {
    Scene scene;
    GameObject& floor = StaticBox(scene, "floor", {0.0f, 0.0f}, {4.0f, 0.2f});
    GameObject& box = DynamicBox(scene, "box", {0.0f, 0.3f}, {0.2f, 0.2f});
    // Long enough for the box to drop its 0.1 and settle, so that nothing moves any more when the
    // floor is switched off.
    RunFor(scene, 2.0f);
    const float rested = box.Position().y;
    ASSERT_NEAR(rested, 0.2f, 0.02f);
    floor.GetComponent<Collider2D>()->enabled = false;
    RunFor(scene, 0.5f);
    // Half a second of free fall covers about 1.2 units, so 0.5 leaves a wide margin while still
    // ruling out a box that stayed at rest.
    EXPECT_LT(box.Position().y, rested - 0.5f);
}
