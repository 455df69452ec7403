// The daily run on the real scene: the day's course and animal, its records through the panel, the
// clock, the save and the erase, and the way to it by keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/collection/AnimalPicture.h"
#include "game/daily/DailyRun.h"
#include "game/world/LevelManager.h"
#include "platform/core/Input.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "scene/runner/AutoplayBot.h"
#include "support/GameHarness.h"

namespace {

using game_test::GameHarness;

// Plays daily runs in the full game scene and checks what they leave behind. A run is started
// through the panel's operations, ended by a forced death, and then judged by the game's state
// report, the panel's texts and the stored preferences. An Install carries the clock and the store
// and outlives the harness built on it, so a second harness on the same Install stands for a
// second launch. Tests that depend on dates move that clock themselves, before the step that
// should see the new day.
game::DailyRun& Daily(GameHarness& game) { return *game.scene.Single<game::DailyRun>(); }

// Opens the panel and starts today's run, as the buttons do, and lets it get going.
void StartDaily(GameHarness& game) {
    // ASSERT works only in a function returning void, and a failed one leaves this helper alone:
    // the calling test runs on.
    ASSERT_TRUE(game.scene.operations().Call("DailyRun.Open"));
    game.RunFrames(2);
    ASSERT_TRUE(game.Shown("canvasDaily"));
    ASSERT_TRUE(game.scene.operations().Call("DailyRun.Play"));
    game.RunFrames(3);
}

// Ends the run at once and goes back to the start screen.
void EndRun(GameHarness& game) {
    // Death comes before game over, and the frames after each call let the scene act on it before
    // the next step or check.
    game.scene.operations().Call("GameManager._DeathNow");
    game.RunFrames(2);
    game.scene.operations().Call("GameManager.GameOver");
    game.RunFrames(2);
}

// The names of the chunks a run lays, in order, as far as a jumping bot gets in some seconds.
std::vector<std::string> ChunksOfADailyRun(uint64_t seed, engine::DateTime date) {
    game_test::Install install;
    // Set before the harness is built, so the game already starts up on the wanted date.
    install.clock.Set(date);
    GameHarness game(install, {.seed = seed});
    game.scene.CreateObject("AutoplayBot").AddComponent<scene::AutoplayBot>().jumpOnly = true;
    StartDaily(game);
    game::LevelManager& levels = *game.scene.FindObjectOfType<game::LevelManager>();
    std::vector<std::string> names;
    // Chunks already laid as the run begins come first in the result; the loop below adds the
    // later ones.
    for (const auto& chunk : levels.LevelsToRecycle) names.push_back(chunk->name);
    int placed = levels.chunksPlaced;
    // 2400 steps, which is 40 seconds at 60 frames a second.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        game.Step();
        // A changed count marks a new chunk, whose name is read from the back of the list. The
        // list's length would not do, as it stays the same when one chunk goes and another comes
        // in the same frame. At most one name is added per frame.
        if (levels.chunksPlaced != placed && !levels.LevelsToRecycle.empty())
            names.push_back(levels.LevelsToRecycle.back()->name);
        placed = levels.chunksPlaced;
    }
    return names;
}

TEST(DailyRun, TwoFreshSavesOnOneDateLayTheSameCourseAndAnotherDateAnother) {
    const engine::DateTime day = engine::DateTime::FromCivil(2026, 3, 14, 9, 0, 0);
    // Different seeds of the game's own random source: the daily course does not depend on it.
    const std::vector<std::string> first = ChunksOfADailyRun(3, day);
    // Eight hours on is 17:00, still 14 March, so the time of day must not change the course
    // either.
    const std::vector<std::string> second = ChunksOfADailyRun(11, day.AddSeconds(8 * 3600));
    ASSERT_GE(first.size(), 4u);
    // The two bots may get different distances, so only the stretch both lists cover is compared.
    const size_t common = std::min(first.size(), second.size());
    EXPECT_EQ(std::vector(first.begin(), first.begin() + common), std::vector(second.begin(), second.begin() + common));
    // 86400 seconds on is 15 March at 9:00. The game seed is 3 again, so the date is the only
    // input that differs from the first run.
    EXPECT_NE(ChunksOfADailyRun(3, day.AddSeconds(86400)), first);
}

