// The missions on the real scene: what each kind counts, paying and replacing a finished one, the
// level picker's tests counting nothing, and the draws never moving the run's random sequence.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "support/GameHarness.h"
#include "game/missions/MissionBoard.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "game/world/DestructableTiles.h"
#include "game/world/LevelManager.h"
#include "platform/physics/Collision2D.h"
#include "platform/scene/Scene.h"
#include "scene/runner/AutoplayBot.h"

namespace {

using game::MissionBoard;
using game::MissionKind;
using game_test::GameHarness;

// Gives the live board of the game's scene, so what a test writes through it takes effect in that
// game. The scene must have a board, since the pointer is dereferenced directly.
MissionBoard& Board(GameHarness& game) { return *MissionBoard::Of(game.scene); }

// Makes a mission of the kind (with this target) the only active one.
void GiveOnly(GameHarness& game, MissionKind kind, int target) {
    MissionBoard& board = Board(game);
    for (size_t i = 0; i < board.missions.size(); ++i) {
        if (board.missions[i].kind != kind) continue;
        board.missions[i].target = target;
        // Clearing the whole array drops the missions drawn at startup along with their progress
        // and done flags. The slot then refers to its mission by index into board.missions, and
        // the first mission of the kind is taken.
        board.active = {};
        board.active[0].mission = static_cast<int>(i);
        return;
    }
    // FAIL returns from this helper only; the calling test is marked failed but carries on.
    FAIL() << "no mission of kind " << game::MissionKindName(kind);
}

// Goes through the scene's named operations instead of calling the hub directly. A failed
// assertion leaves this helper but not the test.
void StartRun(GameHarness& game) { ASSERT_TRUE(game.scene.operations().Call("GameManager.GameStart")); }
void Die(GameHarness& game) { game.gm->_DeathNow(); }
void BackToStart(GameHarness& game) { game.gm->GameOver(); }
void Continue(GameHarness& game) {
    game.gm->StartReplay();
    // Callers may go straight on to another death, so the wait has to be long enough for the run
    // to be under way again.
    game.RunFor(3.2f);
}
void AddBot(GameHarness& game) {
    game.scene.CreateObject("AutoplayBot").AddComponent<scene::AutoplayBot>().jumpOnly = true;
}

// Two finished runs, the first of them continued once after its first death.
void TwoRunsTheFirstContinued(GameHarness& game) {
    // The sequence holds three deaths but only two runs, so a count taken at each death would give
    // 3 where the cases expect 2. It stops at the last death without returning to the start
    // screen, so the second run must be counted by then.
    StartRun(game);
    Die(game);
    Continue(game);
    Die(game);
    BackToStart(game);
    StartRun(game);
    Die(game);
}

struct KindCase {
    const char* name;
    MissionKind kind;
    // Set well above what the play reaches, so the mission stays unfinished and its progress can
    // still be read from the slot.
    int target;
    std::function<void(GameHarness&)> play;
    // The progress the play must leave (read after it, from the scene).
    std::function<int(GameHarness&)> expected;
};

const KindCase kKindCases[] = {
    {"coins in one run, the better run kept", MissionKind::CoinsInRun, 100000,
     [](GameHarness& game) {
         StartRun(game);
         // Writes the run's tally directly, so the result does not depend on which coins the
         // runner happens to meet.
         game.end->roundTotalCoinsCollected = 40;
         Die(game);
         BackToStart(game);
         StartRun(game);
         // The lower second run tells the rules apart: keeping the best gives 40, adding the runs
         // would give 65 and keeping the latest 25.
         game.end->roundTotalCoinsCollected = 25;
         Die(game);
     },
     [](GameHarness&) { return 40; }},
    {"distance in one run", MissionKind::DistanceInRun, 100000,
     [](GameHarness& game) {
         StartRun(game);
         // Covers some ground first. The expected value is the hub's own score, so no fixed
         // distance has to be kept up to date here.
         game.RunFor(3.0f);
         Die(game);
     },
     [](GameHarness& game) { return game.gm->BlocksRanScore(); }},
    {"runs with an animal of the runner's group, a continued run once", MissionKind::RunsWithGroup, 100,
     TwoRunsTheFirstContinued,
     [](GameHarness&) { return 2; }},
    {"pig floors smashed", MissionKind::PigFloorsSmashed, 100,
     [](GameHarness& game) {
         StartRun(game);
         auto& floor = game.scene.CreateObject("Pig floor").AddComponent<game::DestructableTiles>();
         // Calls the break directly, with no runner or real contact. Both calls hit the same
         // object and the case expects 2, so breaks are counted, not distinct floors.
         floor.BreakTile(engine::Collision2D{}, 100);
         floor.BreakTile(engine::Collision2D{}, 100);
     },
     [](GameHarness&) { return 2; }},
    {"hazards jumped over by the bot", MissionKind::HazardsJumped, 100000,
     [](GameHarness& game) {
         AddBot(game);
         StartRun(game);
         // How many hazards come up is not fixed, so the expectation returns the progress itself
         // when it is above zero and -1 otherwise. A count of 7 compares 7 with 7 and passes; a
         // count of 0 compares 0 with -1 and fails.
         game.RunFor(25.0f);
     },
     [](GameHarness& game) { return Board(game).active[0].progress > 0 ? Board(game).active[0].progress : -1; }},
    {"continues used", MissionKind::ContinuesUsed, 100,
     [](GameHarness& game) {
         StartRun(game);
         Die(game);
         // No second death follows, so the continue has to be counted when it is used, not when
         // the run ends.
         Continue(game);
     },
     [](GameHarness&) { return 1; }},
    {"runs finished, a continued run once", MissionKind::RunsFinished, 100,
     TwoRunsTheFirstContinued,
     [](GameHarness&) { return 2; }},
};

}  // namespace

