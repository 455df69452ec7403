/*
 * Checks the simulated ad service from the outside: requests go in, time is moved on by hand with
 * Pump, and the callbacks that come back are compared as lines of text. A journal listener writes
 * those lines into a vector owned by the test. Most tests first bring the service to the point
 * where a unit is loaded, and then show, click, close or draw an ad. Callbacks are delivered by
 * Pump and not by the request itself, so a pump has to come between an action and the check of its
 * outcome.
 */
#include <gtest/gtest.h>

#include "platform/ads/SimulatedAdService.h"
#include "platform/core/DebugLog.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// Writes every callback it hears into a journal the test owns, so it can be checked after the
// listener is gone.
struct Journal : AdsInitializationListener, AdsLoadListener, AdsShowListener {
    // Only the pointer is kept, so the vector has to outlive the journal and every callback still
    // to come.
    explicit Journal(std::vector<std::string>* out) : out(out) {}
    void OnInitializationComplete() override { out->push_back("init"); }
    void OnInitializationFailed(AdsInitializationError e, const std::string&) override {
        out->push_back(std::string("init failed ") + ToString(e));
    }
    void OnAdLoaded(const std::string& unit) override { out->push_back("loaded " + unit); }
    void OnAdFailedToLoad(const std::string& unit, AdsLoadError e, const std::string&) override {
        out->push_back("load failed " + unit + " " + ToString(e));
    }
    void OnShowStart(const std::string& unit) override { out->push_back("start " + unit); }
    void OnShowClick(const std::string& unit) override { out->push_back("click " + unit); }
    void OnShowComplete(const std::string& unit, AdsShowCompletionState s) override {
        out->push_back("complete " + unit + " " + ToString(s));
    }
    void OnShowFailure(const std::string& unit, AdsShowError e, const std::string&) override {
        out->push_back("show failed " + unit + " " + ToString(e));
    }
    std::vector<std::string>* out;
};

// A game component listening for ads, as the game's ad buttons do.
struct ListeningComponent : Component, Journal {
    explicit ListeningComponent(std::vector<std::string>* out) : Journal(out) {}
};

constexpr float kFrame = 1.0f / 60.0f;
const Vec2 kOnClose = SimulatedAdService::CloseBox().Center();
// Lies on the ad but outside the close box, so a press here counts as a click and does not close
// anything.
const Vec2 kOnAd{400.0f, 400.0f};

// The order of the members matters: the service is built with the log and the journal with the
// vector, so each is declared after what it refers to.
struct Ads : ::testing::Test {
    DebugLog log;
    SimulatedAdService ads{log, MakeSettings()};
    std::vector<std::string> heard;
    Journal journal{&heard};

    // Static, because it is called to initialise a member while the fixture is still being
    // constructed.
    static SimulatedAdService::Settings MakeSettings() {
        SimulatedAdSettings s;
        s.initDelay = 0.25f;
        s.loadDelay = 0.5f;
        s.defaultDuration = 5.0f;
        // This unit gets a length of its own, three seconds against the default five, and pays no
        // reward. Both differences show in the countdown tests.
        s.durationByUnit["Interstitial"] = 3.0f;
        s.unitsWithoutReward.insert("Interstitial");
        return s;
    }
    void PumpFor(float seconds) {
        // Pumps frame by frame until the sum reaches the given time, so it can run over by up to a
        // frame. The tests keep clear of the exact limits for that reason.
        for (float t = 0.0f; t < seconds; t += kFrame) ads.Pump(kFrame);
    }
    // Initialises and loads a unit, then forgets what was heard so far.
    void ReadyToShow(const std::string& unit) {
        ads.Initialize("game", true, &journal);
        // 0.3 seconds outlast the 0.25 of the initialisation, and the 0.6 below outlast the 0.5 of
        // a load.
        PumpFor(0.3f);
        ads.Load(unit, &journal);
        PumpFor(0.6f);
        ASSERT_TRUE(ads.IsLoaded(unit));
        heard.clear();
    }
};

}  // namespace

