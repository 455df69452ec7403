// Hazards and checkpoints: hits and hearts, holes and water, the order of the kind flags, the freeze
// after five seconds, continue points and the end checkpoint of a level test.

#include <gtest/gtest.h>

#include <memory>

#include "WorldFixture.h"
#include "game/runner/Checkpoint.h"
#include "game/runner/Obstacles.h"
#include "platform/physics/Rigidbody2D.h"
#include "scene/world/HazardBuilder.h"
#include "scene/world/WorldArt.h"

namespace world_test {
namespace {

// The art is created by the first call and then shared by the later ones, so the tests of the file
// do not build it again. The static pointer owns it until the program ends, which keeps the
// returned reference valid.
const scene::WorldArt& Art() {
    static const std::shared_ptr<const scene::WorldArt> art = scene::WorldArt::Create();
    return *art;
}

/// A hazard built as the chunk recipes build it, standing on nothing in particular.
game::Obstacles& MakeHazard(WorldFixture& f,
                            engine::GameObject& (scene::HazardBuilder::*kind)(engine::GameObject&, engine::Vec3)) {
    // The kind is a pointer to one of the builder's member functions, so one helper serves the
    // dog, cat, kid and trap. The builder is gone when the helper returns; the hazard lives on in
    // the fixture's scene.
    scene::HazardBuilder builder(Art(), f.scene);
    engine::GameObject& parent = f.scene.CreateObject("Chunk", nullptr, {5.0f, 0.0f, 0.0f});
    return *(builder.*kind)(parent, {}).GetComponent<game::Obstacles>();
}

game::Obstacles& MakeHole(WorldFixture& f, bool water) {
    scene::HazardBuilder builder(Art(), f.scene);
    engine::GameObject& parent = f.scene.CreateObject("Chunk", nullptr, {5.0f, 0.0f, 0.0f});
    return *builder.Hole(parent, 0.16f, 0.32f, water).GetComponent<game::Obstacles>();
}

// Calls the trigger callback directly with the runner's collider. A hit therefore needs no
// movement or physics step, and the same hazard can be entered again and again.
void Enter(WorldFixture& f, engine::Component& zone) { zone.OnTriggerEnter2D(*f.runnerCollider); }

/// Position in the log of the first line containing text, or -1.
int LineIndex(const WorldFixture& f, const std::string& text) {
    const auto& lines = f.log.Captured();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

TEST(Hazards, ThreeHeartsLastThreeDogHits) {
    WorldFixture f;
    f.Begin();
    game::Obstacles& dog = MakeHazard(f, &scene::HazardBuilder::Dog);
    // The run starts with three hearts, so the first two hits leave 2 and then 1. The 0.1 seconds
    // are six frames: the fixture counts the effect when its animator enters the Loss state, not
    // at the hit itself.
    for (const int heartsLeft : {2, 1}) {
        Enter(f, dog);
        f.RunFor(0.1f);
        EXPECT_EQ(f.gm->Hearts(), heartsLeft);
        EXPECT_FALSE(f.gm->DeathScreen());
    }
    EXPECT_EQ(f.HeartLossEffects(), 2);
    EXPECT_EQ(f.log.Count("OBSTACLES: Woof!"), 2u);

    Enter(f, dog);
    f.RunFor(0.1f);
    EXPECT_TRUE(f.gm->DeathScreen());
    EXPECT_EQ(f.gm->Hearts(), 0);
    // Still two: the fatal third hit takes the last heart but does not start the loss effect.
    EXPECT_EQ(f.HeartLossEffects(), 2);
    EXPECT_TRUE(f.log.Contains("OBSTACLES: We die"));
    // The dog plays this sound at every hit, the fatal one included, hence three for three
    // entries.
    EXPECT_EQ(f.Played("Death Sound"), 3);
}

TEST(Hazards, TheLastHeartEndsTheRunWithoutTheLossEffect) {
    WorldFixture f;
    f.Begin();
    // Bringing the count down to one makes the very next hit the fatal one, with no earlier hit
    // that could have started the effect.
    f.gm->Restore(game::Resource::Heart, 1);
    Enter(f, MakeHazard(f, &scene::HazardBuilder::Cat));
    f.RunFor(0.1f);
    EXPECT_TRUE(f.gm->DeathScreen());
    EXPECT_EQ(f.gm->Hearts(), 0);
    EXPECT_EQ(f.HeartLossEffects(), 0);
    EXPECT_TRUE(f.log.Contains("OBSTACLES: Meow!"));
}

TEST(Hazards, HolesEndTheRunAndLeaveTheHearts) {
    for (const bool water : {false, true}) {
        SCOPED_TRACE(water ? "water hole" : "hole");
        WorldFixture f;
        f.Begin();
        // No frame runs after the entry, so the death screen has to be up by the time the trigger
        // callback returns. The hearts stay at three, because a hole ends the run without going
        // through them.
        Enter(f, MakeHole(f, water));
        EXPECT_TRUE(f.gm->DeathScreen());
        EXPECT_EQ(f.gm->Hearts(), 3);
        EXPECT_EQ(f.Played("Plop Sound"), water ? 1 : 0);
        EXPECT_TRUE(f.log.Contains("DEATH TEST 2"));
    }
}

TEST(Hazards, TheFirstKindFlagSetDecides) {
    // One row of the table: the flags to set, the hearts left out of three, whether the run ends,
    // and a log line that must appear. A null line means the entry must log nothing at all.
    struct Case {
        const char* name;
        void (*flags)(game::Obstacles&);
        int heartsAfter;
        bool dead;
        const char* line;
    };
    // Each pair sets two flags and expects the outcome of the one that is tested first: trap
    // before dog before hole, and farmer before kid before cat before hole. Water alone does
    // nothing; it only matters together with hole.
    const Case cases[] = {
        {"dog and hole", [](game::Obstacles& o) { o.dog = o.hole = true; }, 2, false, "OBSTACLES: Woof!"},
        {"trap and dog", [](game::Obstacles& o) { o.trap = o.dog = true; }, 2, false, "OBSTACLES: Something caught"},
        {"farmer and kid", [](game::Obstacles& o) { o.farmer = o.kid = true; }, 2, false, "OBSTACLES: There you are!"},
        {"kid and cat", [](game::Obstacles& o) { o.kid = o.cat = true; }, 2, false, "OBSTACLES: Want to play?"},
        {"cat and hole", [](game::Obstacles& o) { o.cat = o.hole = true; }, 2, false, "OBSTACLES: Meow!"},
        {"hole and water", [](game::Obstacles& o) { o.hole = o.water = true; }, 3, true, "DEATH TEST 2"},
        {"water only", [](game::Obstacles& o) { o.water = true; }, 3, false, nullptr},
        {"no kind", [](game::Obstacles&) {}, 3, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for every row, because hearts, the death screen and the captured log would
        // otherwise carry over from the row before.
        WorldFixture f;
        f.Begin();
        engine::GameObject& zone = f.scene.CreateObject("Zone");
        auto& hazard = zone.AddComponent<game::Obstacles>();
        c.flags(hazard);
        // Counted after the first frame and the set-up, so that only lines written by the entry
        // itself can make a difference.
        const size_t linesBefore = f.log.Captured().size();
        Enter(f, hazard);
        EXPECT_EQ(f.gm->Hearts(), c.heartsAfter);
        EXPECT_EQ(f.gm->DeathScreen(), c.dead);
        if (c.line) {
            EXPECT_TRUE(f.log.Contains(c.line));
        } else {
            EXPECT_EQ(f.log.Captured().size(), linesBefore);
        }
        // Only the trap row leaves an entry in the hub's list of active obstacles. This also shows
        // that the trap branch ran and not the dog's.
        EXPECT_EQ(f.gm->ObstaclesActive().size(), std::string(c.name) == "trap and dog" ? 1u : 0u);
    }
}

TEST(Hazards, TheKidSpeaksBeforeTheHitAndTheCatAfter) {
    WorldFixture f;
    f.Begin();
    Enter(f, MakeHazard(f, &scene::HazardBuilder::Kid));
    EXPECT_LT(LineIndex(f, "OBSTACLES: Want to play?"), LineIndex(f, "OBSTACLES: We still have some hearts"));
    // The kid's hit has already logged the line about remaining hearts, and LineIndex returns the
    // first match. Without clearing, the cat's line would be compared with the kid's hit.
    f.log.ClearCapture();
    Enter(f, MakeHazard(f, &scene::HazardBuilder::Cat));
    EXPECT_GT(LineIndex(f, "OBSTACLES: Meow!"), LineIndex(f, "OBSTACLES: We still have some hearts"));
}

TEST(Hazards, NothingHappensToADeadRunnerOrToOthers) {
    WorldFixture f;
    f.Begin();
    game::Obstacles& dog = MakeHazard(f, &scene::HazardBuilder::Dog);
    // The collider stays the same and only the tag changes, so the test shows that the tag decides
    // who can be hurt.
    f.runner->tag = "Chaser";
    Enter(f, dog);
    EXPECT_EQ(f.gm->Hearts(), 3);
    f.runner->tag = "Player";

    // A dry hole ends the run without a sound and without taking a heart. A sound or a lost heart
    // found below would therefore come from the two entries made after the death.
    Enter(f, MakeHole(f, false));
    ASSERT_TRUE(f.gm->DeathScreen());
    Enter(f, dog);
    Enter(f, MakeHole(f, true));
    EXPECT_EQ(f.gm->Hearts(), 3);
    EXPECT_EQ(f.Played("Death Sound"), 0);
    EXPECT_EQ(f.Played("Plop Sound"), 0);
    EXPECT_EQ(f.log.Count("DEATH TEST 2"), 1u);
}

TEST(Hazards, AHazardsBodyIsFrozenAfterFiveSeconds) {
    WorldFixture f;
    f.Begin();
    game::Obstacles& trap = MakeHazard(f, &scene::HazardBuilder::Trap);
    // The trap is made after the first frame, so it has lived 4.9 seconds here and 5.1 after the
    // next run: one check on either side of the five seconds.
    f.RunFor(4.9f);
    ASSERT_TRUE(trap.rb);
    EXPECT_EQ(trap.rb->Constraints(), engine::RigidbodyConstraints2D::FreezeRotation);
    f.RunFor(0.2f);
    EXPECT_EQ(trap.rb->Constraints(), engine::RigidbodyConstraints2D::FreezeAll);
}

TEST(Checkpoints, TheLastCheckpointPassedIsWhereARunContinues) {
    WorldFixture f;
    engine::GameObject& first = f.scene.Instantiate(*RealChunk("meadow"), {0, 0, 0});
    engine::GameObject& second = f.scene.Instantiate(*RealChunk("orchard"), {9, 0, 0});
    f.Begin();
    for (engine::GameObject* chunk : {&first, &second})
        Enter(f, *chunk->FindChild("Checkpoint")->GetComponent<game::Checkpoint>());
    // Each checkpoint replaces the one before it as the continue point, so the hub ends up holding
    // the object entered last.
    EXPECT_EQ(f.gm->PlayAgainPosition().Get(), second.FindChild("Checkpoint"));
    EXPECT_EQ(f.log.Count("Checkpoint Reached"), 2u);
    EXPECT_FALSE(f.gm->DeathScreen());
}

TEST(Checkpoints, TheEndCheckpointEndsALevelTest) {
    WorldFixture f;
    game::LevelManager& lvl = f.AddRealStreamer();
    f.Begin();
    lvl.SpawnSpecificLevel(LevelIndex("meadow"));
    // The tested level is laid with a finish chunk behind it, which makes the finish the last
    // entry of the list.
    engine::GameObject* finish = lvl.LevelsToRecycle.back().Get();
    ASSERT_EQ(finish->name, "finish");
    auto* end = finish->FindChild("End Checkpoint")->GetComponent<game::Checkpoint>();
    ASSERT_TRUE(end->isEnd);

    Enter(f, *end);
    // The streamer has to report the end before the death is logged, so the order of the two lines
    // is checked and not just their presence.
    EXPECT_LT(LineIndex(f, "LEVEL: Reached the end"), LineIndex(f, "DEATH TEST 3"));
    EXPECT_TRUE(f.gm->DeathScreen());
    EXPECT_FALSE(lvl.testingLevel);
    // A test is not a scored run.
    EXPECT_EQ(f.gm->alltimeDeaths, 0);
    EXPECT_FALSE(f.gm->PlayAgainPosition());
}

}  // namespace
}  // namespace world_test
