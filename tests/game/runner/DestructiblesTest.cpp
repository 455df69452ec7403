// Breakable terrain meeting the runners: single blocks break by the destroyer's tag and their flags;
// a pig floor breaks only under a smashing pig, pays 100 coins per contact, and stays broken.

#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "game/world/Destructable.h"
#include "game/world/DestructableTiles.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/tilemap/Tilemap.h"
#include "scene/world/DestructibleBuilder.h"
#include "scene/world/WorldArt.h"

namespace runner_test {
namespace {

using Kind = game::Player::MyCharacter;
using Tiles = game::DestructableTiles;

struct BlockCase {
    bool pigBlock;
    bool goatBlock;
    const char* tag;
    bool breaks;
};

class BlockBreaking : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockBreaking, ByTheDestroyersTagWhenTheBlockTakesIt) {
    const BlockCase c = GetParam();
    RunnerFixture f;
    const auto art = scene::WorldArt::Create();
    const engine::Vec3 at{5.0f, 0.08f, 0.0f};
    engine::GameObject& block =
        scene::DestructibleBuilder(*art, f.scene).Block(f.scene.CreateObject("Chunk"), at, c.pigBlock, c.goatBlock);
    engine::GameObject& destroyer = f.scene.CreateObject("Destroyer", nullptr, at);
    destroyer.tag = c.tag;
    auto& collider = destroyer.AddComponent<engine::BoxCollider2D>(engine::Vec2{0.1f, 0.1f});
    f.RunFor(kFrame);
    block.GetComponent<game::Destructable>()->OnTriggerEnter2D(collider);
    EXPECT_EQ(!block.ActiveSelf(), c.breaks);
    // The tag lines come whatever the flags say.
    EXPECT_EQ(f.log.Contains("DESTRUCTABLE: Its a pig"), std::string(c.tag) == "Destructable/Pig");
    EXPECT_EQ(f.log.Contains("DESTRUCTABLE: Its a goat"), std::string(c.tag) == "Destructable/Goat");
    EXPECT_EQ(f.gm->Coins(), 0) << "blocks pay nothing";
}

INSTANTIATE_TEST_SUITE_P(FlagsAndTags, BlockBreaking,
                         ::testing::Values(BlockCase{true, false, "Destructable/Pig", true},
                                           BlockCase{true, false, "Destructable/Goat", false},
                                           BlockCase{false, true, "Destructable/Goat", true},
                                           BlockCase{false, true, "Destructable/Pig", false},
                                           BlockCase{true, true, "Destructable/Pig", true},
                                           BlockCase{true, true, "Destructable/Goat", true},
                                           BlockCase{false, false, "Destructable/Pig", false},
                                           BlockCase{false, false, "Destructable/Goat", false},
                                           BlockCase{true, true, "Player", false}));

// A pig floor of two planks, its top at y = 0.32, over ground at y = 0, and a runner dropped on it.
struct FloorScene {
    explicit FloorScene(Kind kind) : f(kind, false) {
        f.AddGround(-5.0f, 300.0f);
        floor =
            &scene::DestructibleBuilder(*art, f.scene).PigFloor(f.scene.CreateObject("Chunk"), {1.0f, 0.16f, 0.0f}, 4);
        map = floor->GetComponent<engine::Tilemap>();
        tiles = floor->GetComponent<Tiles>();
        f.startMarker->SetPosition({1.16f, 1.2f, 0.0f});
        f.runner->SetPosition({1.16f, 1.2f, 0.0f});
        f.Begin();
    }
    // Drops the runner from above the floor, smashing on the way down when asked.
    void Drop(bool smash) {
        if (smash) f.player->StartSmash();
        f.RunUntil(1.5f, [&] { return f.player->grounded && f.Body().Velocity().y > -0.1f; });
    }