TEST_F(Ads, InitialiseAndLoadCompleteAfterTheirDelayOnlyThroughPump) {
    ads.Initialize("game", true, &journal);
    EXPECT_TRUE(heard.empty());
    // 0.2 seconds fall short of the delay of 0.25, and the further 0.1 passes it. The load is
    // bracketed in the same way, with 0.45 and then 0.55 around its 0.5.
    ads.Pump(0.2f);
    EXPECT_FALSE(ads.IsInitialized());
    ads.Pump(0.1f);
    EXPECT_TRUE(ads.IsInitialized());
    ads.Load("Rewarded", &journal);
    EXPECT_EQ(heard, std::vector<std::string>{"init"});  // nothing synchronous inside Load
    ads.Pump(0.45f);
    EXPECT_FALSE(ads.IsLoaded("Rewarded"));
    ads.Pump(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"init", "loaded Rewarded"}));
    EXPECT_TRUE(ads.IsLoaded("Rewarded"));
}

TEST_F(Ads, FailureSettingsFailTheirStep) {
    // The settings can be changed while the service exists. This one fails a single unit, while
    // failLoads below fails a unit that loaded normally a moment ago.
    ads.Config().failLoadUnits.insert("Broken");
    ReadyToShow("Rewarded");
    ads.Load("Broken", &journal);
    PumpFor(0.6f);
    ads.Config().failLoads = true;
    ads.Load("Rewarded", &journal);
    PumpFor(0.6f);
    // Switched off again so that the last step fails through the show setting alone.
    ads.Config().failLoads = false;
    ads.Config().failShows = true;
    ads.Show("Rewarded", &journal);
    ads.Pump(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"load failed Broken NoFill", "load failed Rewarded NoFill",
                                               "show failed Rewarded VideoPlayerError"}));
    EXPECT_FALSE(ads.Showing());

    std::vector<std::string> other;
    Journal second(&other);
    SimulatedAdSettings failing;
    failing.failInitialization = true;
    SimulatedAdService broken(log, failing);
    broken.Initialize("game", false, &second);
    // Requested before the initialisation has had its outcome. When that fails, the load fails
    // with it, after the initialisation's own callback, and one long pump delivers both.
    broken.Load("Rewarded", &second);
    broken.Pump(1.0f);
    EXPECT_EQ(other,
              (std::vector<std::string>{"init failed InternalError", "load failed Rewarded InitializationFailed"}));
    EXPECT_FALSE(broken.IsInitialized());
}

TEST_F(Ads, ShowFailsForAnUnloadedUnitAnUninitialisedServiceAndASecondAd) {
    // Nothing has been initialised yet. ReadyToShow clears the journal afterwards, so this failure
    // is looked up in the log at the end.
    ads.Show("Rewarded", &journal);
    ads.Pump(kFrame);
    ReadyToShow("Rewarded");
    // Three requests before a single pump: one for a unit without a load, one that succeeds, and
    // one that finds the second already showing. Their outcomes arrive in the order of the
    // requests.
    ads.Show("Interstitial", &journal);
    ads.Show("Rewarded", &journal);
    ads.Show("Rewarded", &journal);
    ads.Pump(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"show failed Interstitial NotReady", "start Rewarded",
                                               "show failed Rewarded AlreadyShowing"}));
    EXPECT_TRUE(log.Contains("ADS show failed Rewarded: NotInitialized"));
}

