// The helpers a run leans on: the interstitial count, the ad offer buttons, the review prompts and
// the named sounds.

#include <gtest/gtest.h>

#include <set>

#include "RunFixture.h"
#include "game/presentation/NamedSounds.h"
#include "platform/audio/ClipSynth.h"

using namespace run_test;

// With the threshold at 3, the first two calls only raise the stored count to 1 and then 2. The
// third reaches the threshold, and the flag, the log line and the backdrop follow within that same
// call.
TEST(InterstitialCount, TheThirdGameOverStartsTheSponsorBackdrop) {
    RunFixture f;
    f.ads->numberRequiredForInsterstitial = 3;
    f.gm->_playInsterstitialAds = true;
    f.ads->OpenInterstitialPanel();
    f.ads->OpenInterstitialPanel();
    EXPECT_FALSE(f.ads->showInterstitial);
    EXPECT_FALSE(f.ads->sponsorSihlouette->ActiveSelf());
    EXPECT_EQ(f.Stored("numberCurrentForInsterstitial"), 2);

    f.ads->OpenInterstitialPanel();
    EXPECT_TRUE(f.ads->showInterstitial);
    EXPECT_TRUE(f.log.Contains("Playing Interstitial Ad"));
    EXPECT_TRUE(f.ads->sponsorSihlouette->ActiveSelf());
    EXPECT_EQ(f.Stored("numberCurrentForInsterstitial"), 3);

    // Five seconds later the ad is asked for; with no ad service nothing shows, and the counter
    // stays due, so the next game over tries again.
    f.RunFor(5.1f);
    EXPECT_TRUE(f.log.Contains("Showing Ad: Interstitial_Android"));
    // The capture is emptied first because the third call already logged this line; without that,
    // the check below would pass even if the fourth call did nothing.
    f.log.ClearCapture();
    f.ads->OpenInterstitialPanel();
    EXPECT_TRUE(f.log.Contains("Playing Interstitial Ad"));
    // The count moves on to 4 while the threshold is still 3, so "due" has to mean at or past the
    // threshold, not equal to it.
    EXPECT_EQ(f.ads->numberCurrentForInsterstitial, 4);
}

TEST(InterstitialCount, SwitchedOffInterstitialsKeepCountingButShowNothing) {
    RunFixture f;
    // A threshold of 1 makes each game over due, so only the switch can keep the backdrop away.
    f.ads->numberRequiredForInsterstitial = 1;
    f.gm->_playInsterstitialAds = false;
    for (int i = 0; i < 3; ++i) f.gm->GameOver();
    // Six seconds is longer than the five-second wait before an ad is asked for, so a sequence
    // that had started would have reached the log by now.
    f.RunFor(6.0f);
    EXPECT_EQ(f.ads->numberCurrentForInsterstitial, 3);
    EXPECT_FALSE(f.ads->sponsorSihlouette->ActiveSelf());
    EXPECT_FALSE(f.log.Contains("the ad is skipped"));
}

TEST(InterstitialCount, WebBuildAndAdsOffEndTheSequenceAtOnce) {
    RunFixture f;
    f.ads->numberRequiredForInsterstitial = 1;
    f.gm->ITCHIO.webVersion = true;
    f.ads->OpenInterstitialPanel();
    EXPECT_TRUE(f.log.Contains("ITCHIO: This is the itchio version, ads not visibile!"));
    EXPECT_FALSE(f.ads->sponsorSihlouette->ActiveSelf());

    // The web flag goes back off so that the second half depends on _playAds alone.
    f.gm->ITCHIO.webVersion = false;
    f.gm->_playAds = false;
    f.ads->OpenInterstitialPanel();
    EXPECT_FALSE(f.ads->sponsorSihlouette->ActiveSelf());
    // Both early ends still count the game over: 1 for the web build, 2 with ads off.
    EXPECT_EQ(f.ads->numberCurrentForInsterstitial, 2);
}

