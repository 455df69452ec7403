// The accessibility and controls page on the real scene: binding a key by pressing it (Escape
// cancels, a key another action holds asks to swap, a reset brings the game's own keys back), the
// bindings and choices stored at once and applied at the next start.

#include <gtest/gtest.h>

#include "game/access/AccessSettings.h"
#include "game/runner/HitFlash.h"
#include "game/runner/Obstacles.h"
#include "game/runner/Player.h"
#include "game/world/CameraFollow.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIText.h"
#include "support/GameHarness.h"
#include "support/Install.h"

namespace {

using game_test::GameHarness;
using game_test::Install;

// Exercises the accessibility and controls settings by playing timed scripts of clicks, keys and
// expectations; Play returns the list of failures, so an empty list means that the script held.
// Tests of stored settings share one Install between two games, the first destroyed before the
// second loads. Others write preferences in beforeLoad, where they must be in place before the
// scene reads them. The later tests follow the settings into a run: its pace, which bests it may
// beat, and what moves on screen. This opening script takes the first 0.3 seconds, so a test's own
// lines start at 0.5.
constexpr const char* kOpenPage =
    "at 0.1 click settingsButton\n"
    "at 0.3 click accessButton\n";

TEST(AccessPage, ARemappedKeyJumpsAndTheOldOneDoesNot) {
    GameHarness game;
    // The button puts the page in listening mode, and the next key ends it and is stored at once.
    // In the run, Space at 3.0 must leave the runner on the ground at 3.3, while J at 4.0 has it
    // in the air at 4.2, so the check covers the input itself and not only the displayed binding.
    ASSERT_EQ(game.Play(std::string(kOpenPage) + "at 0.5 click jumpKeyButton\n"
                                                 "at 0.6 expect access.listening == \"jumpKey\"\n"
                                                 "at 0.7 key J\n"
                                                 "at 0.8 expect access.listening == null\n"
                                                 "at 0.8 expect access.bindings.jumpKey == \"J\"\n"
                                                 "at 0.8 expect prefs.BindJumpKey == \"J\"\n"
                                                 "at 0.9 click accessBackButton\n"
                                                 "at 1.1 click settingsBackButton\n"
                                                 "at 1.4 click startScreenButton\n"
                                                 // The old key does nothing in the run.
                                                 "at 3.0 key Space\n"
                                                 "at 3.3 expect runner.grounded == true\n"
                                                 "at 4.0 key J\n"
                                                 "at 4.2 expect runner.grounded == false\n"),
              std::vector<std::string>{});
}

TEST(AccessPage, ACollidingKeyAsksToSwapEscapeCancelsAndAResetRestoresTheGamesKeys) {
    // Holds the stored preferences for both games below, so it has to outlive each of them.
    Install install;
    {
        GameHarness game(install);
        // A keyboard key pressed for a pad binding leaves the page listening, and Escape then ends
        // the listening without closing the page. Taking a key in use needs an answer: yes trades
        // Space and Shift so that neither action is left without a key, and no leaves the pause
        // button on GamepadStart.
        EXPECT_EQ(game.Play(std::string(kOpenPage) +
                            // Escape leaves the binding as it was; a key of the wrong kind is not taken.
                            "at 0.5 click abilityPadButton\n"
                            "at 0.6 key J\n"
                            "at 0.7 expect access.listening == \"abilityPad\"\n"
                            "at 0.8 key Escape\n"
                            "at 0.9 expect access.listening == null\n"
                            "at 0.9 expect access.bindings.abilityPad == \"GamepadX\"\n"
                            "at 0.9 expect focus.screenOnTop == \"canvasAccess\"\n"
                            // Space is the jump's: the page asks, and a yes trades the two keys.
                            "at 1.0 click abilityKeyButton\n"
                            "at 1.1 key Space\n"
                            "at 1.2 expect access.askingToSwap == \"abilityKey\"\n"
                            "at 1.2 expect access.bindings.abilityKey == \"Shift\"\n"
                            "at 1.3 click swapConfirmButton\n"
                            "at 1.4 expect access.bindings.abilityKey == \"Space\"\n"
                            "at 1.4 expect access.bindings.jumpKey == \"Shift\"\n"
                            // A pad button that another action holds, answered no.
                            "at 1.5 click pausePadButton\n"
                            "at 1.6 key GamepadA\n"
                            "at 1.7 click swapCancelButton\n"
                            "at 1.8 expect access.bindings.pausePad == \"GamepadStart\"\n"
                            "at 1.8 expect access.askingToSwap == null\n"),
                  std::vector<std::string>{});
        // Jumping is Shift's alone now: Up and W went with Space, which the ability holds.
        EXPECT_EQ(game.State()["access"]["pointerKeys"], nlohmann::json({"Shift", "GamepadA"}));
    }
    {
        // The swap came back with the next start, and the reset brings back every companion key.
        GameHarness again(install);
        EXPECT_EQ(again.State()["access"]["bindings"]["abilityKey"], "Space");
        // The reset is checked in the stored preferences as well, so it lasts beyond this game
        // just as the swap did.
        EXPECT_EQ(again.Play(std::string(kOpenPage) + "at 0.5 click resetControlsButton\n"
                                                      "at 0.6 expect prefs.BindAbilityKey == \"Shift\"\n"),
                  std::vector<std::string>{});
        EXPECT_EQ(again.State()["access"]["pointerKeys"], nlohmann::json({"Space", "Up", "W", "GamepadA"}));
        // Down and S belong to the ability's own key as Up and W belong to the jump's, so each
        // list is whole again only once both actions are back on their defaults.
        EXPECT_EQ(again.State()["access"]["abilityKeys"], nlohmann::json({"Shift", "Down", "S", "GamepadX"}));
    }
}

TEST(AccessPage, EveryChoiceIsStoredAtOnceAndAppliedAtTheNextStart) {
    Install install;
    {
        GameHarness game(install);
        // Two clicks take the assist from its default of 100 down to 70, which the game uses as a
        // pace of 0.7. The stored values are read while the page is still open, so nothing here
        // depends on leaving it to save.
        EXPECT_EQ(game.Play(std::string(kOpenPage) + "at 0.5 click assistButton\n"
                                                     "at 0.6 click assistButton\n"
                                                     "at 0.7 click reducedMotionSwitch\n"
                                                     "at 1.0 expect access.assistPercent == 70\n"
                                                     "at 1.0 expect access.reducedMotionLook == \"on\"\n"
                                                     "at 1.0 expect prefs.ReducedMotion == 1\n"
                                                     "at 1.0 expect access.pace == 0.7\n"
                                                     "at 1.0 expect prefs.AssistSpeed == 70\n"),
                  std::vector<std::string>{});
    }
    // Started without a click or a preset preference, so these values can only come from what the
    // first game stored.
    GameHarness again(install);
    const nlohmann::json access = again.State()["access"];
    EXPECT_EQ(access["assistPercent"], 70);
    EXPECT_FLOAT_EQ(again.scene.time().Pace(), 0.7f);
    EXPECT_EQ(access["reducedMotion"], true);
}

TEST(AccessPage, AStoredChoiceTheGameDoesNotOfferCountsAsTheDefault) {
    // Each value is wrong in its own way: 10 is not an assist speed on offer, Escape is the key
    // that cancels a binding, and Shift already belongs to the ability. They are written before
    // the scene loads, as if an earlier start had left them.
    GameHarness game(game_test::HarnessOptions{.beforeLoad = [](engine::PreferencesStore& p) {
        p.SetInt(game::AccessSettings::kAssistKey, 10);
        p.SetString("BindJumpKey", "Escape");
        p.SetString("BindPauseKey", "Shift");
    }});
    EXPECT_EQ(game.State()["access"]["assistPercent"], 100);
    // Checks the pace in use as well as the displayed percentage, so a refused value cannot still
    // slow the game.
    EXPECT_FLOAT_EQ(game.scene.time().Pace(), 1.0f);
    // A key the page would never bind, or one two actions would share, leaves the game's own keys.
    EXPECT_EQ(game.State()["access"]["bindings"]["jumpKey"], "Space");
    EXPECT_EQ(game.State()["access"]["bindings"]["pauseKey"], "P");
}

}  // namespace