TEST(Missions, EachKindCountsWhatItSays) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(c.name);
        // A new game for each case keeps progress, coins and the changed target from leaking into
        // the next one.
        GameHarness game;
        GiveOnly(game, c.kind, c.target);
        c.play(game);
        EXPECT_EQ(Board(game).active[0].progress, c.expected(game));
        EXPECT_FALSE(Board(game).active[0].done);
    }
}

TEST(Missions, DistanceWithoutAHitStopsAtTheFirstHeartLost) {
    GameHarness game;
    GiveOnly(game, MissionKind::DistanceWithoutHit, 100000);
    StartRun(game);
    game.RunFor(1.5f);
    const int atHit = game.gm->BlocksRanScore();
    // Takes one of the three starting hearts, so the run goes on and the score keeps rising after
    // the hit.
    game.gm->ModifyResource("SUB", "HEART", 1);
    game.RunFor(1.5f);
    Die(game);
    EXPECT_GT(atHit, 0);
    EXPECT_GT(game.gm->BlocksRanScore(), atHit + 5);
    // The score must have moved more than 5 past the hit, so a margin of 1 still separates a
    // stopped count from one that ran on. With a hit at 12 and an end at 24, only 11 to 13 pass.
    EXPECT_NEAR(Board(game).active[0].progress, atHit, 1);
}

