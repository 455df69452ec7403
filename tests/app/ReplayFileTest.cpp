// The replay reader against files nobody wrote with this game: every number out of its field's
// range, every wrong shape and every file that is not a replay is refused as one line naming the
// file and the field; what the writer writes is read back the same, numbers at their limits too.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/ReplayFile.h"

namespace {

using nlohmann::json;

// A replay as the game writes it: a run of empty headless frames, a frame with input and an event,
// and a save with one entry of each type.
json GoodReplay() {
    return json::parse(R"({"format":1,"contentVersion":"e87908abe69c369a","seed":5,"headless":true,
        "autoplay":false,"scriptName":"a.script","scriptText":"at 1 tap\n","startTime":"2027-01-04 20:54:56",
        "save":[{"key":"coins","type":1,"value":12},{"key":"volume","type":2,"value":0.5},
                {"key":"runner","type":3,"value":"sheep"}],
        "startLog":["PREFS: opened"],
        "frames":[[0.01666666753590107,[],[],120],[0.02,[[1,640.0,420.0,0],[4,0.0,0.0,3]],[2],1]]})");
}

std::optional<app::ReplayFile> ParseJson(const json& file, std::string& error) {
    return app::ReplayFile::Parse(file.dump(), "r.replay", error);
}

}  // namespace

TEST(ReplayFile, OutOfRangeNumbersWrongShapesAndOtherJsonAreRefusedNamingTheField) {
    const struct {
        const char* name;
        std::string text;  // the whole file, when `at` is empty; else the value put at `at`
        const char* at;
        const char* message;
    } cases[] = {
        {"seed far beyond 64 bits", "1e55", "/seed",
         "seed: must be a whole number from 0 to 18446744073709551615, found"},
        {"seed at 2^64", "18446744073709551616.0", "/seed", "seed: must be a whole number from 0 to"},
        {"negative seed as a fraction", "-1.0", "/seed", "seed: must be a whole number"},
        {"negative seed", "-1", "/seed", "seed: must be a whole number"},
        {"seed with a fraction", "2.5", "/seed", "seed: must be a whole number"},
        {"seed as text", "\"5\"", "/seed", "seed: must be a whole number"},
        {"repeat beyond any count", "1e300", "/frames/0/3",
         "frames[0].repeat: must be a whole number from 0 to 10000000"},
        {"negative repeat", "-1.0", "/frames/0/3", "frames[0].repeat: must be a whole number"},
        {"no repeat at all", "0", "/frames/0/3", "frames[0].repeat: must be at least 1"},
        {"repeats past the longest session", "10000000", "/frames/0/3",
         "frames[1].repeat: makes the session longer than 10000000 frames"},
        {"frame length beyond float range", "1e300", "/frames/0/0",
         "frames[0].delta: must be a number within float range"},
        {"pointer beyond float range", "3.5e38", "/frames/1/1/0/1",
         "frames[1].inputs[0].x: must be a number within float range"},
        {"unknown input kind", "9", "/frames/1/1/1/0", "frames[1].inputs[1].kind: must be a whole number from 1 to 5"},
        {"unknown key", "999", "/frames/1/1/1/3", "frames[1].inputs[1].key: must be a whole number from 0 to"},
        {"unknown event", "7", "/frames/1/2/0", "frames[1].events[0]: must be a whole number from 0 to 4"},
        {"short frame", "[0.02,[],[]]", "/frames/0", "frames[0]: must be a list of 4"},
        {"saved float beyond float range", "1e39", "/save/1/value",
         "save[1].value: must be a number within float range"},
        {"saved int beyond int", "3000000000", "/save/0/value",
         "save[0].value: must be a whole number from -2147483648"},
        {"unknown save type", "4", "/save/0/type", "save[0].type: must be a whole number from 1 to 3"},
        {"log line not text", "[1]", "/startLog", "startLog[0]: must be a text"},
        {"other format", "2", "/format", "format: this game plays replays of format 1, the file is of format 2"},
        {"an object that is no replay", R"({"animals":[]})", "", "format: missing; the file is JSON but not a replay"},
        {"a list", "[1,2]", "", "format: missing; the file is JSON but not a replay"},
        {"not JSON", "at 1 tap\n", "", "the file is not JSON (a syntax error at byte 1)"},
        {"a number no double holds", R"({"format":1,"seed":1e400})", "", "the file holds a number too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        if (*c.at) {
            json file = GoodReplay();
            file[json::json_pointer(c.at)] = json::parse(c.text);
            text = file.dump();
        }
        std::string error;
        EXPECT_FALSE(app::ReplayFile::Parse(text, "r.replay", error));
        EXPECT_EQ(error.rfind(std::string("replay:r.replay: ") + c.message, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::string error;
    json noSeed = GoodReplay();
    noSeed.erase("seed");
    EXPECT_FALSE(ParseJson(noSeed, error));
    EXPECT_EQ(error, "replay:r.replay: seed: missing");
}

// A run of frames costs one entry however long it is, so a small file never takes much memory.
TEST(ReplayFile, ARunOfFramesIsKeptAsOneEntryAndPlaysAtItsFullLength) {
    json file = GoodReplay();
    file["frames"][0][3] = 9'999'999;
    std::string error;
    const std::optional<app::ReplayFile> replay = ParseJson(file, error);
    ASSERT_TRUE(replay) << error;
    ASSERT_EQ(replay->frames.size(), 2u);
    EXPECT_EQ(replay->frames[0].repeat, 9'999'999u);
    EXPECT_EQ(replay->FrameCount(), 10'000'000u);
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSameWithNumbersAtTheirLimits) {
    json file = GoodReplay();
    file["seed"] = UINT64_MAX;
    file["save"][0]["value"] = INT_MIN;
    file["save"][1]["value"] = -FLT_MAX;
    file["frames"][1][1][0][1] = FLT_MAX;
    file["frames"][0][3] = 1.0;  // a whole number written with a fraction part still counts
    std::string error;
    const std::optional<app::ReplayFile> replay = ParseJson(file, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->seed, UINT64_MAX);
    EXPECT_EQ(replay->save[1].floatValue, -FLT_MAX);
    const std::optional<std::string> text = replay->ToText("r.replay", error);
    ASSERT_TRUE(text) << error;
    const std::optional<app::ReplayFile> again = app::ReplayFile::Parse(*text, "r.replay", error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->ToText("r.replay", error), text);
    EXPECT_EQ(again->FrameCount(), replay->FrameCount());
}

// A number JSON cannot hold would be written as null, a file nothing could read again.
TEST(ReplayFile, ASessionHoldingANumberJsonCannotHoldIsNotWritten) {
    std::string error;
    app::ReplayFile replay = *ParseJson(GoodReplay(), error);
    replay.save[1].floatValue = INFINITY;
    EXPECT_FALSE(replay.ToText("r.replay", error));
    EXPECT_EQ(error.rfind("replay:r.replay: save[1].value: holds inf", 0), 0u) << error;
}

TEST(ReplayFile, AFileLargerThanAReplayMayBeIsRefusedAtTheCap) {
    const std::filesystem::path big =
        std::filesystem::temp_directory_path() / ("cd-replay-big-" + std::to_string(::getpid()));
    std::ofstream(big).close();
    std::filesystem::resize_file(big, app::ReplayFile::kMostBytes + 1);
    for (const std::string& path : {big.string(), std::string("/dev/zero")}) {
        std::string error;
        EXPECT_FALSE(app::ReplayFile::Read(path, error));
        EXPECT_EQ(error, "replay:" + path + ": the file is larger than 32 MiB, the most a replay may be");
    }
    std::filesystem::remove(big);
}