namespace {

// Frames from the start of a run until the runner has covered `distance` units.
int FramesToCover(int assistPercent, float distance) {
    GameHarness game(game_test::HarnessOptions{.beforeLoad = [assistPercent](engine::PreferencesStore& p) {
        p.SetInt(game::AccessSettings::kAssistKey, assistPercent);
    }});
    EXPECT_TRUE(game.Play("at 0.1 click startScreenButton\n").empty());
    // Measured from where the runner stands once the script has ended, so the ground covered
    // during the script does not count.
    const float from = game.State()["runner"]["x"].get<float>();
    int frames = 0;
    // The limit of 3000 frames ends the loop if the runner never gets that far. The count returned
    // is then far from the expected one, and the test fails instead of hanging.
    while (game.State()["runner"]["x"].get<float>() < from + distance && frames < 3000) {
        game.Step();
        ++frames;
    }
    return frames;
}

TEST(AccessPage, TheAssistSpeedSlowsTheWholeRunAsTheTimeScaleDoes) {
    // The open ground of the first chunk, before anything a runner left alone would stop at.
    constexpr float kChunkWidth = 4.0f;
    const int normal = FramesToCover(100, kChunkWidth);
    for (const int percent : {85, 70}) {
        SCOPED_TRACE(percent);
        // Time grows as speed shrinks: if the normal run took 60 frames, 85 percent should take
        // about 70.6 and 70 percent about 85.7.
        const float expected = static_cast<float>(normal) * 100.0f / static_cast<float>(percent);
        // Within the two physics steps a frame may round to either way.
        EXPECT_NEAR(static_cast<float>(FramesToCover(percent, kChunkWidth)), expected, 3.0f);
    }
}

}  // namespace

