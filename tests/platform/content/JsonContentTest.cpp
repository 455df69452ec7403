/*
 * Parses JSON texts and checks that every key, element and error can be traced to a line. Content
 * is addressed by JSON pointers, and the expected numbers are counted by hand from the texts, so
 * changing a text means counting again. A syntax error yields no document and one error, while a
 * duplicate key is reported but the document is kept. Load is checked with files in a temporary
 * folder named after the process id.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/JsonContent.h"

using namespace engine;
using Pointer = JsonContent::Pointer;

namespace {

// Line numbers are on the right of each line that starts something.
constexpr const char* kLevels = R"({
  "formatVersion": 1,
  "levels": [
    {
      "name": "meadow",
      "speeds": [4,
        5.5,
        6
      ],
      "chunks": [ {"id": 1}, {"id": 2,
                             "kind": "bridge"} ]
    },
    "plain text",
    {"name":
        "hills"}
  ],
  "a/b~c": true
})";

// For texts that must be valid. Any error fails the test, and if there is no document at all,
// value() throws and ends it.
JsonContent MustParse(const char* text) {
    std::vector<ContentError> errors;
    auto content = JsonContent::Parse(text, "levels.json", errors);
    // gtest evaluates the streamed part only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    return std::move(content).value();
}

}  // namespace

TEST(JsonContent, KnowsTheLineOfEveryKeyAndArrayElement) {
    const JsonContent content = MustParse(kLevels);
    // The empty pointer is the root. Within a pointer ~1 stands for a slash and ~0 for a tilde, so
    // the last entry names the key "a/b~c".
    const std::vector<std::pair<const char*, int>> lines = {
        {"", 1},
        {"/formatVersion", 2},
        {"/levels", 3},
        {"/levels/0", 4},
        {"/levels/0/name", 5},
        {"/levels/0/speeds", 6},
        {"/levels/0/speeds/0", 6},
        {"/levels/0/speeds/1", 7},
        {"/levels/0/speeds/2", 8},  // a number read up to the newline after it
        {"/levels/0/chunks/0", 10},
        {"/levels/0/chunks/1", 10},
        {"/levels/0/chunks/1/kind", 11},
        {"/levels/1", 13},
        {"/levels/2", 14},
        {"/levels/2/name", 14},  // a member is where its key is, not its value
        {"/a~1b~0c", 17},
    };
    for (const auto& [pointer, line] : lines) EXPECT_EQ(content.LineOf(Pointer(pointer)), line) << pointer;
    EXPECT_EQ(content.Root()["levels"][2]["name"], "hills");
    EXPECT_EQ(content.Root()["levels"][0]["speeds"][1], 5.5);
}

TEST(JsonContent, APointerToNothingTakesItsNearestParentsLine) {
    const JsonContent content = MustParse(kLevels);
    EXPECT_EQ(content.LineOf(Pointer("/levels/0/chunks/1/missing")), 10);
    EXPECT_EQ(content.LineOf(Pointer("/levels/7/x")), 3);
    const ContentError error = content.ErrorAt(Pointer("/levels/0/chunks/1/kind"), "no such kind");
    EXPECT_EQ(error.ToString(), "levels.json:11: no such kind");
}

TEST(JsonContent, ParseErrorsCarryTheLineTheyAreOn) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"{\n  \"a\": 1,\n  \"b\": 2,\n}\n", 4},    // trailing comma, found at the brace
        {"{\n  \"a\": tru\n}\n", 2},                // the newline ends the bad word
        {"{\n  \"a\": [1, 2\n  \"b\"\n}", 3},       // missing comma
        {"{\n  \"a\": {\n    \"b\": 1\n  }\n", 4},  // unclosed at end of file
        {"[1, 2]\n\n  x", 3},                       // text after the document
        {"", 1},
        {"{\n\n  \"a\": \"line\nbreak\"\n}", 3},  // a raw newline inside a text
    };
    for (const auto& [text, line] : cases) {
        std::vector<ContentError> errors;
        EXPECT_FALSE(JsonContent::Parse(text, "bad.json", errors).has_value()) << text;
        // Parsing ends at the first syntax error, so there is exactly one.
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_EQ(errors[0].file, "bad.json");
        EXPECT_EQ(errors[0].line, line) << text << "\n" << errors[0].message;
        // A search backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(errors[0].message.rfind("invalid JSON: ", 0), 0u) << errors[0].message;
        // The tag the JSON library puts into its exception texts must be stripped before the
        // message is shown.
        EXPECT_EQ(errors[0].message.find("json.exception"), std::string::npos) << errors[0].message;
    }
}

TEST(JsonContent, ReportsDuplicateKeysButKeepsTheDocument) {
    std::vector<ContentError> errors;
    auto content = JsonContent::Parse("{\n  \"speed\": 1,\n  \"x\": [{\"k\": 1,\n \"k\": 2}],\n  \"speed\": 3\n}",
                                      "dup.json", errors);
    ASSERT_TRUE(content.has_value());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToString(), "dup.json:4: duplicate key \"k\" (first on line 3)");
    EXPECT_EQ(errors[1].ToString(), "dup.json:5: duplicate key \"speed\" (first on line 2)");
    EXPECT_EQ(content->LineOf(Pointer("/speed")), 2);
}

TEST(JsonContent, LoadsFilesAndNamesOnesThatCannotBeRead) {
    const auto dir = std::filesystem::temp_directory_path() / ("cd_json_content_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "ok.json") << "{\r\n  \"a\": [\r\n    1\r\n  ]\r\n}\r\n";
    std::vector<ContentError> errors;
    auto content = JsonContent::Load(dir / "ok.json", errors);
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->LineOf(Pointer("/a/0")), 3);
    EXPECT_EQ(content->File(), (dir / "ok.json").string());

    EXPECT_FALSE(JsonContent::Load(dir / "missing.json", errors).has_value());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 0);
    EXPECT_EQ(errors[0].ToString().rfind((dir / "missing.json").string() + ": cannot read the file", 0), 0u)
        << errors[0].ToString();
    std::filesystem::remove_all(dir);
}

// Thousands of nested brackets once took seconds (every level builds its pointer text): nesting is
// refused past a depth no content file comes near, with the line where it went too deep.
TEST(JsonContent, RefusesNestingDeeperThanAnyContentNeeds) {
    std::vector<ContentError> errors;
    const std::string deep = "{\"a\":\n" + std::string(5000, '[') + std::string(5000, ']') + "}";
    EXPECT_FALSE(JsonContent::Parse(deep, "deep.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "deep.json:2: nested deeper than 64 objects and arrays");

    // Parse appends to the list, so the error from above has to go first.
    errors.clear();
    // 63 levels stay within the limit of 64.
    const std::string enough = std::string(63, '[') + std::string(63, ']');
    EXPECT_TRUE(JsonContent::Parse(enough, "enough.json", errors));
    EXPECT_TRUE(errors.empty());
}
