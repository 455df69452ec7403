// What a player sees and hears when things happen to the runner, on the real game scene: a lost
// heart flashes the runner, breaks that heart's icon and shakes the view; a hole sounds by its kind;
// a landing sets "Land" and plays its cue; a beaten high score says "New best!" on the game-over panel.

#include <gtest/gtest.h>

#include <string>

#include "SoundScene.h"
#include "game/presentation/UIManager.h"
#include "game/runner/HitFlash.h"
#include "game/runner/Obstacles.h"
#include "game/runner/Player.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIText.h"

namespace {

using sound_test::SoundScene;

/// The real scene with a run going and handles on the runner and the screens.
struct RunScene {
    explicit RunScene(const std::function<void(engine::PreferencesStore&)>& beforeLoad = {}) : s(beforeLoad) {
        s.Begin();
        // The camera's shake is its own operation; counting its calls shows the ledger asks for it.
        s.scene.operations().Register("CameraFollow._Shake", [this](const std::string&) { ++shakes; });
        s.scene.operations().Call("GameManager.GameStart");
        s.RunFor(0.3f);
        ui = game::UIManager::MyInstance(s.scene);
        runner = game::Player::MyInstance(s.scene);
    }

    /// A hazard zone of one kind, set up and ready, that the runner is made to enter.
    game::Obstacles& Hazard(void (*kind)(game::Obstacles&)) {
        engine::GameObject& zone = s.scene.CreateObject("Test hazard");
        game::Obstacles& hazard = zone.AddComponent<game::Obstacles>();
        kind(hazard);
        s.RunFrames(1);
        return hazard;
    }
    void Enter(game::Obstacles& hazard) {
        hazard.OnTriggerEnter2D(*runner->gameObject().GetComponent<engine::Collider2D>());
    }
    engine::Color Tint() const { return runner->gameObject().GetComponent<engine::SpriteRenderer>()->color; }
    game::HitFlash& Flash() const { return *runner->gameObject().GetComponent<game::HitFlash>(); }

