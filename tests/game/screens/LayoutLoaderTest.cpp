// The layout loader: the shipped screens load clean, and broken files are reported on the right
// line with the right words.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "platform/content/ContentChecker.h"
#include "platform/scene/Scene.h"
#include "scene/GameOperations.h"
#include "scene/ui/LayoutCheck.h"
#include "scene/ui/TouchTargetCheck.h"
#include "scene/ui/UIFieldBinder.h"
#include "scene/ui/UILayoutLoader.h"

namespace {

using scene::UILayoutDef;
using scene::UILayoutLoader;

// A registry holding the game's operations, as the builder and the content check see it.
class LayoutLoaderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts with a scene of its own
    // and the operations registered just once in it.
    LayoutLoaderTest() { scene::RegisterGameOperations(scene_); }

    // Drops the layout that Parse returns and keeps only the errors. They carry "bad.json" as
    // their file, the name the broken-file test compares with.
    std::vector<engine::ContentError> ParseErrors(const std::string& text) {
        std::vector<engine::ContentError> errors;
        UILayoutLoader::Parse(text, "bad.json", scene_.operations(), errors);
        return errors;
    }

    // Serves here only as the holder of the operations registry; no test in this fixture advances
    // it by a frame.
    engine::Scene scene_;
};

// One element inside a valid file; the element text starts on line 3.
std::string WithElement(const std::string& element) {
    return "{\"formatVersion\": 1, \"canvas\": \"C\",\n"
           "\"elements\": [\n" +
           element + "\n]}";
}

TEST_F(LayoutLoaderTest, ShippedLayoutsLoadWithoutErrors) {
    // Runs over the real content folder with the same operations the game registers, so a shipped
    // button that calls a removed or renamed operation fails here. The loop below makes each error
    // a failure of its own, which lists them all in one run.
    const std::vector<engine::ContentError> errors = scene::CheckLayouts(CD_CONTENT_DIR, scene_.operations());
    for (const auto& error : errors) ADD_FAILURE() << error.ToString();
}

// A finger's control: every button laid out on the 1280 x 720 frame is at least 64 px each way,
// stretched ones by their parent's box and a grid's by its cells once shrunk to fit.
TEST_F(LayoutLoaderTest, ButtonsTooSmallForAFingerAreReportedOnTheirLine) {
    // The message is a part of the expected text, not all of it: one case spells out the full
    // sentence, the others only the measured size.
    struct Case {
        const char* what;
        std::string element;
        int line;  // 0: no error
        std::string message;
    };
    // The grid case: three buttons in two columns make two rows, so the cells need 2 x 180 + 8 =
    // 368 px by 2 x 64 + 8 = 136 px. The panel is 400 x 100, so the height decides: 100 / 136 =
    // 0.735, which turns a 180 x 64 cell into 132 x 47. The buttons' own "size" would pass, which
    // shows that the cell counts. In the stretched case the button takes its parent's 200 x 40.
    const std::vector<Case> cases{
        {"big enough",
         R"({"name": "ok", "kind": "button", "onClick": [{"call": "GameManager.GameStart"}], "size": [64, 64]})", 0,
         ""},
        {"too flat",
         R"({"name": "flat", "kind": "button", "onClick": [{"call": "GameManager.GameStart"}], "size": [300, 56]})", 3,
         "the button \"flat\" is 300 x 56 px; a finger needs at least 64 x 64 on the 1280 x 720 frame"},
        {"stretched in a small box", R"({"name": "box", "kind": "panel", "size": [200, 40], "children": [
            {"name": "fill", "kind": "button", "onClick": [{"call": "GameManager.GameStart"}], "stretch": true}]})",
         4, "the button \"fill\" is 200 x 40 px"},
        {"a grid's cells shrunk to fit", R"({"name": "rows", "kind": "panel", "size": [400, 100],
            "grid": {"cell": [180, 64], "spacing": [8, 8], "columns": 2}, "children": [
            {"name": "g0", "kind": "button", "onClick": [{"call": "GameManager.GameStart"}], "size": [180, 64]}, {"name": "g1", "kind": "button", "onClick": [{"call": "GameManager.GameStart"}], "size": [180, 64]},
            {"name": "g2", "kind": "button", "onClick": [{"call": "GameManager.GameStart"}], "size": [180, 64]}]})",
         5, "the button \"g0\" is 132 x 47 px"},
        {"the whole screen",
         R"({"name": "screen", "kind": "button", "onClick": [{"call": "GameManager.GameStart"}], "stretch": true})", 0,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<engine::ContentError> errors;
        const std::optional<UILayoutDef> layout =
            UILayoutLoader::Parse(WithElement(c.element), "touch.json", scene_.operations(), errors);
        // A button that is too small is no parse error; only the touch check measures it. The
        // parse must therefore succeed in every case, and the test stops here otherwise, because
        // the layout is dereferenced next. The inner condition avoids reading the first error of
        // an empty list.
        ASSERT_TRUE(layout && errors.empty()) << (errors.empty() ? "" : errors.front().ToString());
        const std::vector<engine::ContentError> small = scene::CheckTouchTargets({*layout});
        if (c.line == 0) {
            // The streamed text is evaluated only when the expectation fails, and then the list
            // has a first entry to read.
            EXPECT_TRUE(small.empty()) << small.front().ToString();
            continue;
        }
        // Only the first report is compared. In the grid case that is "g0", the first of three
        // buttons that share the shrunk cell size.
        ASSERT_FALSE(small.empty());
        EXPECT_EQ(small.front().file, "touch.json");
        EXPECT_EQ(small.front().line, c.line);
        EXPECT_NE(small.front().message.find(c.message), std::string::npos) << small.front().message;
    }
}

