/*
 * Runs the JSON localization service through loading, locale selection, fallback texts and change
 * notices, alone and with scene components listening to it. The fixture holds one log and one
 * service; a test either calls Ready to load the shipped strings or points the service at a
 * TempFolder with files written for the case. Loading takes two calls, StartInitialization and
 * then Pump, and lookups give placeholders until the second. Scene tests pass the fixture's
 * service in through Services, so a Pump or a selection made on the fixture reaches the
 * components.
 */
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "TempFolder.h"
#include "platform/core/DebugLog.h"
#include "platform/localization/JsonLocalizationService.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// The tests that load this folder compare real wording, such as entry 3 being "Settings", so
// editing a shipped text, id or locale order can break them.
const std::string kStrings = std::string(CD_CONTENT_DIR) + "/strings";

struct Localization : ::testing::Test {
    DebugLog log;
    // Declared after the log it is given, because members are built in declaration order and
    // destroyed in reverse.
    JsonLocalizationService loc{log};

    void Ready() {
        loc.StartInitialization(kStrings);
        loc.Pump();
        ASSERT_TRUE(loc.IsInitialized());
    }
};

// Waits for the strings like the game's components do, then records the first text it can read.
struct Waiter : Component {
    std::string seen;
    int framesWaited = 0;
    void Start() override { StartCoroutine(WaitAndRead()); }
    // The check comes before the wait, so strings that are already loaded are read at once with
    // framesWaited still 0.
    Coroutine WaitAndRead() {
        auto* loc = scene().services().localization;
        while (!loc->IsInitialized()) {
            ++framesWaited;
            co_await NextFrame();
        }
        seen = loc->GetString("String Table", 1);
    }
};

}  // namespace

TEST_F(Localization, InitialisationCompletesOnlyAtAPump) {
    loc.StartInitialization(kStrings);
    EXPECT_FALSE(loc.IsInitialized());
    EXPECT_TRUE(loc.Locales().empty());
    EXPECT_EQ(loc.GetString("String Table", 1), "#missing 1");
    int notified = 0;
    // Subscribed before the pump, since finishing the load is itself a notice and has to be
    // counted.
    loc.Subscribe([&] { ++notified; });
    loc.Pump();
    EXPECT_TRUE(loc.IsInitialized());
    EXPECT_EQ(notified, 1);
    loc.Pump();
    EXPECT_EQ(notified, 1);  // nothing more to finish
}

TEST_F(Localization, ACoroutineWaitsForTheStrings) {
    Scene scene{Services{.localization = &loc}};
    Waiter& waiter = scene.CreateObject("w").AddComponent<Waiter>();
    loc.StartInitialization(kStrings);
    // Ticking the scene does not pump the service, so the coroutine is still waiting after three
    // frames and reads its text on the tick after Pump.
    for (int frame = 0; frame < 3; ++frame) scene.Tick(1.0f / 60.0f);
    EXPECT_TRUE(waiter.seen.empty());
    loc.Pump();
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(waiter.seen, "Play");
    EXPECT_GE(waiter.framesWaited, 3);
}

TEST_F(Localization, LocalesAreInPickerOrderAndSelectionChangesStrings) {
    Ready();
    std::vector<std::string> codes;
    for (const LocaleInfo& l : loc.Locales()) codes.push_back(l.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"en", "de", "fr", "es", "pt-BR"}));
    EXPECT_EQ(loc.Locales()[1].name, "Deutsch");
    EXPECT_EQ(loc.SelectedIndex(), 0);
    EXPECT_EQ(loc.GetString("String Table", 3), "Settings");
    loc.SelectLocale(1);
    EXPECT_EQ(loc.SelectedCode(), "de");
    EXPECT_EQ(loc.GetString("String Table", 3), "Einstellungen");
    // Key "Settings" and id 3 name the same entry; the key stays the same in every language while
    // the text follows the locale.
    EXPECT_EQ(loc.GetStringByKey("String Table", "Settings"), "Einstellungen");
    EXPECT_TRUE(loc.SelectLocaleByCode("es"));
    EXPECT_EQ(loc.GetString("String Table", 1), "Jugar");
    EXPECT_FALSE(loc.SelectLocaleByCode("tlh"));
    EXPECT_EQ(loc.SelectedCode(), "es");
}

