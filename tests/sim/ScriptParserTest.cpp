/*
 * Feeds scripts to ScriptParser and checks the commands and error messages it returns. A script
 * line reads "at TIME command arguments"; a good one becomes a ScriptCommand with its kind, time,
 * arguments and line number, while a bad one adds an error and parsing goes on with the next line.
 * Two tables hold the accepted forms and the exact error texts, and the tests after them cover
 * line counting, several errors in one script, added commands and reading from a file. All but the
 * last test parse text held in memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sim/ScriptParser.h"

using namespace sim;

namespace {

// One row of the table of good lines: the line as written and the fields its command must have.
struct Accepted {
    const char* line;
    CommandKind kind;
    double time;
    // Arguments after parsing, not always as typed. For expect they are path, comparison and
    // value, with the number 1e3 written out as 1000.0. A text keeps its quotes and escapes, so
    // the text "3" stays different from the number 3.
    std::vector<std::string> args;
};

// Uses EXPECT because ASSERT can only stand in a function that returns void. The first error is
// read only if there is one.
ScriptCommand ParseOne(const std::string& line) {
    const ScriptParseResult result = ScriptParser().ParseText(line);
    EXPECT_TRUE(result.Ok()) << line << ": " << (result.errors.empty() ? "" : result.errors[0]);
    EXPECT_EQ(result.commands.size(), 1u) << line;
    // A default command stands in when nothing was parsed, so the caller's loop can go on to its
    // other rows.
    return result.commands.empty() ? ScriptCommand{} : result.commands[0];
}

}  // namespace

TEST(ScriptParser, AcceptsEveryCommandForm) {
    // Times may be whole or decimal, and tabs or repeated spaces may stand around the words. What
    // follows the operation of a call is kept as one argument, trimmed at both ends: "red hat" is
    // one entry, not two. A comment is cut off before the arguments are read, except for a #
    // inside a quoted text.
    const std::vector<Accepted> cases = {
        {"at 0.0 call GameManager.GameStart", CommandKind::Call, 0.0, {"GameManager.GameStart"}},
        {"at 7 call GameManager._SetTimeScale 0", CommandKind::Call, 7.0, {"GameManager._SetTimeScale", "0"}},
        {"at 1 call Shop.Buy  red hat  # comment", CommandKind::Call, 1.0, {"Shop.Buy", "red hat"}},
        {"at 0.5 hold", CommandKind::Hold, 0.5, {}},
        {"at 3.0 release", CommandKind::Release, 3.0, {}},
        {"\tat 4   tap   ", CommandKind::Tap, 4.0, {}},
        {"at 6.0 click mainMenuButton", CommandKind::Click, 6.0, {"mainMenuButton"}},
        {"at 9 pause", CommandKind::Pause, 9.0, {}},
        {"at 9 resume", CommandKind::Resume, 9.0, {}},
        {"at 9 focus 0", CommandKind::Focus, 9.0, {"0"}},
        {"at 9 focus 1", CommandKind::Focus, 9.0, {"1"}},
        {"at 9 quit", CommandKind::Quit, 9.0, {}},
        {"at 2 key Escape", CommandKind::Key, 2.0, {"Escape"}},
        {"at 3 key P", CommandKind::Key, 3.0, {"P"}},
        {"at 3 key GamepadStart", CommandKind::Key, 3.0, {"GamepadStart"}},
        {"at 9.5 dump out/state.json", CommandKind::Dump, 9.5, {"out/state.json"}},
        {"at 9.5 expect game.totalHearts == 3", CommandKind::Expect, 9.5, {"game.totalHearts", "==", "3"}},
        {"at 9.5 expect prefs.highScore >= 1.25", CommandKind::Expect, 9.5, {"prefs.highScore", ">=", "1.25"}},
        {"at 9.5 expect a.b < -2", CommandKind::Expect, 9.5, {"a.b", "<", "-2"}},
        {"at 9.5 expect a.b != 1e3", CommandKind::Expect, 9.5, {"a.b", "!=", "1000.0"}},
        {"at 9.5 expect game.over == true", CommandKind::Expect, 9.5, {"game.over", "==", "true"}},
        {"at 9.5 expect game.over != false", CommandKind::Expect, 9.5, {"game.over", "!=", "false"}},
        {"at 9.5 expect level.boss == null", CommandKind::Expect, 9.5, {"level.boss", "==", "null"}},
        {"at 9.6 expect runner.name == \"Chicken\"", CommandKind::Expect, 9.6, {"runner.name", "==", "\"Chicken\""}},
        // Inside a text, # is not a comment and the escapes \" and \\ are understood.
        {R"(at 1 expect t.x == "a # \"b\" \\ c"  # note)",
         CommandKind::Expect,
         1.0,
         {"t.x", "==", R"("a # \"b\" \\ c")"}},
        {"at 1 expect t.x == \"two words\"", CommandKind::Expect, 1.0, {"t.x", "==", "\"two words\""}},
    };
    for (const Accepted& c : cases) {
        const ScriptCommand command = ParseOne(c.line);
        EXPECT_EQ(command.kind, c.kind) << c.line;
        EXPECT_DOUBLE_EQ(command.time, c.time) << c.line;
        EXPECT_EQ(command.args, c.args) << c.line;
        // Each row is a script of a single line, and lines are counted from 1.
        EXPECT_EQ(command.line, 1) << c.line;
    }
}

TEST(ScriptParser, SkipsBlankAndCommentLinesButCountsThem) {
    // Six lines: a comment, an empty one, tap, one with only spaces and a carriage return, hold,
    // and a comment without a line end. Tap and hold get 3 and 5 only if the skipped lines count
    // too. A carriage return left on the fifth line would spoil the word hold.
    const ScriptParseResult result = ScriptParser().ParseText(
        "# a script\n"
        "\n"
        "at 2 tap   # second\n"
        "   \r\n"
        "at 1 hold\r\n"
        "   # the end");
    ASSERT_TRUE(result.Ok());
    ASSERT_EQ(result.commands.size(), 2u);
    // Written order is kept; the runner sorts by time.
    EXPECT_EQ(result.commands[0].line, 3);
    // Tap is timed at 2 and hold at 1, so sorting by time in the parser would swap these two.
    EXPECT_EQ(result.commands[0].kind, CommandKind::Tap);
    EXPECT_EQ(result.commands[1].line, 5);
    EXPECT_EQ(result.commands[1].kind, CommandKind::Hold);
}

// The full message for a missing name, an unknown one such as Esc, and more than one name. It is
// compared whole, so a key added, renamed or moved in the parser's list must be changed here too.
constexpr const char* kKeyNeedsAName =
    "key needs one key name (known: Space, Up, Down, Left, Right, Escape, Return, Backspace, F11, A, B, D, P, R, S, T, "
    "W, Shift, GamepadStart, GamepadA, GamepadX, GamepadUp, GamepadDown, GamepadLeft, GamepadRight, GamepadB, C, E, "
    "F, G, H, I, J, K, L, M, N, O, Q, U, V, X, Y, Z, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, "
    "Digit8, Digit9, Tab, Control, Alt, GamepadY, GamepadBack, GamepadLeftShoulder, GamepadRightShoulder, "
    "GamepadLeftStick, GamepadRightStick)";

TEST(ScriptParser, ReportsEachMalformedLineWithItsNumber) {
    // Each bad line with its exact message, without the place in front. A number must fill its
    // whole word, so 1.5s is no time, and 0x10 is no value although 1e3 is one. In "at 1 # tap"
    // the comment goes first, which leaves no command. The name .GameStart has a dot but nothing
    // before it, so it fails like a name without a dot.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"at 1 jmup",
         "unknown command \"jmup\" (known: call, hold, release, tap, click, pause, resume, focus, "
         "quit, dump, expect, key)"},
        {"tap", "a command line starts with \"at TIME\", found \"tap\""},
        {"at", "expected a time after \"at\""},
        {"at soon tap", "expected a time after \"at\""},
        {"at 1.5s tap", "expected a time after \"at\""},
        {"at -1 tap", "the time must not be negative"},
        {"at 1", "expected a command after the time"},
        {"at 1 # tap", "expected a command after the time"},
        {"at 1 call", "call needs Class.Operation, e.g. call GameManager.GameStart"},
        {"at 1 call GameStart", "call needs Class.Operation, e.g. call GameManager.GameStart"},
        {"at 1 call .GameStart", "call needs Class.Operation, e.g. call GameManager.GameStart"},
        {"at 1 hold now", "\"hold\" takes no arguments"},
        {"at 1 quit 0", "\"quit\" takes no arguments"},
        {"at 1 click", "click needs one object name"},
        {"at 1 click play button", "click needs one object name"},
        {"at 1 focus", "focus needs 0 or 1"},
        {"at 1 focus true", "focus needs 0 or 1"},
        {"at 1 dump", "dump needs a file name"},
        {"at 1 key", kKeyNeedsAName},
        {"at 1 key Esc", kKeyNeedsAName},
        {"at 1 key P Escape", kKeyNeedsAName},
        {"at 1 expect", "expect needs PATH OP VALUE"},
        {"at 1 expect game.hearts ==", "expect needs PATH OP VALUE"},
        {"at 1 expect game.hearts = 3", "unknown comparison \"=\" (known: ==, !=, <, <=, >, >=)"},
        {"at 1 expect game.hearts == three", "expect: expected a number, true, false, null or a \"text\", found three"},
        {"at 1 expect game.hearts == 3 4", "expect: expected a number, true, false, null or a \"text\", found 3 4"},
        {"at 1 expect game.hearts == 0x10", "expect: expected a number, true, false, null or a \"text\", found 0x10"},
        {"at 1 expect r.name == \"Chicken", "expect: the text has no closing quote"},
        {"at 1 expect r.name == \"Chi\"cken\"", "expect: nothing may follow the closing quote"},
        {"at 1 expect r.name == \"a\\nb\"", "expect: a text may only use the escapes \\\" and \\\\"},
        {"at 1 expect r.name < \"Chicken\"", "\"<\" compares numbers only; texts, true, false and null take == or !="},
        {"at 1 expect game.over >= true", "\">=\" compares numbers only; texts, true, false and null take == or !="},
    };
    for (const auto& [line, message] : cases) {
        // Two good lines before the bad one show the number is the line's own.
        const ScriptParseResult result = ScriptParser().ParseText(std::string("at 0 tap\n\nat 0 hold\n") + line);
        // Exactly one error: the good lines add none, and a bad line is reported for its first
        // problem only. This must hold before the first error is read below.
        ASSERT_EQ(result.errors.size(), 1u) << line;
        EXPECT_EQ(result.errors[0], std::string("script:4: ") + message) << line;
    }
}

TEST(ScriptParser, CollectsEveryErrorOfAScript) {
    const ScriptParseResult result = ScriptParser().ParseText("at 1 tap\nat x tap\nat 2 tap\nat 3 fly\n");
    EXPECT_FALSE(result.Ok());
    ASSERT_EQ(result.errors.size(), 2u);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the error begins with this text.
    EXPECT_EQ(result.errors[0].rfind("script:2: ", 0), 0u);
    EXPECT_EQ(result.errors[1].rfind("script:4: ", 0), 0u);
}

TEST(ScriptParser, LearnsExtraCommandsThatCheckTheirWords) {
    ScriptParser parser;
    // The check gets the words after the command name and returns a message to refuse them or
    // nullopt to accept them. This one looks at the count alone, so it does not test that the word
    // is a number.
    parser.AddCommand("seed", [](const std::vector<std::string>& words) -> std::optional<std::string> {
        if (words.size() != 1) return "seed needs one number";
        return std::nullopt;
    });
    // Without a check, any words are accepted.
    parser.AddCommand("wait", nullptr);
    const ScriptParseResult good = parser.ParseText("at 0 seed 42\nat 1 wait for it");
    ASSERT_TRUE(good.Ok());
    // Added commands share the kind Extra, so the name is what tells them apart.
    EXPECT_EQ(good.commands[0].kind, CommandKind::Extra);
    EXPECT_EQ(good.commands[0].name, "seed");
    EXPECT_EQ(good.commands[0].args, std::vector<std::string>{"42"});
    // The words are split at spaces, unlike the rest of a call, which stays in one piece.
    EXPECT_EQ(good.commands[1].args, (std::vector<std::string>{"for", "it"}));

    const ScriptParseResult bad = parser.ParseText("at 0 seed\nat 0 fly");
    ASSERT_EQ(bad.errors.size(), 2u);
    // The parser puts the place in front of the message; the check returns only the reason.
    EXPECT_EQ(bad.errors[0], "script:1: seed needs one number");
    // Added names follow the built-in ones in the list of known commands, here in the order they
    // were added.
    EXPECT_NE(bad.errors[1].find("expect, key, seed, wait)"), std::string::npos) << bad.errors[1];
    // A built-in name is already taken, so adding it again throws and does not replace the
    // command.
    EXPECT_THROW(parser.AddCommand("tap", nullptr), std::invalid_argument);
}

TEST(ScriptParser, ReadsFilesAndReportsOnesThatCannotBeRead) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("cd_script_parser_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before ParseFile opens it.
    std::ofstream(dir / "run.txt") << "at 0 call GameManager.GameStart\nat 1 bogus\n";
    const ScriptParseResult result = ScriptParser().ParseFile(dir / "run.txt");
    // The good first line is kept although the second fails, just as with text from memory.
    ASSERT_EQ(result.commands.size(), 1u);
    ASSERT_EQ(result.errors.size(), 1u);
    // The place still starts with "script" and not with the file's name.
    EXPECT_EQ(result.errors[0].rfind("script:2: unknown command \"bogus\"", 0), 0u);

    // A file that cannot be read comes back as one ordinary error that names it, so callers find
    // it where they look for bad lines.
    const ScriptParseResult missing = ScriptParser().ParseFile(dir / "nope.txt");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("cannot read"), std::string::npos);
    EXPECT_NE(missing.errors[0].find("nope.txt"), std::string::npos);
    std::filesystem::remove_all(dir);
}