TEST_F(LayoutLoaderTest, ContentCheckerRunsTheLayoutCheck) {
    engine::ContentChecker checker;
    // Takes the registering function itself rather than the fixture's registry, so this test does
    // not depend on what scene_ holds.
    scene::RegisterLayoutCheck(checker, scene::RegisterGameOperations);
    // Must hold before the next check means anything: a checker with no check registered would
    // also collect no errors.
    ASSERT_EQ(checker.Names(), std::vector<std::string>{"ui"});
    EXPECT_TRUE(checker.Collect(CD_CONTENT_DIR).empty());
}

TEST_F(LayoutLoaderTest, ReadsAnElementWithItsLayoutStyleAndCalls) {
    std::vector<engine::ContentError> errors;
    const std::optional<UILayoutDef> layout = UILayoutLoader::Parse(
        WithElement(R"({"name": "go", "kind": "button", "anchor": [1, 0], "offset": [-20, 10], "size": [200, 80],
            "text": "Go", "style": {"color": "#FF000080", "radius": 12, "fontSize": 40},
            "onClick": [{"call": "UIManager._ShowCanvas", "arg": "go"}, {"call": "GameManager.GameStart"}]})"),
        "good.json", scene_.operations(), errors);
    // This check and the element count stop the test at once, since the lines after them
    // dereference the layout and index into it.
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->elements.size(), 1u);
    const scene::UIElementDef& go = layout->elements[0];
    EXPECT_EQ(go.kind, scene::UIElementKind::Button);
    // The pivot follows the anchor unless given, so [1, 0] hangs from the top-right corner.
    EXPECT_EQ(go.layout.pivot, (engine::Vec2{1.0f, 0.0f}));
    EXPECT_EQ(go.layout.offset, (engine::Vec2{-20.0f, 10.0f}));
    // The last two hex digits are the alpha: 80 in "#FF000080" is 128 of 255, about 0.5.
    EXPECT_FLOAT_EQ(go.style.color->a, 128.0f / 255.0f);
    ASSERT_EQ(go.onClick.size(), 2u);
    EXPECT_EQ(go.onClick[0].argument, "go");
    EXPECT_EQ(go.onClick[1].operation, "GameManager.GameStart");
    // An element that spans several rows is placed at the row where it opens, not at its last key.
    EXPECT_EQ(go.line, 3);
    // Only the whole-folder check asks for the game's fields, so one file alone is clean.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
}