    SoundScene s;
    game::UIManager* ui = nullptr;
    game::Player* runner = nullptr;
    int shakes = 0;
};

void MakeDog(game::Obstacles& o) { o.dog = true; }

TEST(HitFeedback, ALostHeartFlashesTheRunnerBreaksItsIconAndShakesTheView) {
    RunScene r;
    ASSERT_TRUE(r.ui && r.runner);
    game::Obstacles& dog = r.Hazard(MakeDog);
    const engine::Color resting = r.Tint();
    const engine::Ref<engine::Animator> breaks[] = {r.ui->heartBreak1, r.ui->heartBreak2, r.ui->heartBreak3};
    for (const auto& look : breaks) ASSERT_TRUE(look);

    r.Enter(dog);
    EXPECT_EQ(r.s.gm->totalHearts, 2);
    EXPECT_EQ(r.shakes, 1);
    // The third icon, the one lost, breaks; the others stay as they are.
    r.s.RunFrames(2);
    EXPECT_TRUE(breaks[2]->IsInState("Break"));
    EXPECT_TRUE(breaks[0]->IsInState("Hidden"));
    EXPECT_TRUE(breaks[1]->IsInState("Hidden"));
    const engine::Panel& broken = *breaks[2]->gameObject().GetComponent<engine::Panel>();
    EXPECT_GT(broken.opacity, 0.5f);
    // The runner blinks: tinted, then see-through, for the length of the flash, and never more than
    // three times a second.
    EXPECT_TRUE(r.Flash().Flashing());
    bool tinted = false, faded = false, wasTinted = false;
    int blinks = 0, flashFrames = 0;
    for (; r.Flash().Flashing() && flashFrames < 120; ++flashFrames) {
        const bool nowTinted = r.Tint() == game::HitFlash::kHitTint;
        if (nowTinted && !wasTinted) ++blinks;
        wasTinted = nowTinted;
        tinted = tinted || nowTinted;
        faded = faded || r.Tint() == game::HitFlash::kFadedTint;
        r.s.RunFrames(1);
    }
    EXPECT_TRUE(tinted);
    EXPECT_TRUE(faded);
    EXPECT_LE(blinks, 3.0f * (flashFrames + 1) / 60.0f) << blinks << " blinks in " << flashFrames << " frames";
    r.s.RunFor(0.3f);
    // Over: the runner looks as before and the broken heart is gone.
    EXPECT_FALSE(r.Flash().Flashing());
    EXPECT_EQ(r.Tint(), resting);
    EXPECT_TRUE(breaks[2]->IsInState("Hidden"));
    EXPECT_LT(broken.opacity, 0.01f);

    // The next heart breaks the second icon; the last one ends the run: its icon breaks and the view
    // shakes, but a dead runner does not flash.
    r.Enter(dog);
    r.s.RunFrames(2);
    EXPECT_TRUE(breaks[1]->IsInState("Break"));
    r.s.RunFor(1.0f);
    r.Enter(dog);
    r.s.RunFrames(2);
    EXPECT_TRUE(r.s.gm->deathScreen);
    EXPECT_TRUE(breaks[0]->IsInState("Break"));
    EXPECT_EQ(r.shakes, 3);
    EXPECT_FALSE(r.Flash().Flashing());
}

TEST(HitFeedback, AHitDuringAFlashStartsItAgainAndStillEndsAsBefore) {
    RunScene r;
    game::Obstacles& dog = r.Hazard(MakeDog);
    const engine::Color resting = r.Tint();
    r.Enter(dog);
    r.s.RunFor(0.4f);
    r.Enter(dog);
    r.s.RunFor(0.4f);
    EXPECT_TRUE(r.Flash().Flashing()) << "the second hit's flash runs its full length";
    r.s.RunFor(0.4f);
    EXPECT_FALSE(r.Flash().Flashing());
    EXPECT_EQ(r.Tint(), resting);
}

struct HoleCase {
    bool water;
    const char* heard;
    const char* notHeard;
};

class HoleSound : public ::testing::TestWithParam<HoleCase> {};

TEST_P(HoleSound, EachHoleSoundsItsOwnWayAndEndsTheRun) {
    const HoleCase c = GetParam();
    RunScene r;
    game::Obstacles& hole = r.Hazard(c.water ? +[](game::Obstacles& o) { o.hole = o.water = true; }
                                             : +[](game::Obstacles& o) { o.hole = true; });
    r.Enter(hole);
    EXPECT_TRUE(r.s.gm->deathScreen);
    EXPECT_EQ(r.s.gm->totalHearts, 3);
    EXPECT_EQ(r.s.Played(c.heard), 1);
    EXPECT_EQ(r.s.Played(c.notHeard), 0);
    EXPECT_EQ(r.s.Played("Game Over Sound"), 1);
    EXPECT_EQ(r.shakes, 0) << "no heart was lost";
}

INSTANTIATE_TEST_SUITE_P(DryAndWater, HoleSound,
                         ::testing::Values(HoleCase{false, "Fall Sound", "Plop Sound"},
                                           HoleCase{true, "Plop Sound", "Fall Sound"}));

TEST(Landing, EveryLandingSetsLandAndPlaysItsCueAndRunningAloneNever) {
    RunScene r;
    engine::Animator& anim = *r.runner->anim;
    // Running on along the ground, over the seams between its tiles, is no landing.
    r.s.RunFor(1.0f);
    EXPECT_EQ(r.s.Played("Touchdown Sound"), 0);
    for (int jump = 1; jump <= 2; ++jump) {
        SCOPED_TRACE(jump);
        r.s.scene.input().PointerDown({640.0f, 360.0f});
        r.s.RunFor(0.1f);
        r.s.scene.input().PointerUp();
        ASSERT_FALSE(r.runner->IsGrounded());
        EXPECT_FALSE(anim.GetBool("Land"));
        for (int frame = 0; frame < 180 && !r.runner->grounded; ++frame) r.s.RunFrames(1);
        r.s.RunFrames(2);
        ASSERT_TRUE(r.runner->grounded);
        EXPECT_TRUE(anim.GetBool("Land"));
        EXPECT_EQ(r.s.Played("Touchdown Sound"), jump);
    }
}

struct BestCase {
    int storedBest;
    bool newBest;
};

class NewBest : public ::testing::TestWithParam<BestCase> {};

TEST_P(NewBest, TheGameOverPanelSaysSoOnlyAfterABeatenHighScore) {
    const BestCase c = GetParam();
    RunScene r([&c](engine::PreferencesStore& store) {
        store.SetInt("highScore", c.storedBest);
        store.SetInt("blocksRanHighScore", c.storedBest);
    });
    ASSERT_TRUE(r.ui->newBestBadge);
    EXPECT_FALSE(r.ui->newBestBadge->ActiveSelf()) << "nothing is said before a run ends";
    r.s.RunFor(2.5f);
    r.s.scene.operations().Call("GameManager._DeathNow");
    r.s.RunFrames(1);
    EXPECT_EQ(r.ui->newBestBadge->ActiveInHierarchy(), c.newBest);
    const engine::GameObject* words = r.ui->newBestBadge->FindChild("newBestText");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->GetComponent<engine::UIText>()->text, "New best!");
}

INSTANTIATE_TEST_SUITE_P(BeatenOrNot, NewBest, ::testing::Values(BestCase{0, true}, BestCase{100000, false}));

}  // namespace