TEST(DailyRun, TodaysAnimalRunsEvenLockedAndTheOwnRunnerComesBack) {
    GameHarness game;
    // Both names are read before the run, as the values that must be back or untouched after it.
    const std::string ownRunner = game.State()["runner"]["name"];
    const std::string storedRunner = game.install.prefs->GetString("lastRunner");
    StartDaily(game);
    // A copy taken during the run: the checks after EndRun still compare with these values, while
    // the animal pointer shows the live entry.
    const nlohmann::json daily = game.State()["daily"];
    const game::AnimalPicture* animal = Daily(game).AnimalOf(Daily(game).Today());
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(game.State()["runner"]["name"], daily["animal"]);
    EXPECT_TRUE(game.State()["runner"]["moving"]);
    // The course seed is set only while the day's course is in use; after the run the same field
    // must be null again.
    EXPECT_EQ(daily["courseSeed"], daily["seed"]);
    EXPECT_FALSE(game.gm->StartScreen());
    EXPECT_FALSE(game.Shown("canvasDaily"));
    game.RunFor(2.0f);
    EXPECT_GE(game.gm->Score(), 1) << "the time score counts as in every run";

    EndRun(game);
    EXPECT_EQ(game.State()["runner"]["name"], ownRunner);
    EXPECT_EQ(game.install.prefs->GetString("lastRunner"), storedRunner) << "the day's animal is not remembered";
    EXPECT_EQ(animal->unlocked, daily["animalUnlocked"].get<bool>()) << "playing it unlocks nothing";
    EXPECT_TRUE(game.State()["daily"]["courseSeed"].is_null()) << "the next normal run lays a normal course";
    // The forced death in EndRun counts like one in a normal run, and it is the first on this
    // fresh save.
    EXPECT_EQ(game.gm->alltimeDeaths, 1);
}

TEST(DailyRun, TheStreakAndTheBoardFollowTheDaysPlayedAndTheClockCannotReopenADay) {
    game_test::Install install;
    const engine::DateTime dayOne = engine::DateTime::FromCivil(2026, 3, 1, 18, 0, 0);
    GameHarness game(install);
    // Plays 1, 2, 3 and 5 March. The streak grows over the first three days, and the missed 4
    // March makes the run on the 5th start again at 1.
    for (int day : {0, 1, 2, 4}) {
        install.clock.Set(dayOne.AddSeconds(day * 86400));
        StartDaily(game);
        game.RunFor(1.0f);
        EndRun(game);
    }
    nlohmann::json daily = game.State()["daily"];
    EXPECT_EQ(daily["today"], "2026-03-05");
    EXPECT_EQ(daily["streak"], 1);
    ASSERT_EQ(daily["board"].size(), 4u);
    // The board lists the newest day first, so the first day played is at index 3.
    EXPECT_EQ(daily["board"][0]["date"], "2026-03-05");
    EXPECT_EQ(daily["board"][3]["date"], "2026-03-01");
    EXPECT_GT(daily["board"][0]["distance"].get<int>(), 0);

    // The panel says the same in the player's words.
    game.scene.operations().Call("DailyRun.Open");
    game.RunFrames(1);
    const game::DailyRun& panel = Daily(game);
    EXPECT_EQ(panel.dailyStreakText->text, "Days in a row: 1");
    EXPECT_EQ(panel.dailyDateText->text, "2026-03-05");
    // rfind with position 0 matches only at the start, so the row must begin with the date. Four
    // days fill rows 0 to 3, which leaves row 4 blank.
    EXPECT_EQ(panel.boardRows[0]->text.rfind("2026-03-05", 0), 0u);
    EXPECT_EQ(panel.boardRows[4]->text, "");

    // Set back to day 3: no second try at it, and nothing moves.
    install.clock.Set(dayOne.AddSeconds(2 * 86400));
    // The panel is still open from 5 March and no frame runs after the clock moves, so the refusal
    // cannot rest on a panel refreshed beforehand.
    game.scene.operations().Call("DailyRun.Play");
    game.RunFrames(3);
    EXPECT_TRUE(game.gm->StartScreen()) << "no run starts on a day already closed";
    EXPECT_EQ(panel.dailyNoticeText->text, "Your clock is behind your last daily run");
    daily = game.State()["daily"];
    EXPECT_FALSE(daily["mayRecord"]);
    // On 3 March the board shows one day fewer than the four played.
    EXPECT_EQ(daily["board"].size(), 3u);

    // Back to the real day 5, then a day is missed again.
    install.clock.Set(dayOne.AddSeconds(4 * 86400));
    // No frame runs between setting the clock and reading the state, so the streak has to follow
    // the clock at the moment it is read.
    EXPECT_EQ(game.State()["daily"]["streak"], 1);
    install.clock.Set(dayOne.AddSeconds(6 * 86400));
    // 7 March: the last run was on the 5th and the 6th went by without one, so the streak is 0
    // before any new run.
    EXPECT_EQ(game.State()["daily"]["streak"], 0);
}

