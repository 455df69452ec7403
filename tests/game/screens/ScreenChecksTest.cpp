// The content checks of the screens, each shown failing on a copy of the shipped content with one
// fault planted, on the line that holds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "../../platform/prefs/TempDir.h"
#include "platform/content/ContentChecker.h"
#include "platform/render/TextFit.h"
#include "scene/content/ScreenContent.h"
#include "scene/content/TextFitCheck.h"
#include "scene/GameOperations.h"
#include "scene/SceneEntry.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content that a test may spoil.
class PlantedContent {
public:
    PlantedContent() { fs::copy(CD_CONTENT_DIR, dir_.path(), fs::copy_options::recursive); }

    const fs::path& dir() const { return dir_.path(); }

    // Replaces the first `from` in a file with `to`.
    void Plant(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = Read(file);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
        text.replace(at, from.size(), to);
        std::ofstream(dir() / file) << text;
    }

    // The line (from 1) of the element named `name` in a layout file: the line its object opens on.
    int ElementLine(const std::string& file, const std::string& name) const {
        const std::string text = Read(file);
        std::size_t at = text.find("\"name\": \"" + name + "\"");
        at = text.rfind('{', at);
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    }

    // The line (from 1) that holds `words` in a file.
    int LineOf(const std::string& file, const std::string& words) const {
        const std::string text = Read(file);
        const std::size_t at = text.find(words);
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    }

    // Every problem the game's content check finds, as `file:line: message`.
    std::vector<std::string> Problems() const {
        engine::ContentChecker checker;
        scene::RegisterContentChecks(checker);
        std::vector<std::string> lines;
        for (const engine::ContentError& error : checker.Collect(dir())) lines.push_back(error.ToString());
        return lines;
    }

    // The problems reported on a line of a file.
    std::vector<std::string> At(const std::string& file, int line) const {
        const std::string place = (dir() / file).string() + ":" + std::to_string(line) + ": ";
        std::vector<std::string> found;
        for (const std::string& problem : Problems())
            if (problem.rfind(place, 0) == 0) found.push_back(problem.substr(place.size()));
        return found;
    }

private:
    std::string Read(const std::string& file) const {
        std::stringstream read;
        read << std::ifstream(dir() / file).rdbuf();
        return read.str();
    }

