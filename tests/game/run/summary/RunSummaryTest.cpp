// The run summary on the real scene: the count-up starts when the game-over panel has come in,
// counts every number from 0 to its value over two seconds, ends on the full values and adds the run
// to the runner's statistics once per count-up.

#include <gtest/gtest.h>

#include <string>

#include "SummaryScene.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace {

using summary_test::SummaryScene;

// What a run earned, as the pickups and the scores leave it.
struct RunResult {
    int totalCoins = 0;
    int diamonds = 0;
    int hearts = 0;
    int goldHearts = 0;
    int goods = 0;
    int goldGoods = 0;
    int seconds = 0;
    int metres = 0;
};

// The statistics of one roster entry, to compare before and after.
struct Stats {
    int coins;
    int time;
    int distance;
};

Stats StatsOf(const game::AnimalPicture& pic) { return {pic.coinsEarned, pic.timeRan, pic.distanceRan}; }

std::string Text(const engine::Ref<engine::UIText>& field) { return field ? field->text : "<no field>"; }

int Number(const engine::Ref<engine::UIText>& field) { return std::stoi(Text(field)); }

// The frames of the game-over panel's entry before the run's numbers are set: the falling body may
// still touch a pickup it was about to reach.
constexpr int kSettleFrames = 5;

// Starts a run, dies a second later and, while the game-over panel comes in, leaves the run's
// tallies and scores as given (final scoring has run by then, so nothing changes them any more).
void RunAndDie(SummaryScene& s, const RunResult& run) {
    s.gm->GameStart();
    s.RunFor(1.0f);
    s.gm->_DeathNow();
    s.RunFrames(kSettleFrames);
    ASSERT_FALSE(s.counter->startCounting);
    game::EndManager& end = *s.end;
    end.roundTotalCoinsCollected = run.totalCoins;
    end.roundDiamondsCollected = run.diamonds;
    end.roundHeartsCollected = run.hearts;
    end.roundGoldHeartsCollected = run.goldHearts;
    end.roundAnimalGoodsCollected = run.goods;
    end.roundGoldAnimalGoodsCollected = run.goldGoods;
    s.gm->SetScores(run.seconds, run.metres);
}

// Frames until the count-up starts (give up after a second).
int FramesUntilCounting(SummaryScene& s) {
    int frames = 0;
    while (!s.counter->startCounting && frames < 60) {
        s.RunFrames(1);
        ++frames;
    }
    return frames;
}

TEST(RunSummary, TheCountUpStartsWhenTheGameOverPanelHasComeIn) {
    SummaryScene s;
    RunAndDie(s, {});
    EXPECT_FALSE(s.counter->startCounting);
    const int frames = FramesUntilCounting(s);
    // The panel's entry animation takes 0.3 seconds.
    EXPECT_GE(frames + kSettleFrames, 15);
    EXPECT_LE(frames + kSettleFrames, 22);
    EXPECT_TRUE(s.counter->startCounting);
}

TEST(RunSummary, NumbersAreHalfWayAtHalfTimeAndFullAtTheEndAndTheRunIsAddedOnce) {
    SummaryScene s;
    const RunResult run{50, 4, 2, 1, 6, 3, 125, 40};
    RunAndDie(s, run);
    const Stats before = StatsOf(s.Current());
    ASSERT_LT(FramesUntilCounting(s), 60);
    EXPECT_EQ(s.counter->maxCount, 0);  // the count's "coins" row, which nothing fills

    s.RunFor(1.0f);
    EXPECT_NEAR(Number(s.end->roundTotalCoinsNumber), 25, 1);
    EXPECT_NEAR(std::stoi(Text(s.end->roundTotalTimeNumber)), 62, 2);
    EXPECT_EQ(Text(s.end->roundTotalTimeNumber).back(), 's');
    EXPECT_NEAR(std::stoi(Text(s.end->roundTotalDistanceNumber)), 20, 1);
    EXPECT_EQ(Text(s.end->roundTotalDistanceNumber).back(), 'm');
    EXPECT_NEAR(Number(s.end->roundAnimalGoodsNumber), 3, 1);
    EXPECT_TRUE(s.counter->startCounting);
    // Nothing is added while counting.
    EXPECT_EQ(StatsOf(s.Current()).coins, before.coins);

    s.RunFor(1.05f);
    EXPECT_FALSE(s.counter->startCounting);
    EXPECT_FLOAT_EQ(s.counter->lerp, 0.0f);
    EXPECT_EQ(Text(s.end->roundTotalCoinsNumber), "50");
    EXPECT_EQ(Text(s.end->roundTotalTimeNumber), "125s");
    EXPECT_EQ(Text(s.end->roundTotalDistanceNumber), "40m");
    EXPECT_EQ(Text(s.end->roundDiamondsNumber), "4");
    EXPECT_EQ(Text(s.end->roundHeartsNumber), "2");
    EXPECT_EQ(Text(s.end->roundGoldHeartsNumber), "1");
    EXPECT_EQ(Text(s.end->roundAnimalGoodsNumber), "6");
    EXPECT_EQ(Text(s.end->roundGoldAnimalGoodsNumber), "3");
    EXPECT_EQ(Text(s.end->roundCoinsNumber), "0");
    const Stats after = StatsOf(s.Current());
    EXPECT_EQ(after.coins - before.coins, 50);
    EXPECT_EQ(after.time - before.time, 125);
    EXPECT_EQ(after.distance - before.distance, 40);

    // Once per count-up: the panel staying open adds nothing more.
    s.RunFor(5.0f);
    const Stats later = StatsOf(s.Current());
    EXPECT_EQ(later.coins, after.coins);
    EXPECT_EQ(later.time, after.time);
    EXPECT_EQ(later.distance, after.distance);
}

