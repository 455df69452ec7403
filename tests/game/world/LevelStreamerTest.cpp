// The level streamer on the real chunk templates: laying the course, the look-ahead, pruning,
// continuations, restarts, level tests and an empty level list.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <typeinfo>

#include "WorldFixture.h"
#include "game/world/Collectibles.h"
#include "platform/scene/StagedClone.h"

namespace world_test {
namespace {

// An object tree as text: names, local positions, component kinds and activity, in child order.
void Describe(const engine::GameObject& object, int depth, std::ostringstream& out) {
    // Depth (z) is left out of the text, so two trees that differ only in z describe alike.
    const engine::Vec3 p = object.LocalPosition();
    out << std::string(static_cast<size_t>(depth), ' ') << object.name << " (" << p.x << ", " << p.y << ")"
        << (object.ActiveSelf() ? "" : " off");
    // The text typeid gives is up to the compiler, so descriptions are only good for comparing
    // with each other inside one run, not with a stored string.
    for (const auto& c : object.Components()) out << " " << typeid(*c).name();
    out << "\n";
    // Children are written in their stored order, one space deeper for each level, so the same
    // parts in another order give a different text.
    for (const engine::GameObject* child : object.Children()) Describe(*child, depth + 1, out);
}

std::string Describe(const engine::GameObject& root) {
    std::ostringstream out;
    Describe(root, 0, out);
    return out.str();
}

// World position, so it can be compared directly with the next chunk's position. The found child
// is dereferenced unchecked: the chunk must have one of this name.
engine::Vec3 EndMarker(const engine::GameObject& chunk) { return chunk.FindChild("LevelEndPosition")->Position(); }

// Compared axis by axis with a small tolerance, because marker positions are float sums that pick
// up rounding along the course.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// No frame is stepped here: AddStreamer switches the streamer on last, and the whole course has to
// stand when it returns.
TEST(LevelStreamer, SetUpLaysTheStartChunkAndThreeChunksEndToEnd) {
    WorldFixture f;
    game::LevelManager& lvl = f.AddStreamer(PlainLevels());

    ASSERT_TRUE(lvl.mapStart);
    EXPECT_EQ(lvl.mapStart->name, "start");
    EXPECT_EQ(lvl.mapStart->Parent(), nullptr);
    ExpectNear(lvl.mapStart->Position(), {0, 0, 0});
    ASSERT_EQ(lvl.LevelsToRecycle.size(), 3u);
    EXPECT_EQ(f.LiveChunks().size(), 3u);
    engine::Vec3 end = EndMarker(*lvl.mapStart);
    // Walks the chain: each chunk must sit on the end marker of the one before it, beginning with
    // the start chunk. After the loop `end` holds the last marker, which the streamer must have
    // remembered.
    for (const auto& chunk : lvl.LevelsToRecycle) {
        ExpectNear(chunk->Position(), end);
        end = EndMarker(*chunk);
    }
    ExpectNear(lvl.lastEndPosition, end);
    // The start chunk carries the starter collectible, found as soon as it is laid.
    ASSERT_TRUE(f.coll->starterCollectible);
    EXPECT_TRUE(f.coll->starterCollectible->gameObject().IsDescendantOf(*lvl.mapStart));
}

// Pins the limit as strict: at 9.99 units a fourth chunk comes, at exactly 10 the course stays at
// three.
TEST(LevelStreamer, PlacesAChunkOnlyWhenTheRunnerIsCloserThanTenUnits) {
    struct Case {
        float distance;
        size_t chunksAfter;
    };
    for (const Case c : {Case{9.99f, 4}, Case{10.0f, 3}}) {
        SCOPED_TRACE(c.distance);
        WorldFixture f;
        game::LevelManager& lvl = f.AddStreamer(PlainLevels());
        // The runner goes straight up from the marker, so the whole distance is in y. A placed
        // chunk moves the end sideways and out of range again, which is why six frames add one
        // chunk and not more.
        f.runner->SetPosition(lvl.lastEndPosition + engine::Vec3{0, c.distance, 0});
        f.RunFor(0.1f);
        EXPECT_EQ(lvl.LevelsToRecycle.size(), c.chunksAfter);
    }
}

TEST(LevelStreamer, TheLookAheadIsADistanceNotADirection) {
    WorldFixture f;
    game::LevelManager& lvl = f.AddStreamer(PlainLevels());
    // Far past the end marker (moved ahead by code): nothing is placed.
    f.runner->SetPosition(lvl.lastEndPosition + engine::Vec3{10.5f, 0, 0});
    f.RunFor(0.1f);
    EXPECT_EQ(lvl.LevelsToRecycle.size(), 3u);
    // Just past it, the runner is near the end and a chunk comes, one per frame at most.
    f.runner->SetPosition(lvl.lastEndPosition + engine::Vec3{5.0f, 0, 0});
    f.stepper.Step(kFrame);
    EXPECT_EQ(lvl.LevelsToRecycle.size(), 4u);
}

// Pruning comes before placing. A list of 4 is left whole and grows to 5; a list of 5 first drops
// its front and then grows back to 5.
TEST(LevelStreamer, KeepsTheNewestFourAndNeverTheStartChunk) {
    WorldFixture f;
    game::LevelManager& lvl = f.AddStreamer(PlainLevels());
    lvl.SpawnNewLevel();
    ASSERT_EQ(lvl.LevelsToRecycle.size(), 4u);
    // Laying the course may already have logged this line, so only the difference from here on
    // counts.
    const size_t prunedLines = f.log.Count("LVL - 4");

    // Exactly four: nothing is destroyed, but the line is logged.
    const engine::Ref<engine::GameObject> oldest = lvl.LevelsToRecycle.front();
    lvl.SpawnNewLevel();
    EXPECT_EQ(f.log.Count("LVL - 4"), prunedLines + 1);
    EXPECT_FALSE(oldest->IsDestroying());
    ASSERT_EQ(lvl.LevelsToRecycle.size(), 5u);

    // Five: the oldest is forgotten at once and taken down a few objects a frame, never a whole
    // chunk in one frame.
    const size_t parts = oldest->Children().size();
    // With fewer children than one frame's slice the chunk could go in a single frame, and the
    // loop below would show nothing about spreading the work.
    ASSERT_GT(parts, static_cast<size_t>(game::LevelManager::kTakeDownObjectsPerFrame));
    lvl.SpawnNewLevel();
    EXPECT_EQ(lvl.LevelsToRecycle.size(), 5u);
    EXPECT_TRUE(std::none_of(lvl.LevelsToRecycle.begin(), lvl.LevelsToRecycle.end(),
                             [&oldest](const engine::Ref<engine::GameObject>& c) { return c == oldest; }));
    int frames = 0;
    // The reference turns false once the object is really gone, which ends the loop. The cap of
    // 1000 frames makes a stalled take-down fail instead of hang.
    for (size_t left = parts; oldest && frames < 1000; ++frames) {
        f.stepper.Step(kFrame);
        // When the chunk has gone during this step, nothing is left, so the last frame is charged
        // with all the children that remained.
        const size_t now = oldest ? oldest->Children().size() : 0;
        // A frame without a physics step takes a larger slice than one with.
        const bool quiet = f.scene.time().StepsThisFrame() == 0;
        // Both counts are unsigned: a chunk that gained children would wrap to a huge difference
        // and fail here too.
        EXPECT_LE(left - now, static_cast<size_t>(quiet ? game::LevelManager::kTakeDownObjectsPerQuietFrame
                                                        : game::LevelManager::kTakeDownObjectsPerFrame));
        left = now;
    }
    EXPECT_FALSE(oldest);
    EXPECT_GT(frames, 1);
    // Five live chunks match the five listed ones, so nothing but the forgotten chunk was taken
    // down.
    EXPECT_EQ(f.LiveChunks().size(), 5u);
    EXPECT_TRUE(lvl.mapStart);
}

TEST(LevelStreamer, AContinuationFollowsItsChunkInTheSameStep) {
    WorldFixture f;
    const engine::Template* castle = RealChunk("castle-blue");
    ASSERT_NE(castle, nullptr);
    game::LevelManager& lvl = f.AddStreamer({castle});
    // Three steps of two chunks each: 2, 4, then four are kept and two more come.
    ASSERT_EQ(lvl.LevelsToRecycle.size(), 6u);

    // From six chunks the two oldest go and four stay, then the castle and its keep are appended,
    // so the new pair sits at indexes 4 and 5.
    lvl.SpawnNewLevel();
    ASSERT_EQ(lvl.LevelsToRecycle.size(), 6u);
    const engine::GameObject& chunk = *lvl.LevelsToRecycle[4];
    const engine::GameObject& keep = *lvl.LevelsToRecycle[5];
    EXPECT_EQ(chunk.name, "castle-blue");
    EXPECT_EQ(keep.name, "castle-blue-keep");
    ExpectNear(keep.Position(), EndMarker(chunk));
    // The next chunk has to join the keep, so the remembered end is the keep's marker and not the
    // castle's.
    ExpectNear(lvl.lastEndPosition, EndMarker(keep));
    EXPECT_FALSE(lvl.continuedLevel);
    EXPECT_TRUE(f.log.Contains("LVL MANAGER: Spawned the continuation level"));
}

TEST(LevelStreamer, RestartTearsTheCourseDownAndLaysTwoChunks) {
    WorldFixture f;
    game::LevelManager& lvl = f.AddStreamer(PlainLevels());
    // Away from the start on all three axes, with z at 0.5, so that the final check also proves
    // the depth is put back to 0.
    f.runner->SetPosition({40.0f, 3.0f, 0.5f});
    const size_t deletedBefore = f.log.Count("LVL DELETED");

    lvl.RestartLevels();
    f.stepper.Step(kFrame);

    // One line for each of the three chunks laid at set-up; the start chunk adds none.
    EXPECT_EQ(f.log.Count("LVL DELETED"), deletedBefore + 3);
    ASSERT_EQ(f.LiveChunks().size(), 2u);
    EXPECT_EQ(lvl.LevelsToRecycle.size(), 2u);
    // The start chunk survives a restart, and the new course joins its end marker again.
    ExpectNear(lvl.LevelsToRecycle.front()->Position(), EndMarker(*lvl.mapStart));
    EXPECT_FALSE(lvl.recyclingEverything);
    EXPECT_TRUE(f.log.Contains("LVL COPIED"));
    const engine::Vec3 start = f.startMarker->Position();
    ExpectNear(f.runner->Position(), {start.x, start.y, 0.0f});
}

TEST(LevelStreamer, ALevelTestEndsTheCourseAtTheStartOfTheEndChunk) {
    WorldFixture f;
    game::LevelManager& lvl = f.AddRealStreamer();
    // The index counts within the full real level list, so it only fits a streamer made by
    // AddRealStreamer. A missing name gives -1, which the assertion stops before it is used.
    const int castle = LevelIndex("castle-blue");
    ASSERT_GE(castle, 0);

    lvl.SpawnSpecificLevel(castle);
    f.stepper.Step(kFrame);

    EXPECT_TRUE(lvl.testingLevel);
    // The tested chunk and the end chunk are listed; the continuation between them is not.
    ASSERT_EQ(lvl.LevelsToRecycle.size(), 2u);
    EXPECT_EQ(lvl.LevelsToRecycle[0]->name, "castle-blue");
    EXPECT_EQ(lvl.LevelsToRecycle[1]->name, "finish");
    ExpectNear(lvl.LevelsToRecycle[0]->Position(), EndMarker(*lvl.mapStart));
    // Here the remembered end is the finish chunk's own position, not its end marker as in normal
    // streaming.
    ExpectNear(lvl.lastEndPosition, lvl.LevelsToRecycle[1]->Position());
    // Castle, keep and finish are all live, one more than the list holds.
    ASSERT_EQ(f.LiveChunks().size(), 3u);

    // No streaming while testing, however close the runner comes.
    f.runner->SetPosition(lvl.lastEndPosition);
    // At distance zero the ten-unit rule would place a chunk, so an unchanged count shows that the
    // test mode holds it back.
    f.RunFor(0.1f);
    EXPECT_EQ(f.LiveChunks().size(), 3u);
}

// The second test clears the listed chunks of the first, but the keep was never listed and so
// stays in the scene.
TEST(LevelStreamer, ASecondLevelTestLeavesTheFirstTestsContinuation) {
    WorldFixture f;
    game::LevelManager& lvl = f.AddRealStreamer();
    lvl.SpawnSpecificLevel(LevelIndex("castle-blue"));
    f.stepper.Step(kFrame);
    lvl.SpawnSpecificLevel(LevelIndex("meadow"));
    f.stepper.Step(kFrame);

    std::vector<std::string> names;
    // LiveChunks gives the children of the map parent in order, so the leftover keep comes before
    // the newly laid chunks.
    for (engine::GameObject* chunk : f.LiveChunks()) names.push_back(chunk->name);
    EXPECT_EQ(names, (std::vector<std::string>{"castle-blue-keep", "meadow", "finish"}));

    // Only a restart clears it.
    lvl.RestartLevels();
    f.stepper.Step(kFrame);
    for (engine::GameObject* chunk : f.LiveChunks()) EXPECT_NE(chunk->name, "castle-blue-keep");
}

TEST(LevelStreamer, AnEmptyLevelListEndsTheCourseAtTheStartChunk) {
    WorldFixture f;
    game::LevelManager& lvl = f.AddStreamer({});
    const char* line = "LVL MANAGER: No more levels left in the Level List, we recycle now";
    // The line is already logged while the course is being laid, before any frame runs.
    EXPECT_EQ(f.log.Count(line), 1u);
    EXPECT_TRUE(lvl.recyclingEverything);
    EXPECT_TRUE(lvl.LevelsToRecycle.empty());
    ExpectNear(lvl.lastEndPosition, EndMarker(*lvl.mapStart));

    f.runner->SetPosition(lvl.lastEndPosition);
    // Thirty frames with the runner right at the end must neither place a chunk nor log the line a
    // second time.
    f.RunFor(0.5f);
    EXPECT_TRUE(f.LiveChunks().empty());
    EXPECT_EQ(f.log.Count(line), 1u);
}

TEST(LevelStreamer, EveryChunkBuiltAPartAtATimeEndsAsItsWholeClone) {
    WorldFixture f;
    for (const auto& recipe : RealWorld().owned) {
        SCOPED_TRACE(recipe->name);
        // Both copies stand at the same place, because the root's own position is part of the
        // compared text.
        const engine::GameObject& whole = f.scene.Instantiate(*recipe, {100.0f, 0.0f, 0.0f});
        engine::StagedClone staged(f.scene, *recipe, {100.0f, 0.0f, 0.0f});
        // More than three parts, so that the staged copy is really put together in steps and the
        // comparison means something.
        EXPECT_GT(staged.PartsLeft(), 3u);
        staged.Finish();
        EXPECT_EQ(Describe(*staged.Root()), Describe(whole));
    }
}

TEST(LevelStreamer, AStreamedChunkStandsWithItsEndMarkerAtOnceAndGoesUpAPartEveryOtherFrame) {
    WorldFixture f;
    game::LevelManager& lvl = f.AddStreamer(PlainLevels());
    f.Begin();
    const engine::Vec3 end = lvl.lastEndPosition;
    // Nine units off is close enough to have a chunk placed, yet far enough that it is not
    // finished at once for being near.
    f.runner->SetPosition(end - engine::Vec3{9.0f, 0.0f, 0.0f});
    f.stepper.Step(kFrame);
    ASSERT_EQ(lvl.LevelsToRecycle.size(), 4u);
    const engine::GameObject& placed = *lvl.LevelsToRecycle.back();
    ASSERT_TRUE(lvl.IsBeingBuilt(placed));
    ExpectNear(placed.Position(), end);
    ExpectNear(lvl.lastEndPosition, EndMarker(placed));
    size_t parts = placed.Children().size();
    bool grewLastFrame = true;  // the placing frame built the first part
    int frames = 0;
    int grew = 0;
    for (; lvl.IsBeingBuilt(placed) && frames < 1000; ++frames) {
        f.stepper.Step(kFrame);
        // The child count is the measure of progress: a change means that a part went up in this
        // frame.
        const bool grows = placed.Children().size() != parts;
        EXPECT_FALSE(grows && grewLastFrame) << "two parts in a row, frame " << frames;
        grew += grows ? 1 : 0;
        grewLastFrame = grows;
        parts = placed.Children().size();
    }
    // Makes sure the loop saw a real staged build; a chunk that stood complete after one or two
    // parts would pass the spacing check too easily.
    EXPECT_GT(grew, 5);
    EXPECT_FALSE(lvl.IsBeingBuilt(placed));
}

TEST(LevelStreamer, AChunkStillGoingUpIsFinishedWhenTheRunnerComesNear) {
    WorldFixture f;
    game::LevelManager& lvl = f.AddStreamer(PlainLevels());
    f.Begin();
    f.runner->SetPosition(lvl.lastEndPosition - engine::Vec3{9.0f, 0.0f, 0.0f});
    f.stepper.Step(kFrame);
    const engine::GameObject& placed = *lvl.LevelsToRecycle.back();
    ASSERT_TRUE(lvl.IsBeingBuilt(placed));
    // Moved by code, as a runner sped up far past any animal would arrive.
    f.runner->SetPosition(placed.Position() - engine::Vec3{1.0f, 0.0f, 0.0f});
    // Two frames are the allowance for finishing. Left at nine units, the chunk would go up only a
    // part every other frame.
    f.stepper.Step(kFrame);
    f.stepper.Step(kFrame);
    EXPECT_FALSE(lvl.IsBeingBuilt(placed));
    EXPECT_NE(placed.FindChild("Ground"), nullptr);
}

}  // namespace
}  // namespace world_test