    RunnerFixture f;
    std::shared_ptr<const scene::WorldArt> art = scene::WorldArt::Create();
    engine::GameObject* floor = nullptr;
    engine::Tilemap* map = nullptr;
    Tiles* tiles = nullptr;
};

TEST(PigFloor, ASmashingPigBreaksThroughForAHundredCoinsAndTheCellStaysEmpty) {
    FloorScene s(Kind::Pig);
    ASSERT_EQ(s.map->TileCount(), 2u);
    s.Drop(true);
    EXPECT_EQ(s.map->TileCount(), 1u);
    EXPECT_EQ(s.f.gm->Coins(), Tiles::kCoinsPerBreak);
    EXPECT_LT(s.f.runner->Position().y, 0.32f) << "through the floor to the ground below";
    EXPECT_TRUE(s.f.log.Contains("TILEMAP: Breaking"));
    s.f.RunFor(3.0f);
    EXPECT_EQ(s.map->TileCount(), 1u) << "a cleared cell never comes back";
}

TEST(PigFloor, BreaksOnlyUnderASmashingPig) {
    FloorScene idle(Kind::Pig);
    idle.Drop(false);
    EXPECT_EQ(idle.map->TileCount(), 2u);
    EXPECT_GT(idle.f.runner->Position().y, 0.32f);
    EXPECT_TRUE(idle.f.log.Contains("TILEMAP: The name of the BREAKER is Pig and is currently SMASHING"));
    EXPECT_FALSE(idle.f.log.Contains("TILEMAP: Breaking"));
    EXPECT_FALSE(idle.f.log.Contains("TILEMAP: No SMASHING happening"));

    // Another runner, even one whose smash flag is set, is no pig.
    FloorScene dog(Kind::Kobi);
    dog.Drop(true);
    EXPECT_EQ(dog.map->TileCount(), 2u);
    EXPECT_TRUE(dog.f.log.Contains("TILEMAP: No SMASHING happening"));
    EXPECT_EQ(dog.f.gm->Coins(), 0);
}

// A contact described by hand, as the physics world hands it over.
engine::Collision2D ContactFrom(engine::GameObject& other, std::initializer_list<engine::Vec2> points) {
    engine::Collision2D contact;
    contact.gameObject = &other;
    contact.normal = {0.0f, -1.0f};
    for (engine::Vec2 point : points)
        contact.contacts[static_cast<size_t>(contact.contactCount++)] = {point, contact.normal, 0.0f};
    return contact;
}

TEST(PigFloor, AThreePointContactClearsItsCellsAndPaysOnce) {
    FloorScene s(Kind::Pig);
    s.f.player->SMASH.smashing = true;
    // The floor's top is at y = 0.32; two points in the first plank, one in the second.
    s.tiles->OnCollisionEnter2D(ContactFrom(*s.f.runner, {{1.05f, 0.32f}, {1.2f, 0.32f}, {1.4f, 0.32f}}));
    EXPECT_EQ(s.map->TileCount(), 0u);
    EXPECT_EQ(s.f.log.Count("TILEMAP: Breaking"), 3u);
    EXPECT_EQ(s.f.gm->Coins(), 100);
    // Each contact that begins anew pays again, even with nothing left to clear.
    s.tiles->OnCollisionEnter2D(ContactFrom(*s.f.runner, {{1.2f, 0.32f}}));
    EXPECT_EQ(s.f.gm->Coins(), 200);
}

TEST(PigFloor, OtherMaterialsAndKindsAndNonRunnersNeverBreak) {
    FloorScene s(Kind::Pig);
    s.f.player->SMASH.smashing = true;
    const engine::Collision2D onFloor = ContactFrom(*s.f.runner, {{1.2f, 0.32f}});
    s.tiles->animalDestroyer = Tiles::Destroyer::Goat;
    s.tiles->OnCollisionEnter2D(onFloor);
    s.tiles->animalDestroyer = Tiles::Destroyer::Pig;
    s.tiles->blockType = Tiles::BlockType::Wood;
    s.tiles->OnCollisionEnter2D(onFloor);
    s.tiles->blockType = Tiles::BlockType::PigFloor;
    engine::GameObject& crate = s.f.scene.CreateObject("Crate");
    s.tiles->OnCollisionEnter2D(ContactFrom(crate, {{1.2f, 0.32f}}));
    EXPECT_EQ(s.map->TileCount(), 2u);
    EXPECT_EQ(s.f.gm->Coins(), 0);
    EXPECT_TRUE(s.f.log.Contains("TILEMAP: The name of the other collider is Crate"));
}

}  // namespace
}  // namespace runner_test
