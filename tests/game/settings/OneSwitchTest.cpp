// One-switch play on the real scene: the switch and its interval are stored at once and applied at
// the next start; in a run the one input jumps, and the screens around a run, an ad and a key being
// bound can all be got through with it and waiting alone.

#include <gtest/gtest.h>

#include "game/access/AccessSettings.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/core/Input.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/ui/UIButton.h"
#include "support/GameHarness.h"
#include "support/Install.h"

namespace {

using game_test::GameHarness;
using game_test::Install;

// A first launch with one-switch play already on.
game_test::HarnessOptions OneSwitchOn(game_test::HarnessOptions options = {}) {
    // Only beforeLoad is replaced and the other options pass through, so a beforeLoad set by the
    // caller is lost. The key has to be in the store before the game loads, so that the scan runs
    // from the first screen on.
    options.beforeLoad = [](engine::PreferencesStore& prefs) { prefs.SetInt(game::AccessSettings::kOneSwitchKey, 1); };
    return options;
}

std::string Focused(GameHarness& game) {
    const engine::UIButton* focused = game.ui().FocusedButton();
    return focused ? focused->gameObject().name : "";
}

// One frame sees the key down and the next sees it up. Without the release the key would stay
// held, and a later call would be no new press.
void PressSpace(GameHarness& game) {
    game.scene.input().SetKey(engine::Key::Space, true);
    game.Step();
    game.scene.input().SetKey(engine::Key::Space, false);
    game.Step();
}

// Waits, a frame at a time, until the scan reaches the button (at most `seconds`).
bool WaitForFocus(GameHarness& game, const std::string& button, float seconds = 20.0f) {
    // The time is counted in frames of a sixtieth of a second: the default 20 s allows 1200 steps.
    // The focus is read before each step, so a button already focused costs no frame.
    for (int frames = static_cast<int>(seconds * 60.0f); frames > 0 && Focused(game) != button; --frames) game.Step();
    return Focused(game) == button;
}

TEST(OneSwitch, TheSwitchAndItsIntervalAreStoredAtOnceAndAppliedAtTheNextStart) {
    // The install outlives the first game, which ends with the inner scope; the second harness
    // then starts from the preferences the first one stored.
    Install install;
    {
        GameHarness game(install);
        EXPECT_FALSE(game.ui().Scanning()) << "a first launch walks no focus by itself";
        // The interval is stored in milliseconds. From 1.2 s, three clicks lead through 1.6 and
        // 2.0 to 0.8, and two more go by way of 1.2 to 1.6, stored as 1600. The label follows the
        // language, hence the comma after the locale call.
        EXPECT_EQ(game.Play("at 0.1 click settingsButton\n"
                            "at 0.3 click accessButton\n"
                            "at 0.4 expect access.scanSeconds == 1.2\n"
                            "at 0.4 expect access.scanLabel == \"1.2 s\"\n"
                            "at 0.4 expect access.oneSwitchLook == \"off\"\n"
                            "at 0.5 click oneSwitchSwitch\n"
                            "at 0.6 expect prefs.OneSwitch == 1\n"
                            "at 0.6 expect access.oneSwitchLook == \"on\"\n"
                            "at 0.6 expect access.scanning == true\n"
                            // The choices walk round: 1.6, 2.0, 0.8, then 1.6 is the one kept.
                            "at 0.7 click scanButton\n"
                            "at 0.8 click scanButton\n"
                            "at 0.9 click scanButton\n"
                            "at 0.9 expect access.scanSeconds == 0.8\n"
                            "at 1.0 click scanButton\n"
                            "at 1.1 click scanButton\n"
                            "at 1.2 expect prefs.ScanInterval == 1600\n"
                            "at 1.2 call LocalizationManager.ChangeLocale 1\n"
                            "at 1.3 expect access.scanLabel == \"1,6 s\"\n"),
                  std::vector<std::string>{});
    }
    GameHarness again(install);
    EXPECT_TRUE(again.ui().Scanning());
    const nlohmann::json access = again.State()["access"];
    EXPECT_EQ(access["oneSwitch"], true);
    EXPECT_FLOAT_EQ(access["scanSeconds"].get<float>(), 1.6f);
    EXPECT_EQ(Focused(again), "startScreenButton") << "the scan starts on the start screen's main button";
    // 1.4 s lies between the two intervals: at 1.2 s the focus would have moved by now. The
    // further 0.3 s makes 1.7 s, which is past 1.6 s, so the step must have come.
    again.RunFor(1.4f);
    EXPECT_EQ(Focused(again), "startScreenButton") << "the stored 1.6 s, not the first launch's 1.2 s";
    again.RunFor(0.3f);
    EXPECT_NE(Focused(again), "startScreenButton");

    // An interval the page does not offer (any more) counts as the game's own.
    GameHarness odd({.beforeLoad = [](engine::PreferencesStore& prefs) {
        // Stored 1234 would be 1.234 s if it were taken as it is, so the 1.2 s read below shows
        // that the value was not used.
        prefs.SetInt(game::AccessSettings::kScanKey, 1234);
    }});
    EXPECT_FLOAT_EQ(odd.State()["access"]["scanSeconds"].get<float>(), 1.2f);
}

TEST(OneSwitch, InARunTheSwitchJumpsAndAtTheGameOverItScansThePanelBackToTheStartScreen) {
    GameHarness game(OneSwitchOn());
    // 0.3 s is shorter than the 1.2 s a first launch scans at, so the focus is still on the start
    // button when the key goes down.
    game.RunFor(0.3f);
    PressSpace(game);
    ASSERT_FALSE(game.gm->StartScreen()) << "the switch on the start screen's main button starts a run";
    EXPECT_FALSE(game.ui().Scanning());
    game.RunFor(1.5f);
    PressSpace(game);
    game.RunFor(0.1f);
    EXPECT_EQ(game.State()["runner"]["grounded"], false) << "in a run the switch jumps";
    EXPECT_EQ(game.ui().FocusedButton(), nullptr);

    game.scene.operations().Call("GameManager._DeathNow");
    game.RunFor(0.6f);
    EXPECT_TRUE(game.ui().Scanning());
    ASSERT_TRUE(WaitForFocus(game, "mainMenuButton"));
    PressSpace(game);
    game.RunFor(0.6f);
    EXPECT_TRUE(game.gm->StartScreen());
    EXPECT_EQ(Focused(game), "startScreenButton");
}

TEST(OneSwitch, AnAdRunsToItsEndBeforeTheSwitchClosesItAndTheScanGoesOnAfter) {
    GameHarness game(OneSwitchOn({.quickAds = true}));
    game.adService->Config().autoComplete = false;
    game.RunFor(1.0f);
    const int coins = game.State()["game"]["totalCoins"];
    ASSERT_TRUE(WaitForFocus(game, "userAdCoinGO"));
    PressSpace(game);
    game.RunFor(0.2f);
    ASSERT_TRUE(game.adService->Showing());
    const std::string focusUnderTheAd = Focused(game);
    PressSpace(game);
    game.RunFor(0.3f);
    EXPECT_TRUE(game.adService->Showing()) << "a press before the end forfeits nothing";
    EXPECT_EQ(Focused(game), focusUnderTheAd) << "the scan waits under the ad";
    game.RunFor(game_test::kAdSeconds);
    game.Tap({640.0f, 360.0f});
    game.RunFor(0.3f);
    EXPECT_FALSE(game.adService->Showing()) << "after its end the switch closes it";
    EXPECT_GT(game.State()["game"]["totalCoins"].get<int>(), coins) << "and its reward is paid";
    const std::string after = Focused(game);
    // 1.3 s is a little more than the 1.2 s interval, so at least one step of the scan falls
    // within it.
    game.RunFor(1.3f);
    EXPECT_NE(Focused(game), after) << "the scan goes on";
}

TEST(OneSwitch, WhileAKeyIsBoundAPointerPressStillReachesTheFocusedCancel) {
    GameHarness game(OneSwitchOn());
    // The tap names no target, so it has to act through the focus on the cancel button. The jump
    // key still being Space shows that listening ended without a new binding.
    ASSERT_TRUE(game.Play("at 0.1 click settingsButton\n"
                          "at 0.3 click accessButton\n"
                          "at 0.5 click jumpKeyButton\n"
                          "at 0.7 expect access.listening == \"jumpKey\"\n"
                          "at 0.7 expect focus.focused == \"bindCancelButton\"\n"
                          "at 0.8 tap\n"
                          "at 0.9 expect access.listening == null\n"
                          "at 0.9 expect access.bindings.jumpKey == \"Space\"\n")
                    .empty());
}

}  // namespace
