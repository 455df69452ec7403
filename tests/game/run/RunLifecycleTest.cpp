// A run from the start screen to death, scoring, game over and the continue countdown.

#include <gtest/gtest.h>

#include "HandWiredRun.h"
#include "RunFixture.h"
#include "platform/physics/RigidbodyConstraints2D.h"
#include "scene/SceneWiring.h"
#include "scene/WiringCheck.h"

using namespace run_test;
using engine::RigidbodyConstraints2D;

namespace {

// A null field gives a text that no test expects, so a missing wire shows up as a failed
// comparison instead of a crash.
std::string Text(const engine::Ref<engine::UIText>& field) { return field ? field->text : "<unset>"; }

// Puts the runner at an x and reads the distance the score shows.
std::string DistanceShownAt(RunFixture& f, float x) {
    // Asks for the distance directly instead of waiting for a frame, so it can be read on the
    // start screen, where the live distance is not updated. The call also stores the count in the
    // hub and in the run's summary, which the test below reads back.
    f.runner->SetPosition({x, 0.2f, 0.0f});
    f.gm->GetBlocksRanScore(f.gm->currentBlocksRanScoreText);
    return Text(f.gm->currentBlocksRanScoreText);
}

}  // namespace

TEST(RunStart, StartScreenAfterTheFirstFrame) {
    RunFixture f;
    EXPECT_TRUE(f.gm->StartScreen());
    EXPECT_EQ(f.gm->Hearts(), 3);
    EXPECT_EQ(Text(f.ui->heartNumber), "3");
    EXPECT_FLOAT_EQ(f.ui->canvasHeart3->opacity, 1.0f);
    EXPECT_FALSE(f.player->moving);
}

// Hand-wired: the start text's animator has no states, so the trigger GameStart sets stays for the test to see.
TEST(RunStart, GameStartSetsTheRunGoing) {
    HandWiredRun f;
    // Leftovers of an earlier run, so the zeros checked below must come from GameStart.
    f.end->roundDiamondsCollected = 4;
    f.end->roundTotalTime = 77;
    // The constraints a death leaves behind. GameStart has to drop the hold on x and keep the one
    // on rotation, or the runner could not move forward.
    f.runnerBody->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    const engine::Vec3 cameraWorld = f.camera->Position();
    f.gm->GameStart();
    // The camera follows the runner from where it was.
    EXPECT_EQ(f.camera->Parent(), f.runner);
    // Compared before the frame step, because once the runner moves, its new child moves with it.
    // Equal world positions mean that the camera's local offset was worked out again for the new
    // parent.
    EXPECT_FLOAT_EQ(f.camera->Position().x, cameraWorld.x);
    EXPECT_FLOAT_EQ(f.camera->Position().y, cameraWorld.y);
    EXPECT_FLOAT_EQ(f.camera->Position().z, cameraWorld.z);
    f.stepper.Step(kFrame);

    EXPECT_FALSE(f.gm->StartScreen());
    EXPECT_TRUE(f.gm->RecordingScore());
    EXPECT_TRUE(f.player->moving);
    EXPECT_TRUE(f.runnerAnim->GetBool("Run"));
    EXPECT_EQ(f.runnerBody->Constraints(), RigidbodyConstraints2D::FreezeRotation);
    EXPECT_EQ(f.picture->totalRuns, 1);
    EXPECT_EQ(f.end->roundDiamondsCollected, 0);
    EXPECT_EQ(f.end->roundTotalTime, 0);
    // The reset writes a bare "0"; the "s" comes with the summary's count-up.
    EXPECT_EQ(Text(f.end->roundTotalTimeNumber), "0");
    EXPECT_FLOAT_EQ(f.ui->canvasBottom->opacity, 1.0f);
    EXPECT_FLOAT_EQ(f.ui->canvasTop->opacity, 0.0f);
    EXPECT_TRUE(f.ui->animatorStartText->IsTriggerSet("VANISH"));
    EXPECT_FALSE(f.ads->userAdCoinGO->ActiveSelf());
    EXPECT_FALSE(f.ads->userAdRanchGO->ActiveSelf());
    EXPECT_TRUE(f.log.Contains("We begin the game!"));
}