TEST(Missions, AFinishedMissionPaysOnceShowsAndMakesWayForADrawAtTheStartScreen) {
    GameHarness game;
    GiveOnly(game, MissionKind::DistanceInRun, 5);
    // Copied, because the slot is given another mission later and the reward and id of this one
    // are still needed then.
    const game::MissionSpec paid = *Board(game).MissionOf(Board(game).active[0]);
    const int coins = game.gm->Coins(), diamonds = game.gm->Diamonds();
    const int sounds = game.Played("Mission Complete Sound");
    StartRun(game);
    game.RunFor(2.0f);
    Die(game);
    EXPECT_TRUE(Board(game).active[0].done);
    // Besides what the run picked up.
    const auto earned = [&] {
        // Takes the starting balance and the run's own pickups off the total. From 100 coins, with
        // 4 picked up and 50 paid, 154 - 100 - 4 leaves 50.
        return std::pair{game.gm->Coins() - coins - game.end->roundTotalCoinsCollected,
                         game.gm->Diamonds() - diamonds - game.end->roundDiamondsCollected};
    };
    // A mission pays in one currency, so one half of the pair is zero and a payment in the wrong
    // one fails too.
    const std::pair reward{paid.paysDiamonds ? 0 : paid.reward, paid.paysDiamonds ? paid.reward : 0};
    EXPECT_EQ(earned(), reward);
    EXPECT_EQ(game.Played("Mission Complete Sound"), sounds + 1);
    EXPECT_TRUE(Board(game).completeBadge->ActiveSelf());
    EXPECT_EQ(game.State()["missions"][0]["done"], true);

    // A continue and a second death pay nothing more.
    Continue(game);
    Die(game);
    EXPECT_EQ(earned(), reward);

    // Up to here the finished mission has kept its slot; the return to the start screen is what
    // replaces it and hides the badge.
    BackToStart(game);
    const game::MissionSpec* drawn = Board(game).MissionOf(Board(game).active[0]);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(drawn->id, paid.id);
    EXPECT_FALSE(Board(game).active[0].done);
    EXPECT_EQ(Board(game).active[0].progress, 0);
    EXPECT_FALSE(Board(game).completeBadge->ActiveSelf());
}

TEST(Missions, ThreeOfDifferentKindsAreDrawnTheSameForEveryFreshSaveAndSeed) {
    // The two seeds differ on purpose: equal draws show that the missions do not depend on the
    // run's seed.
    GameHarness first({.seed = 3});
    GameHarness second({.seed = 11});
    std::set<MissionKind> kinds;
    for (int i = 0; i < MissionBoard::kActiveCount; ++i) {
        const game::MissionSpec* a = Board(first).MissionOf(Board(first).active[static_cast<size_t>(i)]);
        const game::MissionSpec* b = Board(second).MissionOf(Board(second).active[static_cast<size_t>(i)]);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->id, b->id);
        kinds.insert(a->kind);
    }
    // A set drops duplicates, so a size of 3 means no kind was repeated. The kinds of the first
    // game are enough, as the ids were found equal.
    EXPECT_EQ(kinds.size(), 3u);
}

TEST(Missions, ALevelTestCountsForNothing) {
    GameHarness game;
    // With a target of 1, a single counted run would already finish the mission.
    GiveOnly(game, MissionKind::RunsFinished, 1);
    // Set before the run starts, so the start, the replay and the death all happen as a level
    // test.
    game.gm->lvl_M->testCourse = true;
    StartRun(game);
    game.RunFor(1.0f);
    game.gm->StartReplay();
    game.RunFor(3.2f);
    Die(game);
    EXPECT_EQ(Board(game).active[0].progress, 0);
    EXPECT_FALSE(Board(game).active[0].done);
}

TEST(Missions, ScriptsExpectProgressThroughTheDump) {
    GameHarness game;
    GiveOnly(game, MissionKind::DistanceInRun, 100000);
    // The expectations run 0.2 seconds after the death call, and an empty result from Play is the
    // pass. Slot 1 is null because GiveOnly cleared the other slots.
    EXPECT_TRUE(game.Play("at 0.2 click startScreenButton\n"
                          "at 3.0 call GameManager._DeathNow\n"
                          "at 3.2 expect missions.0.kind == \"distanceInRun\"\n"
                          "at 3.2 expect missions.0.progress >= 20\n"
                          "at 3.2 expect missions.0.done == false\n"
                          "at 3.2 expect missions.1 == null\n")
                    .empty());
}