TEST(AdOffers, HiddenDuringARunAndShownOnTheStartScreenWhenFree) {
    RunFixture f;
    f.save->_ToggleUserAds(false);
    EXPECT_FALSE(f.ads->userAdCoinGO->ActiveSelf());
    EXPECT_FALSE(f.ads->userAdRanchGO->ActiveSelf());

    // Just one of the two offers gets a remaining delay, so the call below has to decide for each
    // button separately.
    f.save->TIME.adBoxReward.currentDelay = 12.5f;
    f.save->_ToggleUserAds(true);
    EXPECT_TRUE(f.ads->userAdCoinGO->ActiveSelf());
    EXPECT_FALSE(f.ads->userAdRanchGO->ActiveSelf());  // still cooling down

    // The coin offer needs the start screen on and the picker off, as in the step above. The two
    // pairs each break one half of that: a run in progress, then the picker open on the start
    // screen.
    for (auto [startScreen, pickScreen] : {std::pair{false, false}, {true, true}}) {
        // Each pair starts from hidden, so the check reads what the second toggle does and not
        // what an earlier one left.
        f.save->_ToggleUserAds(false);
        f.gm->SetStartScreen(startScreen);
        f.gm->SetPickScreen(pickScreen);
        f.save->_ToggleUserAds(true);
        EXPECT_FALSE(f.ads->userAdCoinGO->ActiveSelf()) << startScreen << pickScreen;
    }
}

TEST(ReviewPrompts, ShownAtTheTwoDeathCountsOnly) {
    RunFixture f;
    f.settings->numberForPromptOne = 5;
    f.settings->numberForPromptTwo = 15;
    // Hidden by hand, so an opacity of 1 in the loop can only come from PromptReview.
    f.ui->_HideCanvas(f.ui->canvasReview);
    for (int deaths = 1; deaths <= 20; ++deaths) {
        f.settings->PromptReview(deaths);
        const bool shown = f.ui->canvasReview->opacity == 1.0f;
        EXPECT_EQ(shown, deaths == 5 || deaths == 15) << deaths << " deaths";
        if (deaths == 5) {
            EXPECT_TRUE(f.ui->reviewOneGo->ActiveSelf());
            EXPECT_FALSE(f.ui->reviewTwoGo->ActiveSelf());
            EXPECT_EQ(f.Stored("promptReviewOne"), 1);
        }
        if (deaths == 15) {
            EXPECT_FALSE(f.ui->reviewOneGo->ActiveSelf());
            EXPECT_TRUE(f.ui->reviewTwoGo->ActiveSelf());
            EXPECT_EQ(f.Stored("promptReviewTwo"), 1);
        }
        // Without this the prompt from death 5 would still be at opacity 1 on death 6 and fail the
        // check there.
        f.ui->_HideCanvas(f.ui->canvasReview);
    }
    // Each prompt shows once.
    f.settings->PromptReview(5);
    EXPECT_FLOAT_EQ(f.ui->canvasReview->opacity, 0.0f);
}

TEST(ReviewPrompts, NothingOnceReviewedAndDeathsCountThroughFinalScoring) {
    RunFixture f;
    f.settings->numberForPromptOne = 2;
    f.ui->_HideCanvas(f.ui->canvasReview);
    // FinalScoring has to count the death before it asks for the prompt: 1 becomes 2, which meets
    // the threshold of 2, while the old count would miss it.
    f.gm->alltimeDeaths = 1;
    f.gm->FinalScoring();
    EXPECT_EQ(f.gm->alltimeDeaths, 2);
    EXPECT_FLOAT_EQ(f.ui->canvasReview->opacity, 1.0f);

    RunFixture reviewed;
    reviewed.settings->numberForPromptOne = 1;
    // The count equals the threshold here too, so it is the reviewed flag that holds the prompt
    // back. The prompt is not marked as shown either.
    reviewed.settings->reviewed = true;
    reviewed.ui->_HideCanvas(reviewed.ui->canvasReview);
    reviewed.settings->PromptReview(1);
    EXPECT_FLOAT_EQ(reviewed.ui->canvasReview->opacity, 0.0f);
    EXPECT_FALSE(reviewed.settings->promptReviewOne);
}