TEST(RunSummary, EveryCountUpAddsTheRunAgain) {
    SummaryScene s;
    RunAndDie(s, {.totalCoins = 7, .seconds = 9, .metres = 30});
    const Stats before = StatsOf(s.Current());
    ASSERT_LT(FramesUntilCounting(s), 60);
    s.RunFor(2.5f);
    s.counter->_CountCoins();
    s.RunFor(2.5f);
    const Stats after = StatsOf(s.Current());
    EXPECT_EQ(after.coins - before.coins, 14);
    EXPECT_EQ(after.time - before.time, 18);
    EXPECT_EQ(after.distance - before.distance, 60);
}

TEST(RunSummary, ARunOfNothingShowsZerosThroughout) {
    SummaryScene s;
    RunAndDie(s, {});
    ASSERT_LT(FramesUntilCounting(s), 60);
    // The first counting frame writes the texts in their counting form.
    s.RunFrames(1);
    for (int step = 0; step < 5; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Text(s.end->roundTotalCoinsNumber), "0");
        EXPECT_EQ(Text(s.end->roundTotalTimeNumber), "0s");
        EXPECT_EQ(Text(s.end->roundTotalDistanceNumber), "0m");
        EXPECT_EQ(Text(s.end->roundDiamondsNumber), "0");
        s.RunFor(0.5f);
    }
}

TEST(RunSummary, ALevelTestShowsNoTimeOrDistance) {
    SummaryScene s;
    RunAndDie(s, {.totalCoins = 10, .seconds = 20, .metres = 30});
    s.gm->lvl_M->testingLevel = true;
    ASSERT_LT(FramesUntilCounting(s), 60);
    s.RunFor(0.5f);
    EXPECT_EQ(Text(s.end->roundTotalTimeNumber), "-");
    EXPECT_EQ(Text(s.end->roundTotalDistanceNumber), "-");
    s.RunFor(2.0f);
    EXPECT_EQ(Text(s.end->roundTotalTimeNumber), "-");
    EXPECT_EQ(Text(s.end->roundTotalCoinsNumber), "10");
}

TEST(RunSummary, TheCountUpStandsStillWhileTimeIsFrozen) {
    SummaryScene s;
    RunAndDie(s, {.totalCoins = 40});
    ASSERT_LT(FramesUntilCounting(s), 60);
    s.RunFor(0.5f);
    s.gm->_SetTimeScale(0);
    const float frozenAt = s.counter->lerp;
    const std::string shown = Text(s.end->roundTotalCoinsNumber);
    s.RunFor(3.0f);
    EXPECT_FLOAT_EQ(s.counter->lerp, frozenAt);
    EXPECT_EQ(Text(s.end->roundTotalCoinsNumber), shown);
    EXPECT_TRUE(s.counter->startCounting);
    s.gm->_SetTimeScale(1);
    s.RunFor(2.0f);
    EXPECT_FALSE(s.counter->startCounting);
    EXPECT_EQ(Text(s.end->roundTotalCoinsNumber), "40");
}

TEST(RunSummary, ANewRunZeroesTheTalliesAndTheirTexts) {
    SummaryScene s;
    RunAndDie(s, {5, 1, 1, 1, 1, 1, 10, 10});
    s.RunFor(3.0f);
    s.gm->GameOver();
    s.gm->GameStart();
    game::EndManager& end = *s.end;
    for (int tally : {end.roundTotalCoinsCollected, end.roundTotalTime, end.roundTotalDistanceRan,
                      end.roundCoinsCollected, end.roundDiamondsCollected, end.roundHeartsCollected,
                      end.roundGoldHeartsCollected, end.roundAnimalGoodsCollected, end.roundGoldAnimalGoodsCollected})
        EXPECT_EQ(tally, 0);
    for (const auto* field : {&end.roundTotalCoinsNumber, &end.roundTotalTimeNumber, &end.roundTotalDistanceNumber,
                              &end.roundDiamondsNumber, &end.roundGoldAnimalGoodsNumber})
        EXPECT_EQ(Text(*field), "0");
}

TEST(RunSummary, TheGoodsIconsAreTheCurrentRunnersGoods) {
    SummaryScene s;
    game::Player* runner = game::Player::MyInstance(s.scene);
    ASSERT_TRUE(runner);
    ASSERT_GE(runner->collectibleItems.size(), 2u);
    ASSERT_TRUE(s.end->animalGood && s.end->animalGoodGold);
    EXPECT_EQ(s.end->animalGood->sprite, runner->collectibleItems[0]);
    EXPECT_EQ(s.end->animalGoodGold->sprite, runner->collectibleItems[1]);
}

}  // namespace