TEST_F(Ads, TheCloseBoxSkipsBeforeTheEndAndCompletesAfterIt) {
    ReadyToShow("Rewarded");
    ads.Show("Rewarded", &journal);
    ads.Pump(kFrame);
    ASSERT_TRUE(ads.Showing());
    EXPECT_FALSE(ads.IsLoaded("Rewarded"));  // showing uses the load up
    // Two of the ad's five seconds have passed, so closing it now counts as skipped.
    PumpFor(2.0f);
    EXPECT_TRUE(ads.HandlePointer(kOnClose, true));
    EXPECT_FALSE(ads.Showing());
    EXPECT_EQ(heard.back(), "start Rewarded");  // the outcome waits for the next Pump
    ads.Pump(kFrame);
    EXPECT_EQ(heard.back(), "complete Rewarded Skipped");

    ads.Load("Interstitial", &journal);
    PumpFor(0.6f);
    ads.Show("Interstitial", &journal);
    // 3.1 seconds outlast this unit's three, so the same press on the close box now reports a
    // completed ad.
    PumpFor(3.1f);
    EXPECT_TRUE(ads.Showing());  // without auto-complete it waits for the player
    ads.HandlePointer(kOnClose, true);
    ads.Pump(kFrame);
    EXPECT_EQ(heard.back(), "complete Interstitial Completed");
}

TEST_F(Ads, TheOverlaySwallowsInputAndReportsClicksOnTheAd) {
    ReadyToShow("Rewarded");
    EXPECT_FALSE(ads.HandlePointer(kOnAd, true));  // nothing showing: the game gets the press
    ads.Show("Rewarded", &journal);
    ads.Pump(kFrame);
    // With false there is no press: the overlay still keeps the event from the game but reports no
    // click. Only the next call, with true, adds the one click expected below.
    EXPECT_TRUE(ads.HandlePointer(kOnAd, false));
    EXPECT_TRUE(ads.HandlePointer(kOnAd, true));
    ads.Pump(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"start Rewarded", "click Rewarded"}));
    EXPECT_TRUE(ads.Showing());
}

TEST_F(Ads, TheCloseBoxWaitsUntilTheAdIsSkippable) {
    ads.Config().skippableAfter = 2.0f;
    ReadyToShow("Rewarded");
    ads.Show("Rewarded", &journal);
    ads.Pump(kFrame);
    EXPECT_FALSE(ads.CloseBoxVisible());
    // The press is swallowed although the close box is not there yet, so it neither closes the ad
    // nor reaches the game.
    EXPECT_TRUE(ads.HandlePointer(kOnClose, true));
    EXPECT_TRUE(ads.Showing());
    PumpFor(2.0f);
    EXPECT_TRUE(ads.CloseBoxVisible());
    ads.HandlePointer(kOnClose, true);
    EXPECT_FALSE(ads.Showing());
}

TEST_F(Ads, AutoCompleteEndsTheAdAfterItsLengthInRealTime) {
    ads.Config().autoComplete = true;
    ReadyToShow("Interstitial");
    ads.Show("Interstitial", &journal);
    ads.Pump(kFrame);
    // The starting frame and 2.9 seconds stay just under the three of this unit, and another 0.2
    // goes past them.
    ads.Pump(2.9f);
    EXPECT_TRUE(ads.Showing());
    ads.Pump(0.2f);
    EXPECT_FALSE(ads.Showing());
    EXPECT_EQ(heard, (std::vector<std::string>{"start Interstitial", "complete Interstitial Completed"}));
}

TEST_F(Ads, ScriptsCloseTheAd) {
    ReadyToShow("Rewarded");
    ads.Show("Rewarded", &journal);
    ads.Pump(kFrame);
    ads.Close(true);
    // The first call has already settled the outcome as completed, so this one must not add a
    // skipped one.
    ads.Close(false);  // nothing left to close
    ads.Pump(kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"start Rewarded", "complete Rewarded Completed"}));
}

TEST_F(Ads, CallbacksToADestroyedListenerAreSkipped) {
    ReadyToShow("Rewarded");
    Scene scene;
    std::vector<std::string> componentHeard;
    auto& listener = scene.CreateObject("button").AddComponent<ListeningComponent>(&componentHeard);
    // The component is handed over twice, for a load that is still pending and for a show that
    // starts at once, so both kinds of callback are due after it is gone.
    ads.Load("Interstitial", &listener);
    ads.Show("Rewarded", &listener);
    ads.Pump(kFrame);
    ASSERT_EQ(componentHeard, std::vector<std::string>{"start Rewarded"});
    scene.Destroy(listener.gameObject());
    // The tick lets the scene carry out the destruction before the service tries to call back.
    scene.Tick(kFrame);
    ads.Close(true);
    // Long enough for the close and for the half-second load to come due, so a call to the dead
    // component would have shown up by now.
    PumpFor(1.0f);
    EXPECT_EQ(componentHeard, std::vector<std::string>{"start Rewarded"});
    EXPECT_TRUE(ads.IsLoaded("Interstitial"));  // the work still happened; only the call was dropped
    EXPECT_TRUE(log.Contains("ADS show complete Rewarded Completed"));
}