namespace {

// One assist speed, and whether a run at that speed counts as slowed and so belongs with the
// assisted bests.
struct AssistCase {
    int assistPercent;
    bool slowed;
};

class AssistedRun : public ::testing::TestWithParam<AssistCase> {};

// Stored bests of one metre and one second, which any run of a few seconds beats.
void StoreSmallBests(engine::PreferencesStore& p, int assistPercent) {
    // Only the normal bests are given a value. A slowed run must leave them at 1, which can be
    // told apart from a best that was never stored or was reset to 0.
    p.SetInt(game::AccessSettings::kAssistKey, assistPercent);
    p.SetInt("highScore", 1);
    p.SetInt("blocksRanHighScore", 1);
}

TEST_P(AssistedRun, BeatsOnlyTheBestsOfItsOwnKindAndThePanelSaysItsSpeed) {
    const AssistCase c = GetParam();
    Install install;
    int distance = 0;
    int seconds = 0;
    {
        GameHarness game(install, {.beforeLoad = [&c](engine::PreferencesStore& p) {
            StoreSmallBests(p, c.assistPercent);
        }});
        ASSERT_TRUE(game.Play("at 0.1 click startScreenButton\n").empty());
        game.RunFor(4.0f);
        // Ends the run by name after four seconds, so that its length does not depend on meeting
        // an obstacle.
        game.scene.operations().Call("GameManager._DeathNow");
        game.RunFrames(2);
        const nlohmann::json state = game.State();
        distance = state["game"]["blocksRanScore"];
        seconds = state["game"]["score"];
        // Both results must exceed the stored 1. At exactly 1 a beaten best and an untouched one
        // would look the same, and the checks below would prove nothing.
        ASSERT_GT(distance, 1);
        ASSERT_GT(seconds, 1);
        // Expected in both cases: a normal run beats the stored 1, and a slowed one beats the
        // assisted best, which starts at 0.
        EXPECT_TRUE(game.ui().FindElement("newBestBadge")->ActiveInHierarchy());
        const engine::GameObject* badge = game.ui().FindElement("assistBadge");
        EXPECT_EQ(badge->ActiveInHierarchy(), c.slowed);
        if (c.slowed) {
            EXPECT_EQ(badge->FindChild("assistBadgeText")->GetComponent<engine::UIText>()->text, "Assist 70%");
        }
        // For a run of 20 metres, the normal case expects a normal best of 20 and an assisted one
        // of 0, and the slowed case expects 1 and 20. The time in seconds is split in the same
        // way.
        EXPECT_EQ(state["game"]["blocksRanHighScore"], c.slowed ? 1 : distance);
        EXPECT_EQ(state["game"]["highScore"], c.slowed ? 1 : seconds);
        EXPECT_EQ(state["access"]["assistedBests"]["distance"], c.slowed ? distance : 0);
        EXPECT_EQ(state["access"]["assistedBests"]["time"], c.slowed ? seconds : 0);
    }
    // Both kinds of best come back at the next start, each under its own keys.
    GameHarness again(install);
    // The second game is started without the preset preferences, which would otherwise write the
    // small bests over the ones just earned.
    const nlohmann::json state = again.State();
    EXPECT_EQ(state["game"]["blocksRanHighScore"], c.slowed ? 1 : distance);
    EXPECT_EQ(state["game"]["highScore"], c.slowed ? 1 : seconds);
    EXPECT_EQ(state["access"]["assistedBests"]["distance"], c.slowed ? distance : 0);
    EXPECT_EQ(state["access"]["assistedBests"]["time"], c.slowed ? seconds : 0);
}

// The suffix gives the two cases the readable names assist100 and assist70 in the test output.
INSTANTIATE_TEST_SUITE_P(NormalOrSlowed, AssistedRun,
                         ::testing::Values(AssistCase{100, false}, AssistCase{70, true}),
                         [](const auto& info) { return "assist" + std::to_string(info.param.assistPercent); });

TEST(AccessPage, ADailyRunSlowedByTheAssistIsNoDailyRecordAndTheEraseForgetsTheAssistedBests) {
    GameHarness game({.beforeLoad = [](engine::PreferencesStore& p) { StoreSmallBests(p, 70); }});
    // Operations are called by name, and a call that is not accepted stops the test here, before
    // an ordinary run or no run at all could pass for the daily one.
    ASSERT_TRUE(game.scene.operations().Call("DailyRun.Open"));
    game.RunFrames(2);
    ASSERT_TRUE(game.scene.operations().Call("DailyRun.Play"));
    game.RunFor(4.0f);
    game.scene.operations().Call("GameManager._DeathNow");
    game.RunFrames(2);
    const nlohmann::json state = game.State();
    // The slowed run leaves neither a best distance nor an entry on the board, though the next
    // check shows that its distance did count as an assisted best.
    EXPECT_EQ(state["daily"]["bestDistance"], nullptr);
    EXPECT_EQ(state["daily"]["board"], nlohmann::json::array());
    EXPECT_GT(state["access"]["assistedBests"]["distance"], 0);
    game.save->EraseData();
    // Read from the running game without a restart, so the erase must clear the values held in
    // memory too.
    EXPECT_EQ(game.State()["access"]["assistedBests"], nlohmann::json({{"distance", 0}, {"time", 0}}));
}

}  // namespace