// The message is matched as a part of the reported text. Long lists of allowed or known words are
// cut off in the cases, so a word added at the end of such a list does not break them.
struct BrokenLayout {
    const char* what;
    std::string text;
    int line;
    const char* message;
};

TEST_F(LayoutLoaderTest, BrokenFilesAreReportedWithFileAndLine) {
    const std::vector<BrokenLayout> cases{
        {"not JSON", "{\"formatVersion\": 1,\n\"canvas\": }", 2, ""},
        {"no format version", "{\"canvas\": \"C\", \"elements\": []}", 1, "missing key \"formatVersion\""},
        {"a newer format", "{\"formatVersion\": 2, \"canvas\": \"C\", \"elements\": []}", 1,
         "\"formatVersion\" must be an integer from 1 to 1"},
        {"unknown element key", WithElement(R"({"name": "a", "kind": "panel", "stretch": true, "colour": "#fff"})"), 3,
         "unknown key \"colour\" (allowed: name, kind, anchor"},
        {"unknown style key", WithElement(R"({"name": "a", "kind": "panel", "stretch": true,
            "style": {"font": 3}})"),
         4, "unknown key \"font\" (allowed: color, textColor, fontSize"},
        {"unknown kind", WithElement(R"({"name": "a", "kind": "slider", "size": [1, 1]})"), 3,
         "\"kind\" must be one of panel, image, text, button (got \"slider\")"},
        {"no size", WithElement(R"({"name": "a", "kind": "panel"})"), 3,
         "element \"a\" needs \"size\" (or \"stretch\": true)"},
        {"anchor out of range", WithElement(R"({"name": "a", "kind": "panel", "size": [1, 1], "anchor": [2, 0]})"), 3,
         "\"anchor\" must be two numbers from 0 to 1"},
        {"bad colour", WithElement(R"({"name": "a", "kind": "panel", "stretch": true, "style": {"color": "red"}})"), 3,
         "\"color\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        {"unknown art", WithElement(R"({"name": "a", "kind": "image", "size": [1, 1], "style": {"art": "moon"}})"), 3,
         "unknown art \"moon\" (known: coin, diamond, heart"},
        {"unknown animator", WithElement(R"({"name": "a", "kind": "panel", "stretch": true, "animator": "spin"})"), 3,
         "unknown animator \"spin\" (known: popup, startPrompt, silhouette, heartBreak, shopBox, rewardBox, "
         "rewardPrize, statsPanel, "},
        {"unknown operation", WithElement(R"({"name": "b", "kind": "button", "size": [1, 1],
            "onClick": [{"call": "GameManager.Fly"}]})"),
         4, "button \"b\" calls unknown operation \"GameManager.Fly\""},
        {"button without calls", WithElement(R"({"name": "b", "kind": "button", "size": [1, 1]})"), 3,
         "button \"b\" needs \"onClick\""},
        {"calls on a panel", WithElement(R"({"name": "a", "kind": "panel", "stretch": true,
            "onClick": []})"),
         4, "\"onClick\" is only for buttons"},
        {"text on a panel", WithElement(R"({"name": "a", "kind": "panel", "stretch": true, "text": "hi"})"), 3,
         "\"text\" is only for text and button elements"},
        {"hidden image", WithElement(R"({"name": "a", "kind": "image", "size": [1, 1], "hidden": true})"), 3,
         "\"hidden\" is only for panels (use \"active\": false)"},
        {"name with a slash", WithElement(R"({"name": "a/b", "kind": "panel", "stretch": true})"), 3,
         "\"name\" must be a non-empty name without '/'"},
        {"a way back on a button", WithElement(R"({"name": "b", "kind": "button", "size": [1, 1], "back": "b",
            "onClick": [{"call": "GameManager.GameStart"}]})"),
         3, "\"back\" is only for panels"},
        {"a way back that names nothing", WithElement(R"({"name": "a", "kind": "panel", "stretch": true,
            "back": ["ok", 3]})"),
         4, "\"back\" must name a button or list buttons"},
    };
    for (const BrokenLayout& broken : cases) {
        SCOPED_TRACE(broken.what);
        const std::vector<engine::ContentError> errors = ParseErrors(broken.text);
        ASSERT_FALSE(errors.empty());
        // A broken file may give more than one error, so one match anywhere in the list is enough.
        // File, line and message must agree on the same error, though; matches spread over two
        // errors do not count.
        bool found = false;
        for (const engine::ContentError& error : errors)
            found = found || (error.file == "bad.json" && error.line == broken.line &&
                              error.message.find(broken.message) != std::string::npos);
        // The first error is printed only as a hint; the list was checked to be non-empty above.
        EXPECT_TRUE(found) << "got: " << errors.front().ToString();
    }
}