// The two texts with {0} are the countdowns, the first to a reward and the second to the plain
// end; the seconds left take the place of {0}.
AdOverlayWords GermanWords() {
    return AdOverlayWords{"Werbung", "Kurze Pause", "Belohnung in {0}", "Endet in {0}", "Danke", "Überspringen", "Schließen"};
}

// The texts the overlay draws.
std::vector<std::string> TextsOf(const DrawList& list) {
    std::vector<std::string> texts;
    // Keeps the order in which the texts were drawn, so a test can pick one out by its position.
    for (const DrawCommand& c : list.Commands())
        if (c.kind == DrawCommand::Kind::Text) texts.push_back(c.text);
    return texts;
}

// The overlay shows the words the game gives, the seconds left filled in, and never the unit id.
TEST_F(Ads, TheOverlayDrawsTheAdCountdownAndCloseBoxInTheWordsGiven) {
    DrawList list;
    ads.Draw(list);
    EXPECT_TRUE(list.Commands().empty());
    // The function itself is handed over, not the words it returns.
    ads.SetWords(GermanWords);
    ReadyToShow("Rewarded");
    ads.Show("Rewarded", &journal);
    ads.Pump(kFrame);
    // About 3.5 of the five seconds are left, and the countdown rounds up to 4. The ad has not
    // ended, so the close box carries the word for skipping.
    PumpFor(1.5f);
    ads.Draw(list);
    const std::vector<std::string> texts = TextsOf(list);
    EXPECT_EQ(texts, (std::vector<std::string>{"Werbung", "Kurze Pause", "Belohnung in 4", "Überspringen"}));
    const DrawCommand& backdrop = list.Commands().front();
    EXPECT_EQ(backdrop.kind, DrawCommand::Kind::FillRect);
    // The first command covers the whole reference screen in a dark colour, so that nothing of the
    // game shows around the ad.
    EXPECT_EQ(backdrop.box, (Rect{0, 0, kReferenceWidth, kReferenceHeight}));
    EXPECT_LT(backdrop.color.r, 0.2f);
    EXPECT_EQ(list.Commands()[list.Commands().size() - 2].box, SimulatedAdService::CloseBox());
}

// An ad that pays nothing counts down to its end: it promises no reward.
TEST_F(Ads, AnInterstitialCountsDownToItsEndNotToAReward) {
    ads.SetWords(GermanWords);
    ReadyToShow("Interstitial");
    ads.Show("Interstitial", &journal);
    ads.Pump(kFrame);
    // About 1.5 of this unit's three seconds are left, which rounds up to 2.
    PumpFor(1.5f);
    DrawList list;
    ads.Draw(list);
    const std::vector<std::string> texts = TextsOf(list);
    // Fatal when it fails, because the next line reads the third text.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[2], "Endet in 2");
}

TEST_F(Ads, InvalidArgumentsFailThroughTheListener) {
    // An empty game id fails the initialisation, but a later attempt with a valid one succeeds.
    // ReadyToShow depends on that, and as it clears the journal, the failure is checked in the
    // log.
    ads.Initialize("", false, &journal);
    ads.Pump(0.3f);
    ReadyToShow("Rewarded");
    ads.Load("", &journal);
    ads.Pump(0.6f);
    // The two spaces are right: the empty unit id stands between them.
    EXPECT_EQ(heard, std::vector<std::string>{"load failed  InvalidArgument"});
    EXPECT_TRUE(log.Contains("ADS initialization failed: InvalidArgument"));
}
