/*
 * Checks comparisons of a dotted path, an operator and a JSON value against one shared, constant
 * JSON state. Lookup resolves the path to a node or to null, Check compares that node with the
 * expected value and gives back the text of what it found on failure, and Describe renders the
 * expectation for messages. The tests cover the three in that order of dependence: comparison
 * results, path resolution, then failure texts.
 */
#include <gtest/gtest.h>

#include "sim/Expectation.h"

using namespace sim;
using nlohmann::json;

namespace {

// The fixture holds one value for each JSON type that the cases need. The null under boss is
// present, so it can be compared with a path that does not exist, and big is 2^64 - 1, which fits
// only an unsigned 64-bit integer.
const json kState = json::parse(R"({
    "frame": 600,
    "game": {"totalHearts": 3, "speed": 7.5, "drift": 0.1, "over": false, "boss": null, "big": 18446744073709551615},
    "runner": {"name": "Chicken", "says": "a \"quoted\" word"},
    "panels": ["mainMenu", "pause"],
    "level": {"chunks": [{"id": 4}, {"id": 9}]},
    "prefs": {"3": "three"}
})");

// One comparison against kState; holds says whether the expectation is met.
struct Case {
    const char* path;
    const char* op;
    json value;
    bool holds;
};

}  // namespace

TEST(Expectation, ComparesNumbersBoolsTextsAndNull) {
    const std::vector<Case> cases = {
        {"game.totalHearts", "==", 3, true},
        {"game.totalHearts", "==", 3.0, true},  // int against float
        {"game.totalHearts", "!=", 3, false},
        {"game.totalHearts", "<", 4, true},
        {"game.totalHearts", "<", 3, false},
        {"game.totalHearts", "<=", 3, true},
        {"game.totalHearts", ">", 3, false},
        {"game.totalHearts", ">=", 2.5, true},
        {"game.speed", ">", 7, true},
        {"game.speed", "==", 7.5, true},
        // A single-precision 0.1 from the game still equals the script's 0.1.
        {"game.drift", "==", 0.1, true},
        {"game.drift", "<", 0.1, false},
        {"game.drift", "<=", 0.1, true},
        {"game.drift", ">", 0.0999, true},
        {"game.big", ">", 9223372036854775807LL, true},
        {"game.big", "==", 18446744073709551615ULL, true},
        {"game.over", "==", false, true},
        {"game.over", "!=", true, true},
        {"game.over", "==", 0, false},  // a bool is not the number 0
        {"game.boss", "==", nullptr, true},
        {"game.boss", "!=", nullptr, false},
        {"runner.name", "==", "Chicken", true},
        {"runner.name", "!=", "Chicken", false},
        {"runner.name", "==", "chicken", false},
        {"runner.says", "==", "a \"quoted\" word", true},
        {"runner.name", "==", 3, false},  // a text is not a number...
        {"runner.name", "!=", 3, true},   // ...so it differs from one
        {"runner.name", ">", 3, false},
        {"game.totalHearts", "==", "3", false},
        // Missing paths read as null.
        {"game.noSuchThing", "==", nullptr, true},
        {"game.noSuchThing", "!=", nullptr, false},
        {"game.noSuchThing", "==", 0, false},
        {"game.noSuchThing", ">=", 0, false},
        {"game.noSuchThing", "!=", 0, true},
    };
    for (const Case& c : cases) {
        const Expectation e(c.path, c.op, c.value);
        // Check returns an empty optional when the expectation is met, so the result is negated
        // before it is compared with holds.
        EXPECT_EQ(!e.Check(kState).has_value(), c.holds) << e.Describe();
    }
}

TEST(Expectation, FollowsDottedPathsWithArrayIndices) {
    // Lookup returns a pointer, null when the path leads nowhere, so these lines rely on the path
    // existing. Array indices start at 0, which makes panels.1 the second entry.
    EXPECT_EQ(*Expectation::Lookup(kState, "panels.1"), "pause");
    EXPECT_EQ(*Expectation::Lookup(kState, "level.chunks.1.id"), 9);
    EXPECT_EQ(*Expectation::Lookup(kState, "frame"), 600);
    // A numeric segment on an object is a key.
    EXPECT_EQ(*Expectation::Lookup(kState, "prefs.3"), "three");
    // Each path fails for its own reason: an index one past the two panels, a negative index, a
    // word used as an index, a step below the number 4, an empty segment in the middle and at the
    // end, an absent key, and an index too large for 64 bits.
    for (const char* missing : {"panels.2", "panels.-1", "panels.x", "level.chunks.0.id.deeper", "game..speed",
                                "game.speed.", "nothing", "panels.99999999999999999999"})
        EXPECT_EQ(Expectation::Lookup(kState, missing), nullptr) << missing;
}

TEST(Expectation, SaysWhatWasFoundWhenItFails) {
    // The found value is returned as JSON text, so a string keeps its quotes. That tells the
    // unquoted word missing, used for an absent path, from a string with the same letters.
    EXPECT_EQ(Expectation("game.totalHearts", "==", 2).Check(kState), "3");
    EXPECT_EQ(Expectation("runner.name", "==", "Duck").Check(kState), "\"Chicken\"");
    EXPECT_EQ(Expectation("level.chunks.5.id", "==", 4).Check(kState), "missing");
    EXPECT_EQ(Expectation("level.chunks.0", "==", 4).Check(kState), "{\"id\":4}");
    EXPECT_EQ(Expectation("runner.name", "!=", "Duck").Check(kState), std::nullopt);
    EXPECT_EQ(Expectation("runner.name", "==", "Duck").Describe(), "runner.name == \"Duck\"");

    // Very large values are cut short in the message.
    json state = {{"blob", std::string(1000, 'x')}};
    // The 1000-character text must come back under 300 characters and end in dots; the exact cut
    // is left open.
    const auto found = Expectation("blob", "==", "y").Check(state);
    ASSERT_TRUE(found.has_value());
    EXPECT_LT(found->size(), 300u);
    EXPECT_EQ(found->substr(found->size() - 3), "...");
}