TEST(RunStart, GameStartWhilePickingARunnerOnlySwitchesPanels) {
    RunFixture f;
    f.gm->SetPickScreen(true);
    // Set to 0 so that the 1 checked below has to come from the start call.
    f.ui->canvasBottom->opacity = 0.0f;
    // A marker value: a real start zeroes this tally, so finding 5 afterwards shows that the run
    // was not started.
    f.end->roundTotalTime = 5;
    f.StartRun();

    EXPECT_FLOAT_EQ(f.ui->canvasBarnPicker->opacity, 0.0f);
    EXPECT_FLOAT_EQ(f.ui->canvasTop->opacity, 0.0f);
    EXPECT_FLOAT_EQ(f.ui->canvasBottom->opacity, 1.0f);
    EXPECT_TRUE(f.gm->StartScreen());
    EXPECT_FALSE(f.gm->RecordingScore());
    EXPECT_FALSE(f.player->moving);
    EXPECT_EQ(f.end->roundTotalTime, 5);
    EXPECT_EQ(f.picture->totalRuns, 0);
}

TEST(RunStart, TutorialPlaysOnTheFirstRunOnly) {
    RunFixture f;
    f.StartRun();
    f.RunFor(1.1f);
    EXPECT_TRUE(f.settings->tutorialGO->ActiveSelf());
    EXPECT_FLOAT_EQ(f.settings->tutorialMaster->opacity, 1.0f);
    // Brings the run to 10.1 seconds, by which time the tutorial has hidden itself and noted that
    // it was played.
    f.RunFor(9.0f);
    EXPECT_FALSE(f.settings->tutorialGO->ActiveSelf());
    EXPECT_FLOAT_EQ(f.settings->tutorialMaster->opacity, 0.0f);
    EXPECT_TRUE(f.settings->tutorialPlayed);

    f.gm->_DeathNow();
    f.gm->GameOver();
    f.StartRun();
    // The same moment at which the tutorial was visible in the first run, so its absence here is
    // not a matter of looking too early.
    f.RunFor(1.1f);
    EXPECT_FALSE(f.settings->tutorialGO->ActiveSelf());
}

TEST(RunScores, DistanceCountsCellsAndNeverGoesBelowZero) {
    RunFixture f;
    EXPECT_EQ(DistanceShownAt(f, 1.0f), "6m");  // 6.25 cells
    EXPECT_EQ(f.gm->BlocksRanScore(), 6);
    EXPECT_EQ(f.end->roundTotalDistanceRan, 6);
    // Behind the start the cell count would be negative. The stored score is held at 0 as well,
    // not just the text.
    EXPECT_EQ(DistanceShownAt(f, -3.0f), "0m");
    EXPECT_EQ(f.gm->BlocksRanScore(), 0);
    // Far more cells than an int can hold. Converting such a float to int is undefined in C++, so
    // the limit has to be applied before the conversion.
    EXPECT_EQ(DistanceShownAt(f, 1.0e12f), std::to_string(INT_MAX) + "m");
}

// Hand-wired: the distance text is left empty until a run records, and the start marker is at a known x.
TEST(RunScores, LiveDistanceFollowsTheRunnerOnlyWhileRecording) {
    HandWiredRun f;
    f.runner->SetPosition({1.0f, 0.2f, 0.0f});
    f.RunFor(0.1f);
    EXPECT_EQ(Text(f.gm->currentBlocksRanScoreText), "");  // start screen: nothing recorded

    f.StartRun();
    f.RunFor(0.1f);
    EXPECT_EQ(Text(f.gm->currentBlocksRanScoreText), "6m");
}