namespace {

// The parameter is whether reduced motion is switched on; both settings go through the same hit
// and the same death.
class Motion : public ::testing::TestWithParam<bool> {};

void MakeDog(game::Obstacles& o) { o.dog = true; }

TEST_P(Motion, ReducedMotionLeavesTheCameraStillAndTheRunnerUnflashedAtAHitAndPanelsAppearAtOnce) {
    const bool reduced = GetParam();
    GameHarness game({.beforeLoad = [reduced](engine::PreferencesStore& p) {
        p.SetInt(game::AccessSettings::kReducedMotionKey, reduced ? 1 : 0);
    }});
    ASSERT_TRUE(game.Play("at 0.1 click startScreenButton\n").empty());
    game::Player& runner = *game::Player::MyInstance(game.scene);
    const game::CameraFollow& camera = *game.scene.FindObjectOfType<game::CameraFollow>();
    engine::GameObject& zone = game.scene.CreateObject("Test hazard");
    MakeDog(zone.AddComponent<game::Obstacles>());
    game.RunFrames(1);
    // The trigger is called directly with the runner's own collider, so the hit happens at a known
    // frame, and the hazard need not be placed in the runner's path.
    zone.GetComponent<game::Obstacles>()->OnTriggerEnter2D(*runner.gameObject().GetComponent<engine::Collider2D>());
    game.RunFrames(1);
    // The hit counts either way; only what moves on screen differs.
    EXPECT_EQ(game.State()["game"]["totalHearts"], 2);
    // Read one frame after the hit, while the shake and the flash of the normal case are still
    // going on.
    EXPECT_EQ(camera.Shaking(), !reduced);
    EXPECT_EQ(runner.gameObject().GetComponent<game::HitFlash>()->Flashing(), !reduced);

    game.scene.operations().Call("GameManager._DeathNow");
    // The wait has to stay short. Two frames are enough for a panel that appears at once, while
    // the normal entrance is still under way; after a longer wait both cases would look alike.
    game.RunFrames(2);
    const engine::GameObject* panel = game.ui().FindElement("canvasGameover");
    const engine::Animator& entrance = *panel->GetComponent<engine::Animator>();
    EXPECT_EQ(entrance.IsInState("Shown"), reduced) << entrance.CurrentStateName();
    // Compares two truths, so the normal case also demands that the panel is not yet fully opaque.
    EXPECT_EQ(panel->GetComponent<engine::Panel>()->opacity == 1.0f, reduced);
}

INSTANTIATE_TEST_SUITE_P(NormalOrReduced, Motion, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "reduced" : "normal"; });

}  // namespace
