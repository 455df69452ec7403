// The named control operations reach the scene's components at call time.

#include <gtest/gtest.h>

#include "RunFixture.h"
#include "game/economy/EconomyOperations.h"
#include "game/run/RunOperations.h"

using namespace run_test;

TEST(RunOperations, RegistersEveryControlOfTheRun) {
    RunFixture f;
    game::RegisterRunOperations(f.scene);
    // Controls find their operation by its text at run time, so no compiler notices a name that
    // was changed or dropped. This list does.
    for (const char* name :
         {"GameManager.GameStart", "GameManager.GameOver", "GameManager.PlayAgain", "GameManager._DeathNow",
          "GameManager._SetTimeScale", "GameManager.Ability", "GameManager.PanelOn", "GameManager.PanelOff",
          "GameManager._DeleteChaser", "UIManager._ShowCanvas", "UIManager._HideCanvas", "UIManager._ShowAnimCanvas",
          "UIManager._HideAnimCanvas", "UIManager._HideIndexCanvases", "UIManager._SetGameoverUI",
          "UIManager._ChangeIndexTitleText", "UIManager.Fade", "UIManager.ShowSihlouette",
          "SaveManager._ToggleUserAds"})
        EXPECT_TRUE(f.scene.operations().Has(name)) << name;
}

TEST(RunOperations, ARunPlayedThroughTheRegistry) {
    RunFixture f;
    game::RegisterRunOperations(f.scene);
    const engine::OperationRegistry& ops = f.scene.operations();
    // Each call has to succeed before the next is made, since the steps share one scene and each
    // works on the state that the last one left.
    ASSERT_TRUE(ops.Call("GameManager.GameStart"));
    EXPECT_FALSE(f.gm->StartScreen());
    ASSERT_TRUE(ops.Call("GameManager.Ability"));
    EXPECT_TRUE(f.gm->PressedAbilityButton());
    ASSERT_TRUE(ops.Call("GameManager._DeathNow"));
    EXPECT_TRUE(f.gm->DeathScreen());
    ASSERT_TRUE(ops.Call("GameManager.PlayAgain"));
    EXPECT_TRUE(f.ads->extraLife);
    ASSERT_TRUE(ops.Call("GameManager.GameOver"));
    EXPECT_TRUE(f.gm->StartScreen());
}

TEST(RunOperations, TimeScaleTakesAnIntAndIgnoresAnythingElse) {
    RunFixture f;
    game::RegisterRunOperations(f.scene);
    const engine::OperationRegistry& ops = f.scene.operations();
    // 0 differs from the normal scale, so a bad word that was taken as 1, or that reset the scale,
    // would show.
    ops.Call("GameManager._SetTimeScale", "0");
    EXPECT_FLOAT_EQ(f.scene.time().TimeScale(), 0.0f);
    ops.Call("GameManager._SetTimeScale", "fast");
    ops.Call("GameManager._SetTimeScale", "");
    EXPECT_FLOAT_EQ(f.scene.time().TimeScale(), 0.0f);
    // Text wrongly read as 0 would leave the scale looking right, so the log is checked as well.
    EXPECT_TRUE(f.log.Contains("_SetTimeScale needs 0 or 1"));
    ops.Call("GameManager._SetTimeScale", "1");
    EXPECT_FLOAT_EQ(f.scene.time().TimeScale(), 1.0f);
}