TEST(RunScores, TimeScoreCountsSecondsAndFreezesAtTimeScaleZero) {
    RunFixture f;
    f.StartRun();
    // The half second keeps the readings away from a tick: 3.5 seconds give 3, the five frozen
    // seconds add nothing, and one more second makes 4.5, which gives 4.
    f.RunFor(3.5f);
    EXPECT_EQ(f.gm->Score(), 3);
    EXPECT_EQ(Text(f.ui->scoreNumber), "3s");

    f.gm->_SetTimeScale(0);
    f.RunFor(5.0f);
    EXPECT_EQ(f.gm->Score(), 3);

    f.gm->_SetTimeScale(1);
    f.RunFor(1.0f);
    EXPECT_EQ(f.gm->Score(), 4);
}

TEST(RunScores, TimeScoreStopsAtDeath) {
    RunFixture f;
    f.StartRun();
    f.RunFor(2.5f);
    f.gm->_DeathNow();
    f.RunFor(3.0f);
    // Had the clock gone on after the death at 2.5 seconds, the three further seconds would show 5
    // here.
    EXPECT_EQ(f.gm->Score(), 2);
    EXPECT_FALSE(f.gm->RecordingScore());
}

TEST(RunDeath, DeathOpensTheGameOverPanelAndFreezesTheRunner) {
    RunFixture f;
    f.StartRun();
    f.gm->_DeathNow();

    // No frame is stepped between the death and these checks, so the triggers are read before an
    // animator update can use them up.
    EXPECT_TRUE(f.gm->DeathScreen());
    EXPECT_TRUE(f.gm->IsGameOver());
    EXPECT_FALSE(f.player->moving);
    EXPECT_TRUE(f.runnerAnim->IsTriggerSet("Death"));
    EXPECT_EQ(f.runnerBody->Constraints(),
              RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    EXPECT_FLOAT_EQ(f.ui->canvasGameover->opacity, 1.0f);
    EXPECT_TRUE(f.ui->canvasGameover->gameObject().GetComponent<engine::Animator>()->IsTriggerSet("START"));
    EXPECT_TRUE(f.ui->animatorSihlouette->IsTriggerSet("SHOW"));
    EXPECT_EQ(Text(f.ui->gameoverTitleText), "Gameover");
    EXPECT_EQ(f.Played("Game Over Sound"), 1);
    // The death is counted and saved within the same call, so it is not lost if the game closes on
    // the game-over panel.
    EXPECT_EQ(f.gm->alltimeDeaths, 1);
    EXPECT_EQ(f.Stored("alltimeDeaths"), 1);
    EXPECT_TRUE(f.log.Contains("PLAYER DEAD"));
    EXPECT_TRUE(f.log.Contains("DEATH TEST 1"));
}

TEST(RunDeath, DeathWithoutARunnerOnlySetsThePanelForm) {
    RunFixture f;
    // _DeathNow has two parts. The form of the panel is set with or without a runner, but the
    // death itself, with its screen and its counter, needs one.
    f.gm->SetRunner(nullptr);
    f.gm->_DeathNow();
    EXPECT_FALSE(f.gm->DeathScreen());
    EXPECT_EQ(f.gm->alltimeDeaths, 0);
    EXPECT_EQ(Text(f.ui->gameoverTitleText), "Gameover");
}

TEST(RunDeath, TestingModeLeavesDeathsAndHighScoresAlone) {
    RunFixture f;
    // A threshold of 1 and records of 1 make this death qualify for everything: it would be the
    // first death, and 50 would beat both records. Values that stay as they are therefore show
    // that the level test held them back.
    f.settings->numberForPromptOne = 1;
    f.gm->highScore = 1;
    f.gm->blocksRanHighScore = 1;
    f.lvl->testingLevel = true;
    f.ui->_HideCanvas(f.ui->canvasReview);
    f.StartRun();
    EXPECT_FALSE(f.gm->RecordingScore());  // no time score in a test
    f.gm->SetScores(50, 50);
    f.gm->_DeathNow();

    EXPECT_EQ(f.gm->alltimeDeaths, 0);
    // The counter in memory is 0, so a stored -1 shows that the death did not save it at all, not
    // even unchanged.
    EXPECT_EQ(f.Stored("alltimeDeaths"), -1);
    EXPECT_EQ(f.gm->highScore, 1);
    EXPECT_EQ(f.gm->blocksRanHighScore, 1);
    EXPECT_FALSE(f.settings->promptReviewOne);
    EXPECT_FLOAT_EQ(f.ui->canvasReview->opacity, 0.0f);
    // The death clears the flag, yet the panel below still has its level-test form, so that form
    // has to be chosen while the flag is still set.
    EXPECT_FALSE(f.lvl->testingLevel);  // the test is over
    EXPECT_EQ(Text(f.ui->gameoverTitleText), "Finished");
    EXPECT_TRUE(f.ui->backLevelPickerButton->ActiveSelf());
    EXPECT_FALSE(f.ui->mainMenuButton->ActiveSelf());
    EXPECT_FALSE(f.ui->rewardedAdButton->ActiveSelf());
}

// One row for either kind of high score: the record before the run, what the run reached, the
// record afterwards, and whether a new record is announced.
struct HighScoreCase {
    int stored;
    int reached;
    int expected;
    bool logged;
};

// An empty class of its own for each kind of score, because a parameterised suite takes its rows
// by class; the two kinds need different rows.
class TimeHighScore : public ::testing::TestWithParam<HighScoreCase> {};

TEST_P(TimeHighScore, ReplacedOnlyWhenBeaten) {
    const HighScoreCase c = GetParam();
    RunFixture f;
    f.gm->highScore = c.stored;
    // The distance is passed back as it is, so only the time score changes.
    f.gm->SetScores(c.reached, f.gm->BlocksRanScore());
    f.gm->FinalScoring();
    EXPECT_EQ(f.gm->highScore, c.expected);
    EXPECT_EQ(f.log.Contains("New Time Highscore!"), c.logged);
    // Every death saves progress, the high score with it, beaten or not.
    EXPECT_EQ(f.Stored("highScore"), c.expected);
    // The record's text is checked only when a new record was set, since these rows do not settle
    // what it shows otherwise.
    if (c.logged) {
        EXPECT_EQ(Text(f.gm->highScoreText), std::to_string(c.expected) + "s");
    }
    EXPECT_EQ(f.end->roundTotalTime, c.reached);  // the summary gets the uncapped time
}

// A tie is no record: 100 against 100 changes nothing, 101 does. The reached time is capped before
// it is compared, so 12000 counts as 9999, which beats 0 but only ties with a stored 9999 and is
// not announced.
INSTANTIATE_TEST_SUITE_P(Cases, TimeHighScore,
                         ::testing::Values(HighScoreCase{100, 100, 100, false}, HighScoreCase{100, 99, 100, false},
                                           HighScoreCase{100, 101, 101, true}, HighScoreCase{0, 12000, 9999, true},
                                           HighScoreCase{9999, 12000, 9999, false}));

class DistanceHighScore : public ::testing::TestWithParam<HighScoreCase> {};

TEST_P(DistanceHighScore, ReplacedOnlyWhenBeaten) {
    const HighScoreCase c = GetParam();
    RunFixture f;
    f.gm->blocksRanHighScore = c.stored;
    f.gm->SetScores(f.gm->Score(), c.reached);
    f.gm->FinalScoring();
    EXPECT_EQ(f.gm->blocksRanHighScore, c.expected);
    EXPECT_EQ(f.log.Contains("New Distance Highscore!"), c.logged);
    // Every death saves progress, the distance high score with it.
    EXPECT_EQ(f.Stored("blocksRanHighScore"), c.expected);
    if (c.logged) {
        EXPECT_EQ(Text(f.gm->blocksRanScoreText), std::to_string(c.expected) + "m");
    }
}

// Ties behave as they do for the time, but the distance is not capped at 9999: a reach of 12000 is
// kept as 12000.
INSTANTIATE_TEST_SUITE_P(Cases, DistanceHighScore,
                         ::testing::Values(HighScoreCase{40, 40, 40, false}, HighScoreCase{40, 39, 40, false},
                                           HighScoreCase{40, 41, 41, true}, HighScoreCase{0, 12000, 12000, true}));

TEST(RunScores, LongRunCapsTheTimeScoreItself) {
    RunFixture f;
    f.gm->SetScores(12000, f.gm->BlocksRanScore());
    f.gm->FinalScoring();
    // The cap is written back to the score itself. The summary still gets 12000, so its value has
    // to be taken before the cap is applied.
    EXPECT_EQ(f.gm->Score(), 9999);
    EXPECT_EQ(f.end->roundTotalTime, 12000);
    EXPECT_EQ(f.Stored("highScore"), 9999);
}

TEST(RunGameOver, GameOverReturnsToTheStartScreen) {
    RunFixture f;
    f.StartRun();
    f.RunFor(2.2f);
    // Lost hearts, a checkpoint and a runner far from the start each leave something behind that
    // GameOver has to undo, so the checks below would notice a step left out.
    f.gm->ModifyResource("SUB", "HEART", 2);
    f.gm->CheckpointReached(f.scene.CreateObject("Checkpoint", nullptr, {4.0f, 0.5f, 0.0f}));
    f.runner->SetPosition({7.0f, 0.6f, 0.0f});
    f.gm->_DeathNow();
    // Read after the death and before GameOver, so the last check can tell whether GameOver
    // touched the distance.
    const int distance = f.gm->BlocksRanScore();
    f.gm->GameOver();

    EXPECT_TRUE(f.gm->StartScreen());
    EXPECT_FALSE(f.gm->DeathScreen());
    EXPECT_FALSE(f.gm->IsGameOver());
    EXPECT_EQ(f.gm->Hearts(), 3);
    EXPECT_FLOAT_EQ(f.ui->canvasHeart3->opacity, 1.0f);
    EXPECT_EQ(f.gm->Score(), 0);
    EXPECT_EQ(Text(f.ui->scoreNumber), "0s");
    // Replay puts the runner at the last checkpoint, so one left over from this run would become
    // the place where the next run continues.
    EXPECT_FALSE(f.gm->PlayAgainPosition());
    EXPECT_FALSE(f.player->moving);
    EXPECT_FALSE(f.runnerAnim->GetBool("Run"));
    EXPECT_TRUE(f.runnerAnim->IsTriggerSet("Respawn"));
    EXPECT_FLOAT_EQ(f.runner->Position().x, f.startMarker->Position().x);
    // Exactly at the marker's height; a continue instead puts the runner 0.05 above its target.
    EXPECT_FLOAT_EQ(f.runner->Position().y, f.startMarker->Position().y);
    EXPECT_FLOAT_EQ(f.ui->canvasTop->opacity, 1.0f);
    EXPECT_FLOAT_EQ(f.ui->canvasBottom->opacity, 0.0f);
    EXPECT_TRUE(f.ui->animatorStartText->IsTriggerSet("START"));
    EXPECT_FLOAT_EQ(f.ui->canvasBarnPicker->opacity, 0.0f);  // the barn is still closed
    EXPECT_EQ(f.ads->numberCurrentForInsterstitial, 1);
    EXPECT_EQ(f.Stored("numberCurrentForInsterstitial"), 1);
    // The distance score keeps its last value until the next run.
    EXPECT_EQ(f.gm->BlocksRanScore(), distance);
}

TEST(RunGameOver, OpenBarnShowsItsPickerAtGameOver) {
    RunFixture f;
    // The one thing that differs from the test above, where the barn is closed and the picker
    // stays hidden.
    f.animals->barnUnlocked = true;
    f.StartRun();
    f.gm->_DeathNow();
    f.gm->GameOver();
    EXPECT_FLOAT_EQ(f.ui->canvasBarnPicker->opacity, 1.0f);
}

TEST(RunContinue, CountdownResumesTheRunFromTheCheckpoint) {
    RunFixture f;
    f.StartRun();
    f.RunFor(2.5f);
    f.gm->CheckpointReached(f.scene.CreateObject("Checkpoint", nullptr, {4.0f, 0.5f, 0.0f}));
    f.gm->_DeathNow();
    // StartCoroutine runs Replay up to its first wait, so the checks below hold before any frame
    // has passed. By then the continue is counted, the runner is back at the checkpoint and the
    // countdown shows 3.
    f.gm->StartCoroutine(f.gm->Replay());

    EXPECT_EQ(f.ads->numberCurrentForRewardedClicked, 1);
    EXPECT_TRUE(f.gm->countdownObject->ActiveSelf());
    EXPECT_EQ(Text(f.gm->replayCountdown), "3");
    EXPECT_EQ(f.Played("Countdown Sound"), 1);
    EXPECT_FLOAT_EQ(f.runner->Position().x, 4.0f);
    // The checkpoint's height of 0.5 plus the lift of 0.05.
    EXPECT_FLOAT_EQ(f.runner->Position().y, 0.55f);
    EXPECT_TRUE(f.runnerAnim->IsTriggerSet("Respawn"));
    EXPECT_FALSE(f.runnerAnim->GetBool("Run"));

    // The extra 0.05 puts each reading just past a tick: 2 at 1.05 seconds, 1 at 2.05, and the run
    // goes on by 3.05.
    f.RunFor(1.05f);
    EXPECT_EQ(Text(f.gm->replayCountdown), "2");
    f.RunFor(1.0f);
    EXPECT_EQ(Text(f.gm->replayCountdown), "1");
    EXPECT_FALSE(f.player->moving);
    // The run counts as dead until the countdown ends; only then are the death screen, the
    // constraints and the scoring switched over.
    EXPECT_TRUE(f.gm->DeathScreen());

    f.RunFor(1.0f);
    EXPECT_FALSE(f.gm->countdownObject->ActiveSelf());
    EXPECT_TRUE(f.player->moving);
    EXPECT_TRUE(f.runnerAnim->GetBool("Run"));
    EXPECT_FALSE(f.gm->DeathScreen());
    EXPECT_FALSE(f.gm->IsGameOver());
    EXPECT_FALSE(f.gm->StartScreen());
    EXPECT_TRUE(f.gm->RecordingScore());
    EXPECT_EQ(f.runnerBody->Constraints(), RigidbodyConstraints2D::FreezeRotation);
    EXPECT_TRUE(f.log.Contains("You play again"));

    // The time score continues from where the run died.
    f.RunFor(1.05f);
    // The run died after 2.5 seconds with a score of 2, and 1.05 more seconds make it 3. A clock
    // started afresh would show 1.
    EXPECT_EQ(f.gm->Score(), 3);
}

TEST(RunContinue, CountdownFreezesAtTimeScaleZero) {
    RunFixture f;
    f.StartRun();
    f.gm->_DeathNow();
    f.gm->StartCoroutine(f.gm->Replay());
    // Frozen while the countdown still shows 3, so after the five seconds all three steps remain,
    // and 3.1 seconds at normal speed finish them.
    f.gm->_SetTimeScale(0);
    f.RunFor(5.0f);
    EXPECT_EQ(Text(f.gm->replayCountdown), "3");
    f.gm->_SetTimeScale(1);
    f.RunFor(3.1f);
    EXPECT_TRUE(f.player->moving);
}

// Hand-wired: no course, so no chunk's checkpoint is ever reached (the real start chunk has one).
TEST(RunContinue, WithoutACheckpointTheRunContinuesFromTheStartPosition) {
    HandWiredRun f;
    f.StartRun();
    f.runner->SetPosition({3.0f, -0.5f, 0.0f});  // fell into a hole
    f.gm->_DeathNow();
    f.gm->StartCoroutine(f.gm->Replay());
    const engine::Vec3 start = f.gm->startPosition->Position();
    EXPECT_FLOAT_EQ(f.runner->Position().x, start.x);
    // The height comes from the start position, not from where the runner died; at -0.5 it would
    // resume inside the hole.
    EXPECT_FLOAT_EQ(f.runner->Position().y, start.y + 0.05f);
    f.RunFor(3.1f);
    EXPECT_TRUE(f.player->moving);
}

TEST(RunContinue, ContinuesAreLimitedPerRun) {
    RunFixture f;
    f.ads->numberOfRewardedPerSessionAllowed = 1;
    f.StartRun();
    f.gm->_DeathNow();
    EXPECT_TRUE(f.respawnButton->enabled);
    // No continue has been used yet against a limit of 1, so the button can be pressed.
    EXPECT_TRUE(f.respawnButton->interactable);

    f.gm->StartCoroutine(f.gm->Replay());
    // Lets the countdown finish, so the second death falls in the same run, with its one continue
    // used up.
    f.RunFor(3.1f);
    f.gm->_DeathNow();
    // Greyed out but still there, so a press can say why it cannot act.
    EXPECT_TRUE(f.respawnButton->enabled);
    EXPECT_FALSE(f.respawnButton->interactable);

    f.gm->GameOver();
    f.StartRun();
    // The limit holds for a run: resuming after a countdown keeps the count, while a game over and
    // a new start bring it back to 0.
    EXPECT_EQ(f.ads->numberCurrentForRewardedClicked, 0);
    f.gm->_DeathNow();
    EXPECT_TRUE(f.respawnButton->enabled);
}

TEST(RunContinue, PlayAgainMarksTheNextRewardedAdAsAnExtraLife) {
    RunFixture f;
    f.gm->PlayAgain();
    EXPECT_TRUE(f.ads->extraLife);
}

TEST(RunPanels, PanelOnAndOffNameThePanelInTheLog) {
    RunFixture f;
    f.gm->PanelOff(f.ui->canvasShop);
    EXPECT_FLOAT_EQ(f.ui->canvasShop->opacity, 0.0f);
    // Hiding has to clear this along with the opacity, or an invisible panel would go on taking
    // the presses meant for what lies under it.
    EXPECT_FALSE(f.ui->canvasShop->blocksInput);
    EXPECT_TRUE(f.log.Contains("canvasShop"));
    // Both calls log the same panel name, so the line from PanelOff would satisfy the last check
    // if it were kept.
    f.log.ClearCapture();
    f.gm->PanelOn(f.ui->canvasShop);
    EXPECT_FLOAT_EQ(f.ui->canvasShop->opacity, 1.0f);
    EXPECT_TRUE(f.ui->canvasShop->blocksInput);
    EXPECT_TRUE(f.log.Contains("canvasShop"));
}

// A scene wired by hand meets the builder's checks: the streamer's map parent and the hub's chaser
// are wires it must set, so the streamer and the hub can use them unguarded.
TEST(RunWiring, AHandWiredSceneIsToldOfAStreamerWithoutItsMapParentAndAHubWithoutItsChaser) {
    // Reduces the errors to their messages, so that a whole list can be compared and a second,
    // unexpected error fails the test too.
    const auto messages = [](const std::vector<engine::ContentError>& errors) {
        std::vector<std::string> out;
        for (const engine::ContentError& error : errors) out.push_back(error.message);
        return out;
    };
    run_test::HandWiredRun f;
    const scene::SceneManagers managers{.hub = f.gm, .levels = f.lvl};
    // The intact scene has to report nothing; only then does the single error below belong to the
    // wire that is taken away.
    EXPECT_TRUE(scene::WiringErrors(managers, f.scene.services()).empty());
    f.lvl->mapParent.Reset();
    EXPECT_EQ(messages(scene::WiringErrors(managers, f.scene.services())),
              std::vector<std::string>{"LevelManager.mapParent is not wired"});

    // The hub's objects are checked by a separate call that adds to the check object it is given,
    // so each state of the hub gets a fresh one.
    scene::WiringCheck hubObjects("hand-wired scene");
    scene::CheckHubObjects(hubObjects, *f.gm);
    EXPECT_TRUE(hubObjects.Errors().empty());
    f.gm->enemy = nullptr;
    scene::WiringCheck withoutChaser("hand-wired scene");
    scene::CheckHubObjects(withoutChaser, *f.gm);
    EXPECT_EQ(messages(withoutChaser.Errors()), std::vector<std::string>{"GameManager.enemy is not wired"});
}