TEST_F(Localization, OutOfRangeSelectionIsIgnoredWithALogLine) {
    Ready();
    // Starts from 2 rather than the initial 0, so a bad index that reset the selection would show.
    // With five locales the valid indices are 0 to 4, which makes 5 the first one past the end.
    loc.SelectLocale(2);
    for (int bad : {-1, 5, 100}) loc.SelectLocale(bad);
    EXPECT_EQ(loc.SelectedIndex(), 2);
    EXPECT_EQ(log.Count("selection ignored"), 3u);
}

TEST_F(Localization, MissingEntriesFallBack) {
    Ready();
    EXPECT_EQ(loc.GetString("String Table", 999), "#missing 999");
    EXPECT_EQ(loc.GetString("No Such Table", 1), "#missing 1");
    // A failed lookup by id gives "#missing" and the id, while one by key gives back the key
    // itself, which is still readable on screen.
    EXPECT_EQ(loc.GetStringByKey("String Table", "Nope"), "Nope");
    EXPECT_EQ(loc.GetStringByKey("No Such Table", "Play"), "Play");
}

TEST_F(Localization, SubscribersHearLocaleChangesUntilTheyUnsubscribe) {
    Ready();
    int a = 0, b = 0;
    const int idA = loc.Subscribe([&] { ++a; });
    // Declared ahead of the lambda, which captures it by reference and reads the id that Subscribe
    // has returned by the time a notice arrives.
    int idB = 0;
    // b drops itself while being told; a must still hear the change.
    idB = loc.Subscribe([&] {
        ++b;
        loc.Unsubscribe(idB);
    });
    loc.SelectLocale(1);
    loc.SelectLocale(1);  // the same locale is no change
    loc.SelectLocale(2);
    // Selections 1, 1, 2 are two changes, so a hears two. b leaves during the first and stays at
    // 1.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    loc.Unsubscribe(idA);
    loc.SelectLocale(0);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(loc.SubscriberCount(), 0u);
}

TEST_F(Localization, BrokenFilesAreSkippedAndLoggedWithTheirLine) {
    TempFolder folder;
    folder.Write("en.json",
                 "{\"formatVersion\": 1, \"locale\": \"en\", \"name\": \"English\", \"order\": 0,\n"
                 " \"tables\": {\"String Table\": [{\"id\": 1, \"key\": \"Play\", \"text\": \"Play\"}]}}");
    // The misspelt key stands on the third line of the text, which is where the ":3:" in the
    // expected log line comes from.
    const auto broken = folder.Write("de.json", "{\"formatVersion\": 1,\n\"locale\": \"de\",\n\"nmae\": \"x\"}");
    loc.StartInitialization(folder.Path().string());
    loc.Pump();
    ASSERT_EQ(loc.Locales().size(), 1u);
    EXPECT_FALSE(loc.LoadErrors().empty());
    EXPECT_TRUE(log.Contains(broken.string() + ":3: unknown key \"nmae\""));
}

TEST_F(Localization, AnEntryATranslationLacksShowsTheEnglishText) {
    TempFolder folder;
    folder.Write("en.json",
                 "{\"formatVersion\": 1, \"locale\": \"en\", \"name\": \"English\", \"order\": 0,\n"
                 " \"tables\": {\"String Table\": [{\"id\": 1, \"key\": \"Play\", \"text\": \"Play\"},\n"
                 " {\"id\": 2, \"key\": \"Quit\", \"text\": \"Quit\"}]}}");
    folder.Write("de.json",
                 "{\"formatVersion\": 1, \"locale\": \"de\", \"name\": \"Deutsch\", \"order\": 1,\n"
                 " \"tables\": {\"String Table\": [{\"id\": 1, \"key\": \"Play\", \"text\": \"Spielen\"}]}}");
    loc.StartInitialization(folder.Path().string());
    loc.Pump();
    // Index 1 is German because the files give English order 0 and German order 1. Entry 2 exists
    // only in English and falls back to it; entry 3 is in neither and gets the placeholder.
    loc.SelectLocale(1);
    EXPECT_EQ(loc.GetString("String Table", 1), "Spielen");
    EXPECT_EQ(loc.GetString("String Table", 2), "Quit");
    EXPECT_EQ(loc.GetStringByKey("String Table", "Quit"), "Quit");
    EXPECT_EQ(loc.GetString("String Table", 3), "#missing 3");
}