TEST(DailyRun, TheRecordsLiveInTheSaveAcrossLaunchesAndTheEraseResetsThem) {
    game_test::Install install;
    {
        GameHarness game(install);
        StartDaily(game);
        game.RunFor(1.0f);
        EndRun(game);
    }
    // The first harness is gone by the end of its block, so whatever this one knows came through
    // the Install.
    GameHarness again(install);
    nlohmann::json daily = again.State()["daily"];
    EXPECT_EQ(daily["streak"], 1);
    EXPECT_EQ(daily["board"].size(), 1u);
    EXPECT_GT(again.State()["ghost"]["storedSteps"].get<int>(), 0);

    again.scene.operations().Call("SaveManager._EraseAll");
    again.RunFrames(2);
    daily = again.State()["daily"];
    EXPECT_EQ(daily["streak"], 0);
    EXPECT_TRUE(daily["board"].empty());
    EXPECT_EQ(again.State()["ghost"]["storedSteps"], 0);
    // The keys themselves must be gone, not merely hold zero or empty values.
    for (const char* key : {"dailyBoard", "dailyStreak", "dailyLatestDay", "dailyGhostTrack", "dailyGhostDay"})
        EXPECT_FALSE(install.prefs->HasKey(key)) << key;
}

TEST(DailyRun, AnAssistedTryKeepsRecordsOfItsOwnAndThePanelSaysWhichItShows) {
    game_test::Install install;
    GameHarness game(install);
    // 100 -> 85 -> 70 %, as two presses of the page's button.
    game.scene.operations().Call("AccessSettings.NextAssist");
    game.scene.operations().Call("AccessSettings.NextAssist");
    // The assist level is chosen before the run starts, so the whole try is played at 70 %.
    StartDaily(game);
    game.RunFor(1.0f);
    EndRun(game);

    nlohmann::json daily = game.State()["daily"];
    EXPECT_TRUE(daily["bestDistance"].is_null()) << "an assisted try never counts as an unassisted best";
    EXPECT_TRUE(daily["board"].empty());
    EXPECT_GT(daily["assistedBestDistance"].get<int>(), 0);
    EXPECT_EQ(Daily(game).SessionTries().back().assistPercent, 70);
    EXPECT_TRUE(install.prefs->HasKey(game::DailyRecords::kAssistedBoardKey));
    EXPECT_TRUE(install.prefs->HasKey(game::DailyRun::kAssistedGhostTrackKey));
    // The assisted try writes its ghost under a key of its own and leaves the unassisted one
    // unwritten.
    EXPECT_FALSE(install.prefs->HasKey(game::DailyRun::kGhostTrackKey));

    game.scene.operations().Call("DailyRun.Open");
    game.RunFrames(1);
    EXPECT_NE(Daily(game).dailyBestText->text.find("Assist 70%"), std::string::npos) << Daily(game).dailyBestText->text;
    // Back at the normal pace the panel shows the unassisted records, which hold no try yet.
    game.scene.operations().Call("AccessSettings.NextAssist");
    game.scene.operations().Call("DailyRun.Open");
    game.RunFrames(1);
    EXPECT_EQ(Daily(game).dailyBestText->text, "No run yet today");
}

TEST(DailyRun, TheKeysReachTheDailyButtonAndBackClosesThePanel) {
    GameHarness game;
    game.RunFor(0.5f);
    bool reached = false;
    // The walk stops at the first press that lands on the button, so the later keys are needed
    // only if the earlier ones miss it.
    for (engine::Key key : {engine::Key::Right, engine::Key::Down, engine::Key::Right, engine::Key::Up, engine::Key::Up}) {
        game.scene.input().SetKey(key, true);
        // Pressed and released before a frame runs, so the input must still report the press in
        // the next frame.
        game.scene.input().SetKey(key, false);
        game.RunFrames(2);
        // Null when no button has the focus, hence the check before its name is read.
        const engine::UIButton* focused = game.ui().FocusedButton();
        if (focused && focused->gameObject().name == "dailyButton") {
            reached = true;
            break;
        }
    }
    ASSERT_TRUE(reached) << "no walk of the keys reaches the daily button";
    game.scene.input().SetKey(engine::Key::Return, true);
    game.scene.input().SetKey(engine::Key::Return, false);
    game.RunFrames(2);
    EXPECT_TRUE(game.Shown("canvasDaily"));
    game.scene.input().SetKey(engine::Key::Escape, true);
    game.scene.input().SetKey(engine::Key::Escape, false);
    game.RunFrames(2);
    EXPECT_FALSE(game.Shown("canvasDaily"));
    EXPECT_TRUE(game.gm->StartScreen());
}

}  // namespace
