// The screens controller: plain and animated panels, the silhouette, the game-over panel's forms.

#include <gtest/gtest.h>

#include "HandWiredRun.h"
#include "RunFixture.h"

using namespace run_test;

namespace {

// Checks how UIManager shows and hides panels. The plain calls set opacity and input blocking at
// once, while the animated ones also work through triggers on the panel's animator and on the
// silhouette. Triggers are mostly read right after the call, and the hand-wired scene serves the
// tests that have to run frames first. AnimatorOf dereferences without a check, so it needs a set
// panel whose object carries an Animator.
engine::Animator& AnimatorOf(const engine::Ref<engine::Panel>& panel) {
    return *panel->gameObject().GetComponent<engine::Animator>();
}

}  // namespace

TEST(Screens, HideKeepsThePanelActiveButInvisibleAndOpenToPresses) {
    RunFixture f;
    // Shown first, so that hiding has a visible panel to change.
    f.ui->_ShowCanvas(f.ui->canvasShop);
    f.ui->_HideCanvas(f.ui->canvasShop);
    EXPECT_TRUE(f.ui->canvasShop->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(f.ui->canvasShop->opacity, 0.0f);
    EXPECT_FALSE(f.ui->canvasShop->blocksInput);
    f.ui->_ShowCanvas(f.ui->canvasShop);
    EXPECT_FLOAT_EQ(f.ui->canvasShop->opacity, 1.0f);
    EXPECT_TRUE(f.ui->canvasShop->blocksInput);
}

TEST(Screens, UnsetPanelsAreIgnored) {
    RunFixture f;
    f.ui->_ShowCanvas(nullptr);
    f.ui->_HideCanvas(nullptr);
    f.ui->_HideAnimCanvas(nullptr);
    f.ui->_ShowAnimCanvas(nullptr);
    // The silhouette still rises for an animated panel that is missing.
    EXPECT_TRUE(f.ui->animatorSihlouette->IsTriggerSet("SHOW"));
}

TEST(Screens, AnimatedShowRaisesTheSilhouetteAndStartsThePanel) {
    RunFixture f;
    // Starts from a hidden panel: the opacity of 1 below is therefore set by the call itself,
    // without waiting for an animation frame.
    f.ui->_HideCanvas(f.ui->canvasLevelPicker);
    f.ui->_ShowAnimCanvas(f.ui->canvasLevelPicker);
    EXPECT_TRUE(f.ui->animatorSihlouette->IsTriggerSet("SHOW"));
    EXPECT_TRUE(AnimatorOf(f.ui->canvasLevelPicker).IsTriggerSet("START"));
    EXPECT_FLOAT_EQ(f.ui->canvasLevelPicker->opacity, 1.0f);
    EXPECT_TRUE(f.ui->canvasLevelPicker->blocksInput);
}

// Hand-wired: a panel animator without an "END" state, so only the controller's own part shows.
TEST(Screens, AnimatedHideReleasesInputAndLeavesTheOpacityToTheAnimation) {
    HandWiredRun f;
    f.ui->_ShowAnimCanvas(f.ui->canvasLevelPicker);
    f.ui->_HideAnimCanvas(f.ui->canvasLevelPicker);
    EXPECT_TRUE(AnimatorOf(f.ui->canvasLevelPicker).IsTriggerSet("END"));
    // Input is released at once, so a panel on its way out no longer catches presses.
    EXPECT_FALSE(f.ui->canvasLevelPicker->blocksInput);
    // The animator has no "END" state here, so the panel stays visible.
    f.RunFor(0.5f);
    EXPECT_FLOAT_EQ(f.ui->canvasLevelPicker->opacity, 1.0f);
}

// Hand-wired: the silhouette's animator has no states, so the trigger stays set for the test to see.
TEST(Screens, FadeReachesTheSilhouetteAfterTheDelay) {
    HandWiredRun f;
    f.ui->Fade();
    // Fade only starts a wait. The trigger is not yet set when the call returns, but it is after
    // 0.1 seconds.
    EXPECT_FALSE(f.ui->animatorSihlouette->IsTriggerSet("FADE"));
    f.RunFor(0.1f);
    EXPECT_TRUE(f.ui->animatorSihlouette->IsTriggerSet("FADE"));
}

TEST(Screens, FadeWaitsWhileTimeIsStopped) {
    HandWiredRun f;
    f.gm->_SetTimeScale(0);
    f.ui->Fade();
    // Twenty times the 0.1 seconds that are enough at normal speed, so the delay must follow
    // scaled time.
    f.RunFor(2.0f);
    EXPECT_FALSE(f.ui->animatorSihlouette->IsTriggerSet("FADE"));
    f.gm->_SetTimeScale(1);
    f.RunFor(0.1f);
    EXPECT_TRUE(f.ui->animatorSihlouette->IsTriggerSet("FADE"));
}

// One row of the form test: the text passed in, then the expected state of the three buttons and
// the title.
struct GameoverForm {
    const char* argument;
    bool backToPicker;
    bool mainMenu;
    bool rewardedAd;
    const char* title;
};

class GameoverUI : public ::testing::TestWithParam<GameoverForm> {};

TEST_P(GameoverUI, SetsTheButtonsAndTitleOfEachForm) {
    const GameoverForm c = GetParam();
    RunFixture f;
    // A mixed starting state shows that an unknown form changes nothing.
    f.ui->backLevelPickerButton->SetActive(true);
    f.ui->mainMenuButton->SetActive(false);
    f.ui->rewardedAdButton->SetActive(true);
    f.ui->gameoverTitleText->SetText("Before");

    f.ui->_SetGameoverUI(c.argument);

    EXPECT_EQ(f.ui->backLevelPickerButton->ActiveSelf(), c.backToPicker);
    EXPECT_EQ(f.ui->mainMenuButton->ActiveSelf(), c.mainMenu);
    EXPECT_EQ(f.ui->rewardedAdButton->ActiveSelf(), c.rewardedAd);
    EXPECT_EQ(f.ui->gameoverTitleText->text, c.title);
}

// Starting from on, off, on and "Before", "YES" changes the first two buttons and "NO" the third.
// The match is exact: "yes" and the empty text leave all four values as they were.
INSTANTIATE_TEST_SUITE_P(Forms, GameoverUI,
                         ::testing::Values(GameoverForm{"YES", false, true, true, "Gameover"},
                                           GameoverForm{"NO", true, false, false, "Finished"},
                                           GameoverForm{"yes", true, false, true, "Before"},
                                           GameoverForm{"", true, false, true, "Before"}));

TEST(Screens, StartTextTriggersAndIndexHelpers) {
    RunFixture f;
    f.ui->TriggerStartTextAnim("VANISH");
    EXPECT_TRUE(f.ui->animatorStartText->IsTriggerSet("VANISH"));

    f.ui->_HideIndexCanvases();
    for (const auto& page : f.ui->indexCanvases) {
        EXPECT_FLOAT_EQ(page->opacity, 0.0f);
        EXPECT_FALSE(page->blocksInput);
    }

    // The index title is taken from the text of another UIText, here a stand-alone one made for
    // the test.
    engine::UIText& title = f.scene.CreateObject("Farm").AddComponent<engine::UIText>("Farm animals");
    f.ui->_ChangeIndexTitleText(title);
    EXPECT_EQ(f.ui->indexGroupText->text, "Farm animals");
}

TEST(Screens, MyInstanceFindsTheScenesControllerAndCachesIt) {
    RunFixture first;
    EXPECT_EQ(game::UIManager::MyInstance(first.scene), first.ui);
    EXPECT_EQ(first.scene.Single<game::UIManager>(), first.ui);
    // Asked again after the scene's own lookup, to show that the repeated call gives the same
    // controller.
    EXPECT_EQ(game::UIManager::MyInstance(first.scene), first.ui);

    // A second scene never sees the first scene's controller.
    RunFixture second;
    EXPECT_EQ(game::UIManager::MyInstance(second.scene), second.ui);
    EXPECT_EQ(game::GameManager::MyInstance(second.scene), second.gm);
    EXPECT_EQ(game::AdManager::MyInstance(second.scene), second.ads);
    // The first scene is asked again after the second one was looked up. A single cache shared by
    // all scenes would now return the wrong manager.
    EXPECT_EQ(game::GameManager::MyInstance(first.scene), first.gm);
}

TEST(Screens, MyInstanceIsUnsetOnceTheControllerIsDestroyed) {
    RunFixture f;
    // This lookup comes first so that the controller is already cached. The null after Destroy
    // then shows that a cached but destroyed controller is not handed out.
    ASSERT_EQ(game::UIManager::MyInstance(f.scene), f.ui);
    f.scene.Destroy(f.ui->gameObject());
    EXPECT_EQ(game::UIManager::MyInstance(f.scene), nullptr);
}