TEST(NamedSoundTable, HoldsEveryNameTheGamePlaysWithAClip) {
    const std::set<std::string> expected = {"Button Sound",    "Coin Sound",  "Countdown Sound", "Death Sound",
                                            "Game Over Sound", "Jump Sound",  "Plop Sound",      "Shout Sound",
                                            "Land Sound",      "Shake Sound", "Reward 1 Sound",  "Reward 2 Sound",
                                            "Theme Sound",     "Fall Sound",  "Touchdown Sound", "Bark Sound",
                                            "Smash Sound",     "Slam Sound",  "Mission Complete Sound",
                                            "Faster Sound"};
    const std::vector<game::Sound> table = game::NamedSounds::MakeTable();
    std::set<std::string> names;
    for (const game::Sound& entry : table) {
        names.insert(entry.name);
        // This has to stop the test, because the lines below dereference the clip.
        ASSERT_TRUE(entry.clip) << entry.name;
        EXPECT_GT(entry.clip->Duration(), 0.0f) << entry.name;
        EXPECT_GT(entry.clip->Peak(), 0.0f) << entry.name;
        EXPECT_LE(entry.clip->Peak(), 1.0f) << entry.name;
        // Compares two booleans, so it fails both for a theme that does not loop and for an effect
        // that does.
        EXPECT_EQ(entry.loop, entry.name == "Theme Sound") << entry.name;
    }
    // The set swallows duplicates: 21 entries with one name repeated would still give the 20
    // expected names, and only the size would tell.
    EXPECT_EQ(table.size(), expected.size());
    EXPECT_EQ(names, expected);
}

TEST(SoundPlayer, EffectsObeyTheSoundSwitch) {
    RunFixture f;
    // The two-argument form plays only when its flag and the sound setting are both on, so the
    // count goes 0, 1 and stays 1 once the setting is off.
    f.sound->Play("Jump Sound", false);
    EXPECT_EQ(f.Played("Jump Sound"), 0);
    f.sound->Play("Jump Sound", true);
    EXPECT_EQ(f.Played("Jump Sound"), 1);
    f.settings->sound = false;
    f.sound->Play("Jump Sound", true);
    EXPECT_EQ(f.Played("Jump Sound"), 1);
    // The plain form ignores the settings.
    f.sound->Play("Jump Sound");
    EXPECT_EQ(f.Played("Jump Sound"), 2);
}

TEST(SoundPlayer, PlayingAgainRestartsTheOneVoiceOfTheEntry) {
    RunFixture f;
    // Music off, so the only voices sounding are the effects'.
    f.settings->music = false;
    // A theme that is already sounding would add to the voice count below, so it is stopped as
    // well as switched off.
    f.sound->StopThemes();
    f.sound->Play("Coin Sound", true);
    f.RunFor(0.05f);
    f.sound->Play("Coin Sound", true);
    // Played counts starts, so it reads 2, while PlayingVoiceCount counts what sounds at this
    // moment and stays at 1.
    EXPECT_EQ(f.Played("Coin Sound"), 2);
    EXPECT_EQ(f.audio.PlayingVoiceCount(), 1);
    f.sound->Play("Jump Sound", true);
    EXPECT_EQ(f.audio.PlayingVoiceCount(), 2);  // different entries sound together
}

TEST(SoundPlayer, NamesMatchExactlyAndTheFirstEntryWins) {
    RunFixture f;
    // Both entries are called "Echo" but their clips are named differently. Played is asked by
    // clip name below, which tells which entry was used.
    for (const char* clipName : {"first", "second"}) {
        game::Sound entry;
        entry.name = "Echo";
        entry.clip = engine::ClipSynth::MakeClip(clipName, engine::ClipSynth::Tone(engine::Waveform::Sine, 440, 0.1f));
        f.sound->sounds.push_back(entry);
    }
    f.sound->Play("Echo", true);
    f.sound->Play("echo", true);
    f.sound->Play("No Such Sound", true);
    EXPECT_EQ(f.Played("first"), 1);
    EXPECT_EQ(f.Played("second"), 0);
}