TEST(RunOperations, PanelOperationsTakeThePanelObjectsName) {
    RunFixture f;
    game::RegisterRunOperations(f.scene);
    const engine::OperationRegistry& ops = f.scene.operations();
    // Hidden before it is shown, so that each call makes a visible change.
    ops.Call("UIManager._HideCanvas", "canvasShop");
    EXPECT_FLOAT_EQ(f.ui->canvasShop->opacity, 0.0f);
    ops.Call("UIManager._ShowCanvas", "canvasShop");
    EXPECT_FLOAT_EQ(f.ui->canvasShop->opacity, 1.0f);
    ops.Call("UIManager._HideAnimCanvas", "canvasLevelPicker");
    EXPECT_FALSE(f.ui->canvasLevelPicker->blocksInput);
    ops.Call("GameManager.PanelOff", "canvasTop");
    EXPECT_FLOAT_EQ(f.ui->canvasTop->opacity, 0.0f);
    // "NO" selects the form that is also shown after a level test.
    ops.Call("UIManager._SetGameoverUI", "NO");
    EXPECT_EQ(f.ui->gameoverTitleText->text, "Finished");

    // An unknown name changes nothing and says so.
    ops.Call("UIManager._HideCanvas", "canvasNowhere");
    EXPECT_TRUE(f.log.Contains("canvasNowhere"));
    // A name that is not a panel is not one either.
    ops.Call("UIManager._HideCanvas", "coinNumber");
    EXPECT_TRUE(f.log.Contains("'coinNumber'"));
}

TEST(RunOperations, AdOfferButtonsToggleByText) {
    RunFixture f;
    game::RegisterRunOperations(f.scene);
    const engine::OperationRegistry& ops = f.scene.operations();
    ops.Call("SaveManager._ToggleUserAds", "false");
    EXPECT_FALSE(f.ads->userAdCoinGO->ActiveSelf());
    // Neither of the two accepted words, so the button stays as the call before left it: hidden.
    ops.Call("SaveManager._ToggleUserAds", "maybe");
    EXPECT_FALSE(f.ads->userAdCoinGO->ActiveSelf());
    ops.Call("SaveManager._ToggleUserAds", "true");
    EXPECT_TRUE(f.ads->userAdCoinGO->ActiveSelf());
}

TEST(RunOperations, OperationsFindTheComponentsOfTheSceneTheyWereRegisteredIn) {
    RunFixture f;
    game::RegisterRunOperations(f.scene);
    // Registered before the run; the instance is looked up at call time, not at registration.
    f.scene.operations().Call("GameManager.GameStart");
    EXPECT_FALSE(f.gm->StartScreen());
}

// A button's or a tester's "ADD COIN 300" goes through; words it cannot read whole change nothing.
TEST(RunOperations, ModifyResourceTakesOnlyThreeWholeWords) {
    RunFixture f;
    game::RegisterEconomyOperations(f.scene);
    const engine::OperationRegistry& ops = f.scene.operations();
    // Both balances start at 0, so the sums below do not depend on what the scene gives a new
    // player.
    f.gm->Restore(game::Resource::Coin, 0);
    f.gm->Restore(game::Resource::Diamond, 0);
    ASSERT_TRUE(ops.Call("GameManager.ModifyResource", "ADD COIN 300"));
    ops.Call("GameManager.ModifyResource", "SUB DIAMOND 5");
    EXPECT_EQ(f.gm->Coins(), 300);
    // Subtracting does not stop at zero: 0 less 5 is kept as -5.
    EXPECT_EQ(f.gm->Diamonds(), -5);
    // Counts the complaints expected so far. It goes up by one within each comparison below, so
    // each wrong text must add exactly one line to the log.
    std::size_t said = 0;
    // In order: an exponent, a trailing letter, an unknown resource, a fourth word, a negative
    // amount and missing words. A reader that stopped at the first bad character would take "1e3"
    // as 1 and "5x" as 5, and the coins would no longer be 300.
    for (const char* wrong : {"ADD COIN 1e3", "ADD COIN 5x", "ADD GEMS 5", "ADD COIN 5 more", "ADD COIN -2", "ADD"}) {
        ops.Call("GameManager.ModifyResource", wrong);
        EXPECT_EQ(f.gm->Coins(), 300) << wrong;
        EXPECT_EQ(f.log.Count("GameManager.ModifyResource takes"), ++said) << wrong;
    }
}