TEST_F(Localization, AnEmptyFolderStillFinishesInitialising) {
    TempFolder folder;
    loc.StartInitialization(folder.Path().string());
    loc.Pump();
    EXPECT_TRUE(loc.IsInitialized());
    // With no locale loaded there is nothing to select: the index is -1, and even 0 is out of
    // range below.
    EXPECT_EQ(loc.SelectedIndex(), -1);
    EXPECT_EQ(loc.GetStringByKey("String Table", "Play"), "Play");
    loc.SelectLocale(0);
    EXPECT_TRUE(log.Contains("selection ignored"));
}

TEST_F(Localization, LocalizeStringEventFollowsTheLocaleAndLetsGoWhenDestroyed) {
    Scene scene{Services{.localization = &loc}};
    std::vector<std::string> shown;
    auto& event = scene.CreateObject("label").AddComponent<LocalizeStringEvent>();
    event.entryId = 2;
    event.onUpdate = [&](const std::string& text) { shown.push_back(text); };
    // The component is already subscribed before its first tick, so a load that finishes at any
    // later time reaches it.
    EXPECT_EQ(loc.SubscriberCount(), 1u);
    scene.Tick(1.0f / 60.0f);
    EXPECT_TRUE(shown.empty());  // nothing to show before the strings load

    loc.StartInitialization(kStrings);
    loc.Pump();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), "Tap to start");
    loc.SelectLocaleByCode("fr");
    EXPECT_EQ(shown.back(), "Touchez pour commencer");
    // Changing the entry shows the new text at once, with no tick or locale change in between.
    event.SetEntry("String Table", 3);
    EXPECT_EQ(shown.back(), "Paramètres");

    // The subscriber count is read after a tick, and event must not be used from then on.
    scene.Destroy(event.gameObject());
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(loc.SubscriberCount(), 0u);
    const size_t before = shown.size();
    loc.SelectLocaleByCode("de");
    EXPECT_EQ(shown.size(), before);
}

// The load finishes before the component exists, so no notice will come and the first tick has to
// deliver the text.
TEST_F(Localization, LocalizeStringEventShowsItsTextOnItsFirstFrameWhenWiredLate) {
    Ready();
    Scene scene{Services{.localization = &loc}};
    std::string label;
    auto& event = scene.CreateObject("label").AddComponent<LocalizeStringEvent>();
    event.entryId = 16;
    event.onUpdate = [&](const std::string& text) { label = text; };
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(label, "Game Over");
}

TEST(LocalizeStringEventWithoutService, DoesNothing) {
    Scene scene;
    bool called = false;
    auto& event = scene.CreateObject("label").AddComponent<LocalizeStringEvent>();
    event.onUpdate = [&](const std::string&) { called = true; };
    // Both ways to a refresh are tried without a service, the direct call and the tick.
    event.RefreshString();
    scene.Tick(1.0f / 60.0f);
    EXPECT_FALSE(called);
}

TEST_F(Localization, TranslateByKeyShowsTheKeyUntilTheStringsAreReady) {
    EXPECT_EQ(LocalizationService::Translate(nullptr, "Gameover"), "Gameover");
    EXPECT_EQ(LocalizationService::Translate(&loc, "Gameover"), "Gameover") << "before initialisation";
    Ready();
    ASSERT_TRUE(loc.SelectLocaleByCode("de"));
    EXPECT_EQ(LocalizationService::Translate(&loc, "Gameover"), "Spiel vorbei");
    EXPECT_EQ(LocalizationService::Translate(&loc, "No such entry"), "No such entry");
}
