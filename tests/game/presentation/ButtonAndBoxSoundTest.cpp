// The click sound on every button of the interface, and the box opening's four sounds.

#include <gtest/gtest.h>

#include "SoundScene.h"
#include "game/presentation/BoxRewardSound.h"
#include "game/presentation/PlayAudioOnButtonClick.h"
#include "platform/ui/UIButton.h"

namespace {

using sound_test::SoundScene;

// The search includes inactive buttons and returns the first match. A miss records a failure and
// returns null, so callers assert the result before using it.
engine::UIButton* ButtonNamed(SoundScene& s, const std::string& name) {
    for (engine::UIButton* button : s.scene.FindObjectsOfType<engine::UIButton>(true))
        if (button->gameObject().name == name) return button;
    ADD_FAILURE() << "no button " << name;
    return nullptr;
}

TEST(PlayAudioOnButtonClick, EveryButtonOfTheInterfaceCarriesTheClickSound) {
    SoundScene s;
    s.Begin();
    const auto buttons = s.scene.FindObjectsOfType<engine::UIButton>(true);
    // Without a minimum, an empty search would let the loop below pass having checked nothing.
    ASSERT_GT(buttons.size(), 3u);
    for (engine::UIButton* button : buttons) {
        SCOPED_TRACE(button->gameObject().name);
        // The component must sit on the button's own object, and once set up it must refer to that
        // same button.
        auto* click = button->gameObject().GetComponent<game::PlayAudioOnButtonClick>();
        ASSERT_TRUE(click);
        // Active buttons have been set up; inactive ones are set up when they are first shown.
        if (button->gameObject().ActiveInHierarchy()) {
            EXPECT_EQ(click->button.Get(), button);
        }
    }
}

TEST(PlayAudioOnButtonClick, AClickPlaysTheButtonSoundAsWellAsTheControlsOwnWork) {
    SoundScene s;
    s.Begin();
    engine::UIButton* start = ButtonNamed(s, "startScreenButton");
    ASSERT_TRUE(start);
    ASSERT_TRUE(start->Click());
    EXPECT_EQ(s.Played("Button Sound"), 1);
    // The start screen closing shows that the button's own action ran too and was not displaced by
    // the sound.
    EXPECT_FALSE(s.gm->StartScreen());
    EXPECT_EQ(s.VoicesPlaying("Button Sound"), 1);
}

TEST(PlayAudioOnButtonClick, WithSoundOffAClickIsSilentButStillWorks) {
    SoundScene s;
    s.Begin();
    // The switch is changed after the scene has begun, so it has to be consulted at the click and
    // not remembered from set-up.
    s.settings->sound = false;
    engine::UIButton* start = ButtonNamed(s, "startScreenButton");
    ASSERT_TRUE(start);
    ASSERT_TRUE(start->Click());
    EXPECT_EQ(s.Played("Button Sound"), 0);
    EXPECT_FALSE(s.gm->StartScreen());
}

TEST(PlayAudioOnButtonClick, ADisabledButtonMakesNoSound) {
    SoundScene s;
    s.Begin();
    engine::UIButton* start = ButtonNamed(s, "startScreenButton");
    ASSERT_TRUE(start);
    // A button that is not interactable refuses the click and returns false, so the sound must
    // depend on an accepted click.
    start->interactable = false;
    EXPECT_FALSE(start->Click());
    EXPECT_EQ(s.Played("Button Sound"), 0);
}

TEST(BoxRewardSound, EachKeyFramePlaysItsSoundAndTheSoundSwitchSilencesThem) {
    SoundScene s;
    s.Begin();
    // The component is added to a bare object and its operations are called directly, so no
    // animation has to run.
    auto& box = s.scene.CreateObject("RewardBox").AddComponent<game::BoxRewardSound>();
    struct Beat {
        // A member pointer pairs each operation with its sound name, letting one loop cover all
        // four.
        void (game::BoxRewardSound::*operation)();
        const char* sound;
    };
    const Beat beats[] = {{&game::BoxRewardSound::_PlayLandingSound, "Land Sound"},
                          {&game::BoxRewardSound::_PlayShakingSound, "Shake Sound"},
                          {&game::BoxRewardSound::_PlayReward1Sound, "Reward 1 Sound"},
                          {&game::BoxRewardSound::_PlayReward2Sound, "Reward 2 Sound"}};
    for (const Beat& beat : beats) {
        SCOPED_TRACE(beat.sound);
        // Switched on again here because the previous beat left it off.
        s.settings->sound = true;
        (box.*beat.operation)();
        EXPECT_EQ(s.Played(beat.sound), 1);
        s.settings->sound = false;
        (box.*beat.operation)();
        // The count is a running total per sound name, so staying at 1 means the second call added
        // nothing.
        EXPECT_EQ(s.Played(beat.sound), 1);
    }
}

}  // namespace
