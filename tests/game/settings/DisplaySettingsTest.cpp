// The fullscreen switch of the settings screen: what a fresh install shows, the press that asks the
// device for the mode and stores it, the stored mode asked for at the next start, and the switch
// following the window when a key switches it.

#include <gtest/gtest.h>

#include "game/persistence/DisplaySettings.h"
#include "support/GameHarness.h"
#include "support/Install.h"

namespace {

using game_test::GameHarness;
using game_test::HarnessOptions;
using game_test::Install;

TEST(DisplaySettings, AFreshInstallIsWindowedAndAPressSwitchesStoresAndAsksTheDevice) {
    GameHarness game;
    EXPECT_EQ(game.Play("at 0.1 expect settings.fullscreen.on == false\n"
                        "at 0.1 expect settings.fullscreen.look == \"off\"\n"
                        "at 0.2 call UIManager._ShowCanvas canvasSettings\n"
                        "at 0.5 click fullscreenSwitch\n"
                        "at 0.6 expect settings.fullscreen.on == true\n"
                        "at 0.6 expect settings.fullscreen.look == \"on\"\n"
                        "at 0.6 expect prefs.Fullscreen == 1\n"),
              std::vector<std::string>{});
    EXPECT_EQ(game.install.device.TakeFullscreenRequest(), std::optional<bool>(true));
    EXPECT_EQ(game.Play("at 0.1 click fullscreenSwitch\n"
                        "at 0.2 expect settings.fullscreen.look == \"off\"\n"
                        "at 0.2 expect prefs.Fullscreen == 0\n"),
              std::vector<std::string>{});
    EXPECT_EQ(game.install.device.TakeFullscreenRequest(), std::optional<bool>(false));
}

TEST(DisplaySettings, TheStoredModeIsAskedForAtStartAndOnlyOneMeansFullscreen) {
    for (const int stored : {1, 2, 0}) {
        SCOPED_TRACE(stored);
        GameHarness game(HarnessOptions{.beforeLoad = [stored](engine::PreferencesStore& p) {
            p.SetInt(game::DisplaySettings::kFullscreenKey, stored);
        }});
        const bool on = stored == 1;
        EXPECT_EQ(game.State()["settings"]["fullscreen"]["on"], on);
        EXPECT_EQ(game.State()["settings"]["fullscreen"]["look"], on ? "on" : "off");
        // A game starts in a window, so only fullscreen is asked for.
        EXPECT_EQ(game.install.device.TakeFullscreenRequest(), on ? std::optional<bool>(true) : std::nullopt);
    }
}

TEST(DisplaySettings, TheSwitchFollowsTheWindowWhenAKeySwitchesIt) {
    Install install;
    {
        GameHarness game(install);
        install.device.ReportFullscreen(true);  // F11 in the window
        game.RunFrames(2);
        EXPECT_EQ(game.State()["settings"]["fullscreen"]["look"], "on");
        EXPECT_EQ(install.prefs->GetInt(game::DisplaySettings::kFullscreenKey, -1), 1);
        EXPECT_FALSE(install.device.TakeFullscreenRequest()) << "the window is in that mode already";
        install.device.ReportFullscreen(false);  // Alt+Enter back
        game.RunFrames(2);
        EXPECT_EQ(game.State()["settings"]["fullscreen"]["on"], false);
        EXPECT_EQ(install.prefs->GetInt(game::DisplaySettings::kFullscreenKey, -1), 0);
        install.device.ReportFullscreen(true);
        game.RunFrames(2);
    }
    // The next start comes back in the mode the last one ended in.
    GameHarness again(install);
    EXPECT_EQ(install.device.TakeFullscreenRequest(), std::optional<bool>(true));
}

}  // namespace
