// Choosing a language: the stored position applied at start, the buttons of the settings screen,
// requests while the strings load, positions the list no longer has, and every text following.

#include <gtest/gtest.h>

#include "game/presentation/LocalizationManager.h"
#include "platform/localization/LocalizationService.h"
#include "platform/ui/UIText.h"
#include "support/GameHarness.h"

namespace {

using game_test::GameHarness;
using game_test::HarnessOptions;

// A missing element, or one without a UIText, gives a marker holding the element's name. A
// comparison then fails with a readable message, and no null pointer is followed.
std::string TextOf(const GameHarness& game, const std::string& element) {
    const engine::GameObject* object = game.scene.Find(element);
    const engine::UIText* text = object ? object->GetComponent<engine::UIText>() : nullptr;
    return text ? text->text : "<no text " + element + ">";
}

TEST(Language, TheFirstStartSelectsPositionZeroAndStoresIt) {
    GameHarness game;
    // The fallback of -1 differs from the expected 0, so this passes when the key was really
    // written and fails when it is merely absent.
    EXPECT_EQ(game.install.prefs->GetInt("localeNumber", -1), 0);
    EXPECT_EQ(game.State()["locale"]["code"], "en");
    EXPECT_EQ(game.State()["locale"]["changingLocale"], false);
    EXPECT_TRUE(game.log.Contains("English language selected"));
}

TEST(Language, TheStoredLanguageIsAppliedAtTheNextStart) {
    // The position has to be in the store before the game loads, because it is read at start.
    // Position 2 is French, which differs from the default of position 0, so the check can't pass
    // by accident.
    GameHarness game(HarnessOptions{.beforeLoad = [](engine::PreferencesStore& p) { p.SetInt("localeNumber", 2); }});
    EXPECT_EQ(game.State()["locale"]["code"], "fr");
    EXPECT_EQ(game.install.prefs->GetInt("localeNumber", -1), 2);
    EXPECT_EQ(TextOf(game, "settingsTitle"), "Paramètres");
}

TEST(Language, APositionNoLongerInTheListSelectsNothingAndKeepsTheStoredValue) {
    GameHarness game(HarnessOptions{.beforeLoad = [](engine::PreferencesStore& p) { p.SetInt("localeNumber", 9); }});
    game.RunFrames(3);
    // Position 0 alone would look the same as a real choice of English. The untouched 9 in the
    // store and the absence of a selection in the log tell the two apart.
    EXPECT_EQ(game.State()["locale"]["position"], 0);  // the service's own default
    EXPECT_EQ(game.install.prefs->GetInt("localeNumber", -1), 9);
    EXPECT_FALSE(game.gm->local_M->changingLocale);
    EXPECT_FALSE(game.log.Contains("language selected"));
    // A later press still works: the dropped change did not leave the selector busy.
    game.gm->local_M->ChangeLocale(1);
    EXPECT_EQ(game.State()["locale"]["code"], "de");
}

// Without a first frame the strings are still loading, so ChangeLocale(1) stays pending and
// changingLocale is true. The requests for 3 and 4 arrive in that state and are dropped, not
// queued. After the frames the locale is "de", position 1 is stored and one selection is logged.
TEST(Language, PressesWhileTheStringsLoadAreDroppedAndTheFirstWins) {
    GameHarness game(HarnessOptions{.firstFrame = false});
    // The test means something only while loading is unfinished, so it stops here if the strings
    // are ready already.
    ASSERT_FALSE(game.install.localization.IsInitialized());
    game::LocalizationManager& languages = *game.gm->local_M;
    languages.ChangeLocale(1);
    EXPECT_TRUE(languages.changingLocale);
    languages.ChangeLocale(3);
    languages.ChangeLocale(4);
    game.RunFrames(3);
    EXPECT_FALSE(languages.changingLocale);
    EXPECT_EQ(game.State()["locale"]["code"], "de");
    EXPECT_EQ(game.install.prefs->GetInt("localeNumber", -1), 1);
    EXPECT_EQ(game.log.Count("language selected"), 1u);
}

TEST(Language, EveryLanguageButtonSelectsItsLocaleAndTheTextsFollow) {
    struct Case {
        const char* button;
        const char* code;
        const char* settingsTitle;
        const char* gameoverTitle;
    };
    // The order matters: the game starts in English, so language0 comes last, when the screen is
    // in French. Pressed first, it would pass even if the button did nothing.
    const Case cases[] = {{"language4", "pt-BR", "Configurações", "Fim de jogo"},
                          {"language1", "de", "Einstellungen", "Spiel vorbei"},
                          {"language3", "es", "Ajustes", "Fin del juego"},
                          {"language2", "fr", "Paramètres", "Partie terminée"},
                          {"language0", "en", "Settings", "Gameover"}};
    GameHarness game;
    ASSERT_EQ(game.Play("at 0.2 click settingsButton\n"), std::vector<std::string>{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_EQ(game.Play(std::string("at 0.1 click ") + c.button + "\n"), std::vector<std::string>{});
        EXPECT_EQ(game.State()["locale"]["code"], c.code);
        EXPECT_EQ(TextOf(game, "settingsTitle"), c.settingsTitle);
        // The end-of-run title is set by code, and still follows the language.
        EXPECT_EQ(TextOf(game, "gameoverTitleText"), c.gameoverTitle);
    }
}

TEST(Language, TheFinishedFormOfTheEndOfRunTitleFollowsALaterLanguageChange) {
    GameHarness game;
    // "NO" picks the finished wording and "YES" the game-over wording. After the language change
    // the title is read again without another call, so the text has to keep its chosen entry and
    // translate it by itself.
    game.screens->_SetGameoverUI("NO");
    EXPECT_EQ(TextOf(game, "gameoverTitleText"), "Finished");
    game.gm->local_M->ChangeLocale(4);
    EXPECT_EQ(TextOf(game, "gameoverTitleText"), "Concluído");
    game.screens->_SetGameoverUI("YES");
    EXPECT_EQ(TextOf(game, "gameoverTitleText"), "Fim de jogo");
}

TEST(Language, EveryAnimalHasANameInEveryLanguage) {
    GameHarness game;
    engine::LocalizationService& strings = game.install.localization;
    for (int position = 0; position < static_cast<int>(strings.Locales().size()); ++position) {
        strings.SelectLocale(position);
        for (int animal = 1; animal <= game::kAnimalCount; ++animal) {
            // Animal names sit in the string table at 1000 plus the animal's number, so animal 1
            // is entry 1001. A new animal needs its entry in each locale, or this test fails.
            const std::string name = strings.GetString("String Table", 1000 + animal);
            // Searching backwards from position 0 makes this a test of the prefix. The message
            // gives the locale code followed directly by the animal number, such as "fr7".
            EXPECT_FALSE(name.empty() || name.rfind("#missing", 0) == 0) << strings.Locales()[position].code << animal;
        }
    }
}

}  // namespace