// Layouts parsed one by one, then checked together as a folder would be.
std::vector<engine::ContentError> CheckTogether(engine::Scene& scene, const std::vector<std::string>& texts) {
    std::vector<engine::ContentError> errors;
    std::vector<UILayoutDef> layouts;
    // The files are named by their position, f0.json, f1.json and so on, which is how the tests
    // refer to them. A text that yields no layout is left out of the joint check, but its errors
    // stay in the list.
    for (size_t i = 0; i < texts.size(); ++i)
        if (auto layout =
                UILayoutLoader::Parse(texts[i], "f" + std::to_string(i) + ".json", scene.operations(), errors))
            layouts.push_back(std::move(*layout));
    UILayoutLoader::CheckTogether(layouts, "ui", errors);
    return errors;
}

// Compares with the error type's own ==, so the message has to be given in full here, unlike the
// partial matches above.
bool Has(const std::vector<engine::ContentError>& errors, const engine::ContentError& wanted) {
    for (const auto& error : errors)
        if (error == wanted) return true;
    return false;
}

// These few elements leave many of the game's fields unfilled, so the list holds more errors than
// are named here. The test asks for certain errors to be present and does not count them.
TEST_F(LayoutLoaderTest, FolderChecksNamesArgumentsAndEveryGameField) {
    const std::vector<engine::ContentError> errors =
        CheckTogether(scene_, {WithElement(R"({"name": "canvasStart", "kind": "text", "size": [1, 1]})"),
                               WithElement(R"({"name": "canvasStart", "kind": "panel", "stretch": true},
                     {"name": "go", "kind": "button", "size": [1, 1],
                      "onClick": [{"call": "UIManager._ShowCanvas", "arg": "canvasShopp"}]},
                     {"name": "question", "kind": "panel", "stretch": true, "back": ["go", "canvasStart"]})")});
    // The later file is blamed for a repeated name and the message points back to the first use.
    EXPECT_TRUE(Has(errors, {"f1.json", 3, "name \"canvasStart\" is already used at f0.json:3"}));
    EXPECT_TRUE(Has(
        errors, {"f1.json", 5, "\"UIManager._ShowCanvas\" needs the name of a panel, and \"canvasShopp\" is none"}));
    // "go" in the same list is a button, so the expected error names only "canvasStart".
    EXPECT_TRUE(Has(errors, {"f1.json", 6,
                             "\"back\" of \"question\" needs the name of a button, and \"canvasStart\" is none"}));
    EXPECT_TRUE(Has(
        errors, {"f0.json", 3, "element \"canvasStart\" must be a panel for UIManager.canvasStart (it is a text)"}));
    EXPECT_TRUE(Has(errors, {"ui", 0, "no element named \"canvasShop\" for UIManager.canvasShop"}));
    EXPECT_TRUE(Has(errors, {"ui", 0, "no element named \"respawnButton\" for GameManager.respawnButton"}));
    EXPECT_TRUE(Has(errors, {"ui", 0, "no element named \"adsText\" for GameManager.DEVELOPER.adsText"}));
}

TEST_F(LayoutLoaderTest, BoundNamesFillFieldsOfTheirKind) {
    // An animator field is filled by the Animator of the element that binds its name.
    const std::vector<engine::ContentError> errors =
        CheckTogether(scene_, {WithElement(R"({"name": "canvasSihlouette", "kind": "panel", "stretch": true,
                    "bind": ["animatorSihlouette"]},
                    {"name": "rewardedAdButton", "kind": "panel", "size": [1, 1], "bind": ["respawnButton"]})")});
    EXPECT_TRUE(Has(errors, {"f0.json", 3,
                             "element \"canvasSihlouette\" must be an element with an animator for "
                             "UIManager.animatorSihlouette (it is a panel)"}));
    EXPECT_TRUE(Has(errors, {"f0.json", 5,
                             "element \"rewardedAdButton\" must be a button for GameManager.respawnButton (it is a "
                             "panel)"}));
}

// A layout file reads the same while its text and the callable operations stay the same (what was
// read is kept for the rest of the process); a change to either is read afresh.
TEST_F(LayoutLoaderTest, AFileReadAgainFollowsItsTextAndTheOperations) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("cd-layout-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    // The stream is a temporary, so the file is closed and its text written out by the end of the
    // statement, before any load. Opening it this way replaces the earlier text under the same
    // path.
    const auto write = [&](const std::string& call) {
        std::ofstream(file) << WithElement(R"({"name": "go", "kind": "button", "onClick": [{"call": ")" + call +
                                           R"("}], "size": [64, 64]})");
    };
    // Gives the first call's operation and the number of errors. A refused button may leave no
    // layout or no calls, so those are checked before indexing and an empty name is returned
    // instead.
    const auto load = [&](engine::Scene& registry) {
        std::vector<engine::ContentError> errors;
        const auto layout = UILayoutLoader::LoadFile(file, registry.operations(), errors);
        const bool calls = layout && !layout->elements.empty() && !layout->elements[0].onClick.empty();
        return std::make_pair(calls ? layout->elements[0].onClick[0].operation : "", errors.size());
    };
    write("GameManager.GameStart");
    // Left without RegisterGameOperations, so the same file text meets a different set of callable
    // operations.
    engine::Scene bare;
    EXPECT_EQ(load(scene_), std::make_pair(std::string("GameManager.GameStart"), size_t{0}));
    // The second read of unchanged text must give the same operation and add no errors.
    EXPECT_EQ(load(scene_), std::make_pair(std::string("GameManager.GameStart"), size_t{0}));
    // No such operation in an empty registry: reported again on every read.
    EXPECT_EQ(load(bare).second, 1u);
    // A repeated failure must not turn silent: the caller's new error list gets the error on the
    // second read too. It also shows that the good result kept for scene_ is not handed to another
    // registry.
    EXPECT_EQ(load(bare).second, 1u);
    // Same path and same registry, only the text differs, so an answer kept by path alone would
    // still name the old operation.
    write("GameManager._DevEnableLevelSelector");
    EXPECT_EQ(load(scene_), std::make_pair(std::string("GameManager._DevEnableLevelSelector"), size_t{0}));
    // The checks above are all EXPECTs, which do not end the test, so a failed one still reaches
    // this clean-up.
    std::filesystem::remove(file);
}

TEST_F(LayoutLoaderTest, MissingFolderIsOneError) {
    std::vector<engine::ContentError> errors;
    UILayoutLoader::LoadFolder("/nonexistent/ui", scene_.operations(), errors);
    // Exactly one: a missing folder does not also bring a "no element named" error for each field
    // of the game.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "the layout folder is missing");
}

}  // namespace
