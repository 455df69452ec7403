/*
 * Checks that JSON content is read with errors that name the file and line. Text is parsed into a
 * JsonContent, and a ContentReader looks parts up by JSON pointer and appends each problem to the
 * error list it was given. Wrong content is thus not thrown but returned as an empty result plus a
 * message. The tests mostly compare the whole list, so the order of calls and the absence of extra
 * messages count too.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/content/ContentReader.h"

using namespace engine;
using Pointer = ContentReader::Pointer;

namespace {

constexpr const char* kObstacles = R"({
  "formatVersion": 2,
  "obstacles": [
    {"kind": "rock", "lane": 1, "speed": 2.5, "moving": false},
    {
      "kind": "log",
      "lane": 12,
      "colour": "brown",
      "speed": "fast",
      "moving": 1
    }
  ],
  "count": 18446744073709551615,
  "ratio": 3
})";

// Parses the obstacle file and hands a reader over it; the errors land in `errors`.
class ContentReaderTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use `reader` without
    // checking it.
    void SetUp() override {
        content = JsonContent::Parse(kObstacles, "obstacles.json", errors);
        ASSERT_TRUE(content.has_value());
        ASSERT_TRUE(errors.empty());
        reader.emplace(*content, errors);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const ContentError& e : errors) out.push_back(e.ToString());
        return out;
    }

    // Declared before the reader, which writes into it, so that it outlives the reader.
    std::vector<ContentError> errors;
    std::optional<JsonContent> content;
    std::optional<ContentReader> reader;
};

}  // namespace

TEST_F(ContentReaderTest, UnknownKeysDeepInsideArraysPointAtTheirLine) {
    // Kept in a named variable so that its elements live through both calls; the message lists the
    // keys in this order.
    const std::initializer_list<std::string_view> allowed = {"kind", "lane", "speed", "moving"};
    EXPECT_TRUE(reader->RejectUnknownKeys(Pointer("/obstacles/0"), allowed));
    EXPECT_FALSE(reader->RejectUnknownKeys(Pointer("/obstacles/1"), allowed));
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "obstacles.json:8: unknown key \"colour\" (allowed: kind, lane, speed, moving)"});
}

TEST_F(ContentReaderTest, TypedGettersCheckTypeAndRange) {
    const Pointer rock("/obstacles/0"), log("/obstacles/1");
    EXPECT_EQ(reader->GetInt(rock, "lane", 0, 9), 1);
    EXPECT_EQ(reader->GetNumber(rock, "speed", 0, 10), 2.5);
    // An empty pointer means the whole document.
    EXPECT_EQ(reader->GetNumber(Pointer(), "ratio", 0, 10), 3.0);  // an integer is a number too
    EXPECT_EQ(reader->GetString(rock, "kind"), "rock");
    EXPECT_EQ(reader->GetBool(rock, "moving"), false);
    EXPECT_TRUE(errors.empty());

    // From here each call returns nothing and adds one message, in call order. Lane 12 is whole
    // but outside 0 to 9.
    EXPECT_EQ(reader->GetInt(log, "lane", 0, 9), std::nullopt);
    EXPECT_EQ(reader->GetInt(rock, "speed", 0, 9), std::nullopt);  // 2.5 is no integer
    EXPECT_EQ(reader->GetNumber(log, "speed", 0.5, 10), std::nullopt);
    // The same value as in the lane check above is reported again, because the complaint is a
    // different one.
    EXPECT_EQ(reader->GetString(log, "lane"), std::nullopt);
    EXPECT_EQ(reader->GetBool(log, "moving"), std::nullopt);
    EXPECT_EQ(reader->GetInt(Pointer(), "count", 0, 100), std::nullopt);  // beyond int64, not wrapped
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "obstacles.json:7: \"lane\" must be an integer from 0 to 9",
                              "obstacles.json:4: \"speed\" must be an integer from 0 to 9",
                              "obstacles.json:9: \"speed\" must be a number from 0.5 to 10",
                              "obstacles.json:7: \"lane\" must be a text",
                              "obstacles.json:10: \"moving\" must be true or false",
                              "obstacles.json:13: \"count\" must be an integer from 0 to 100",
                          }));
}

TEST_F(ContentReaderTest, MissingKeysTakeTheFallbackOrAreReported) {
    const Pointer rock("/obstacles/0");
    // The last argument is the fallback. With one given, an absent key is no error.
    EXPECT_EQ(reader->GetInt(rock, "height", 0, 9, 4), 4);
    EXPECT_EQ(reader->GetString(rock, "colour", "grey"), "grey");
    EXPECT_TRUE(errors.empty());
    // A present but wrong value is still an error, and the fallback stands in.
    EXPECT_EQ(reader->GetInt(Pointer("/obstacles/1"), "lane", 0, 9, 0), 0);
    // The same key as before, now without a fallback, which makes it required. An absent key has
    // no line of its own, so the message gives the line where its object starts.
    EXPECT_EQ(reader->GetInt(rock, "height", 0, 9), std::nullopt);
    // All missing keys are reported, not just the first; "kind" is there and adds nothing.
    EXPECT_FALSE(reader->RequireFields(Pointer("/obstacles/1"), {"kind", "height", "width"}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "obstacles.json:7: \"lane\" must be an integer from 0 to 9",
                              "obstacles.json:4: missing key \"height\"",
                              "obstacles.json:5: missing key \"height\"",
                              "obstacles.json:5: missing key \"width\"",
                          }));
}

TEST_F(ContentReaderTest, ShapesAreCheckedAndEachProblemIsReportedOnce) {
    EXPECT_NE(reader->RequireArray(Pointer("/obstacles")), nullptr);
    EXPECT_EQ(reader->RequireObject(Pointer("/obstacles")), nullptr);
    EXPECT_EQ(reader->RequireArray(Pointer("/nothing")), nullptr);
    // Reading members of something that is not an object says so once.
    EXPECT_EQ(reader->GetInt(Pointer("/ratio"), "a", 0, 1), std::nullopt);
    EXPECT_EQ(reader->GetInt(Pointer("/ratio"), "b", 0, 1), std::nullopt);
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "obstacles.json:3: expected an object",
                              "obstacles.json:1: expected a list",
                              "obstacles.json:14: expected an object",
                          }));
}

TEST(ContentReader, ChecksTheFormatVersion) {
    // An empty expected text means the version is accepted. The newest known version is 2, so 1
    // and 2 pass; the text "2" is not turned into a number.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {R"({"formatVersion": 2})", ""},
        {R"({"formatVersion": 1})", ""},
        {R"({"formatVersion": 3})", "v.json:1: \"formatVersion\" must be an integer from 1 to 2"},
        {R"({"formatVersion": "2"})", "v.json:1: \"formatVersion\" must be an integer from 1 to 2"},
        {"{\n\"other\": 1}", "v.json:1: missing key \"formatVersion\""},
        {"[2]", "v.json:1: expected an object"},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<ContentError> errors;
        auto content = JsonContent::Parse(text, "v.json", errors);
        // Even "[2]" parses, since it is valid JSON; its shape is only refused once the version is
        // looked up.
        ASSERT_TRUE(content.has_value());
        ContentReader reader(*content, errors);
        EXPECT_EQ(reader.CheckFormatVersion(2), expected.empty()) << text;
        // The empty check comes first because there is no first error to read when the version is
        // accepted.
        EXPECT_EQ(errors.empty() ? "" : errors[0].ToString(), expected) << text;
    }
}

// The reader keeps the last object it found and finds that object's members from it: each answer
// must still be the document's, whatever was asked before (a key with "/" or "~" in it, a member
// of a list of the same name, a part that is not there, the root again).
TEST(ContentReader, FindsEveryPartWhateverWasAskedBefore) {
    std::vector<ContentError> errors;
    auto content = JsonContent::Parse(
        R"({"a": {"x/y": 1, "t~n": 2, "list": [{"x/y": 3}], "0": 4}, "b": {"x/y": 5}, "list": [6]})", "f.json", errors);
    ASSERT_TRUE(content.has_value());
    // One reader answers all the lookups below, so whatever it kept from one is in place for the
    // next. A new reader for each would not exercise that.
    const ContentReader reader(*content, errors);
    // In a JSON pointer "~1" stands for "/" and "~0" for "~". The order of the entries matters:
    // they move between objects that share the key "x/y", go through parts that are missing and
    // come back. Expected objects have sorted keys because that is how the library writes them, so
    // "0" comes before "list".
    const std::vector<std::pair<const char*, const char*>> asked = {
        {"/a", R"({"0":4,"list":[{"x/y":3}],"t~n":2,"x/y":1})"},
        {"/a/x~1y", "1"},
        {"/a/t~0n", "2"},
        {"/a/0", "4"},
        {"/a/list/0/x~1y", "3"},
        {"/a/list/0", R"({"x/y":3})"},
        {"/a/list/0/x~1y", "3"},
        {"/a/list/1", "none"},
        {"/b/x~1y", "5"},
        {"/a/x~1y", "1"},
        {"/list/0", "6"},
        {"/a/missing", "none"},
        {"", R"({"a":{"0":4,"list":[{"x/y":3}],"t~n":2,"x/y":1},"b":{"x/y":5},"list":[6]})"},
        {"/b", R"({"x/y":5})"},
        {"/list", "[6]"},
    };
    for (const auto& [at, expected] : asked) {
        // A part that is not there gives null, shown as "none". The "0" in "/a/0" is a member's
        // name, while in "/list/0" it is a position.
        const nlohmann::json* found = reader.Find(Pointer(at));
        EXPECT_EQ(found ? found->dump() : "none", expected) << at;
    }
    // A member found from its object's pointer is the one its own pointer finds; a list has none.
    const std::vector<std::tuple<const char*, std::string, const char*>> members = {
        {"/a", "x/y", "1"}, {"/a/list/0", "x/y", "3"}, {"/b", "x/y", "5"}, {"/a", "missing", "none"},
        {"/list", "0", "none"}, {"/a/x~1y", "x", "none"}, {"/nothing", "x", "none"},
    };
    for (const auto& [object, key, expected] : members) {
        // The key is passed as plain text, so "x/y" needs no escaping here. A list position, a
        // member of a number and a member of a missing part all give null.
        const nlohmann::json* found = reader.FindMember(Pointer(object), key);
        EXPECT_EQ(found ? found->dump() : "none", expected) << object << " " << key;
    }
}