    prefs_test::TempDir dir_;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(ScreenChecks, TheShippedContentPasses) {
    PlantedContent content;
    EXPECT_EQ(Joined(content.Problems()), "");
}

// True when one of the lines says `words`.
bool Says(const std::vector<std::string>& lines, const std::string& words) {
    for (const std::string& line : lines)
        if (line.find(words) != std::string::npos) return true;
    return false;
}

// One fault planted in a copy of the content, and what the check says about it, on the line of
// the element it concerns.
struct PlantedFault {
    const char* what;
    std::string plantIn, from, to;
    std::string file, element, words;
};

void ExpectEachReported(const std::vector<PlantedFault>& faults) {
    for (const PlantedFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        PlantedContent content;
        content.Plant(fault.plantIn, fault.from, fault.to);
        const std::vector<std::string> found = content.At(fault.file, content.ElementLine(fault.file, fault.element));
        EXPECT_TRUE(Says(found, fault.words)) << Joined(content.Problems());
    }
}

// A layout or the book naming an entry a table lacks shows "#missing <id>"; a word written into a
// layout is English in every language. Each is reported on the line of the element that shows it.
TEST(ScreenChecks, StringIdsMissingFromATableAndUntranslatedWordsFail) {
    ExpectEachReported({
        {"an id no table has", "ui/52-book-stats.json", "\"textEntry\": 924", "\"textEntry\": 9924",
         "ui/52-book-stats.json", "closeStatsButton",
         "the string id 9924 of \"closeStatsButton\" is missing from en.json, de.json, fr.json, es.json, pt-BR.json"},
        {"an id one table lacks", "strings/fr.json", R"({"id": 924, "key": "Close the panel", "text": "Fermer"},)",
         "", "ui/55-dev.json", "devCloseButton", "the string id 924 of \"devCloseButton\" is missing from fr.json;"},
        {"a word without an entry", "ui/50-shop.json", "\"textEntry\": 1003,", "", "ui/50-shop.json",
         "shopOfferDogTitle", "\"shopOfferDogTitle\" shows \"Dog\" in every language"},
    });
    PlantedContent book;
    book.Plant("book.json", "\"title\": 906", "\"title\": 9906");
    EXPECT_TRUE(Says(book.At("book.json", 5), "the string id 9906 of a book group's title")) << Joined(book.Problems());
}

// A text is measured with the game's font in every language: too long for its box, it shrinks below
// 70 % of its size; too tall, it spills; wider than the round badge it sits on, it spills out of it;
// an icon beside it (a coin before a price) must not lie on its words, even a number filled in later.
TEST(ScreenChecks, TextsThatDoNotFitTheirBoxFail) {
    ExpectEachReported({
        {"a long translation", "strings/de.json", R"("text": "Einstellungen")", R"("text": "Einstellungen und Optionen")",
         "ui/10-start.json", "settingsButton",
         "\"settingsButton\" in de.json (\"Einstellungen und Optionen\") shrinks to"},
        {"a box too low for its size", "ui/30-hud.json", "\"size\": [280, 68]", "\"size\": [280, 30]",
         "ui/30-hud.json", "scoreNumber", "\"scoreNumber\" in every language (\"0s\") is 54 px high and spills out of its 30 px box"},
        {"a badge too small for its word", "ui/70-settings.json", "\"size\": [160, 160]", "\"size\": [110, 110]",
         "ui/70-settings.json", "tutorialHandText",
         "\"tutorialHandText\" in de.json (\"HALTEN\") is 112 x 33 px and spills out of the round \"tutorialHand\""},
        {"a coin on a price's first digit", "ui/50-shop.json", "\"offset\": [34, 153.5]",
         "\"offset\": [24, 153.5]", "ui/50-shop.json", "shopOfferFarmBoxCost",
         "\"shopOfferFarmBoxCost\" in every language (\"0\") lies under \"shopOfferFarmBoxIcon\" beside it"},
        {"a coin on a prize filled in as it plays", "ui/55-ads.json", "\"offset\": [\n            -30,",
         "\"offset\": [\n            -60,", "ui/55-ads.json", "RewardedCoinRewardText",
         "\"RewardedCoinRewardText\" in every language, filled in as it plays, (\"0\") lies under \"coinPrizeCoinIcon\""},
        {"a mission's line too long for the rows it fills", "strings/de.json", R"("text": "Beende {0} Läufe")",
         R"("text": "Beende {0} Läufe, einen nach dem anderen, ohne Pause")", "ui/40-gameover.json",
         "gameoverMission0Text", "\"gameoverMission0Text\" in de.json (\"Beende 5 Läufe, einen nach dem anderen, ohne Pause\") shrinks to"},
    });
}

// Two buttons a press can reach at once must not overlap: on the screen with nothing on top (inactive
// ones count as shown), on a screen on top, and ones that never show together only when a layout
// says so. Each is reported on the line of the button drawn over, naming the other.
TEST(ScreenChecks, ControlsAPressCanReachTogetherMustNotOverlap) {
    ExpectEachReported({
        {"the runner picker's button over Settings", "ui/12-barn.json", "280,\n        -24", "24,\n        -24",
         "ui/12-barn.json", "pickRunnerButton", "the button \"pickRunnerButton\" overlaps \"settingsButton\" ("},
        {"two buttons of a question", "ui/60-overlay.json", "\"offset\": [40, -44], \"size\": [220, 96]",
         "\"offset\": [300, -44], \"size\": [220, 96]", "ui/60-overlay.json", "quitCancelButton",
         "the button \"quitCancelButton\" overlaps \"quitConfirmButton\" ("},
        {"two inactive buttons in one place, not said to be alternatives", "ui/30-hud.json",
         "\"insteadOf\": \"smashButton\",", "", "ui/30-hud.json", "barkButton",
         "the button \"barkButton\" overlaps \"smashButton\" ("},
        {"an alternative to no element", "ui/30-hud.json", "\"insteadOf\": \"smashButton\"",
         "\"insteadOf\": \"smashButtn\"", "ui/30-hud.json", "barkButton",
         "\"barkButton\" shows instead of \"smashButtn\", which is no element"},
    });
    PlantedContent moved;
    moved.Plant("ui/12-barn.json", "280,\n        -24", "24,\n        -24");
    const std::string settings =
        (moved.dir() / "ui/10-start.json").string() + ":" + std::to_string(moved.ElementLine("ui/10-start.json", "settingsButton"));
    EXPECT_TRUE(Says(moved.At("ui/12-barn.json", moved.ElementLine("ui/12-barn.json", "pickRunnerButton")), settings))
        << "the other button's file and line are named";
}

// A player never sees an internal name: a table's entry or a layout's text that is a roster key, an
// element's name or an ad unit id fails, on the entry's or the element's line; an animal's shown
// name that is also its key ("Dog") does not.
TEST(ScreenChecks, TextsThatAreInternalNamesFail) {
    ExpectEachReported({
        {"a layout's text that names an element", "ui/30-hud.json", "\"text\": \"II\"", "\"text\": \"pauseButton\"",
         "ui/30-hud.json", "pauseButton", "\"pauseButton\" shows \"pauseButton\", an element's name, not a player's word"},
    });
    struct PlantedEntry {
        const char* what;
        std::string from, to, words;
    };
    for (const PlantedEntry& entry :
         {PlantedEntry{"a roster key", "\"text\": \"Astrohund\"", "\"text\": \"DogAstronaut\"",
                       "the entry 1052 shows \"DogAstronaut\", a roster key"},
          PlantedEntry{"an ad unit id", "\"text\": \"Astrohund\"", "\"text\": \"Rewarded_Android\"",
                       "the entry 1052 shows \"Rewarded_Android\", an ad unit id"}}) {
        SCOPED_TRACE(entry.what);
        PlantedContent content;
        content.Plant("strings/de.json", entry.from, entry.to);
        EXPECT_TRUE(Says(content.At("strings/de.json", content.LineOf("strings/de.json", entry.to)), entry.words))
            << Joined(content.Problems());
    }
}

// Larger text (a setting for it) is measured by the same check at its scale.
TEST(ScreenChecks, TheTextFitCheckMeasuresAtTheTextScaleAskedFor) {
    const scene::ScreenContent screens = scene::ScreenContent::Load(CD_CONTENT_DIR, scene::RegisterGameOperations);
    engine::TextFit fit;
    EXPECT_TRUE(scene::CheckTextFit(screens, fit, 1.0f).empty());
    const std::vector<engine::ContentError> larger = scene::CheckTextFit(screens, fit, 1.6f);
    ASSERT_FALSE(larger.empty());
    EXPECT_NE(larger.front().message.find("shrinks to"), std::string::npos) << larger.front().message;
}

// The content check measures every screen at the larger text's size from content/access.json too,
// and refuses a size the screens were never meant for.
TEST(ScreenChecks, TheContentCheckMeasuresTheScreensAtTheLargerTextOfContent) {
    struct Planted {
        const char* to;
        const char* words;
    };
    for (const Planted& planted : {Planted{"\"largerText\": 1.6", "with larger text (1.60 times)"},
                                   Planted{"\"largerText\": 2.5", "largerText"}}) {
        SCOPED_TRACE(planted.to);
        PlantedContent content;
        content.Plant("access.json", "\"largerText\": 1.25", planted.to);
        EXPECT_TRUE(Says(content.Problems(), planted.words)) << Joined(content.Problems());
    }
}

}  // namespace
