// The course's difficulty on the real scene: a run crossing the distance bands runs at each band's
// speed on chunks of its grades, with the "Faster!" notice and its sound at every step up; a single
// band is the course without a ramp; the best distance has its flag; difficulty.json's mistakes are
// reported at their lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "BuildPaths.h"
#include "game/runner/Player.h"
#include "game/world/BestDistanceFlag.h"
#include "game/world/DifficultyLadder.h"
#include "game/world/LevelManager.h"
#include "scene/runner/AutoplayBot.h"
#include "scene/world/DifficultyContent.h"
#include "support/GameHarness.h"

namespace world_test {
namespace {

namespace fs = std::filesystem;
using game_test::GameHarness;

// The level chunks a test course keeps, with the grade each is given there.
const std::map<std::string, int> kTestGrades = {
    {"01-meadow", 1}, {"02-orchard", 2}, {"04-farmyard", 3}, {"17-crates", 4}};

void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// A copy of the shipped content whose course is four easy chunks, graded 1 to 4, under the given
// difficulty.json.
fs::path ContentWith(const std::string& name, const std::string& difficulty) {
    const fs::path dir = fs::temp_directory_path() / ("critterdash-difficulty-" + name);
    fs::remove_all(dir);
    fs::copy(CD_CONTENT_DIR, dir, fs::copy_options::recursive);
    for (const fs::directory_entry& entry : fs::directory_iterator(dir / "chunks")) {
        const std::string stem = entry.path().stem().string();
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        in.close();
        if (text.find("kind level") == std::string::npos && text.find("kind continuation") == std::string::npos)
            continue;
        const auto kept = kTestGrades.find(stem);
        if (kept == kTestGrades.end()) {
            fs::remove(entry.path());
            continue;
        }
        text = std::regex_replace(text, std::regex("grade \\d"), "grade " + std::to_string(kept->second));
        Write(entry.path(), text);
    }
    Write(dir / "difficulty.json", difficulty);
    return dir;
}

// Four bands a hundred metres apart, each faster, each drawing other grades.
const char* kShortBands = R"({"formatVersion": 1, "bands": [
    {"fromMetres": 0, "grades": [1], "speed": 1.0},
    {"fromMetres": 100, "grades": [2], "speed": 1.1},
    {"fromMetres": 200, "grades": [3, 4], "speed": 1.2},
    {"fromMetres": 300, "grades": [1, 4], "speed": 1.3}]})";

struct Band {
    int fromMetres;
    std::set<int> grades;
    float speed;
};
const std::vector<Band> kBands = {{0, {1}, 1.0f}, {100, {2}, 1.1f}, {200, {3, 4}, 1.2f}, {300, {1, 4}, 1.3f}};

size_t BandOf(float x) {
    size_t band = 0;
    while (band + 1 < kBands.size() && x / 0.16f >= static_cast<float>(kBands[band + 1].fromMetres)) ++band;
    return band;
}

int GradeOf(const std::string& chunkName) {
    for (const auto& [stem, grade] : kTestGrades)
        if (stem.substr(3) == chunkName) return grade;
    return 0;
}

// Starts a run that the bot plays, jumping only.
void StartPlayedRun(GameHarness& game) {
    game.scene.CreateObject("Player's Thumb").AddComponent<scene::AutoplayBot>().jumpOnly = true;
    game.RunFrames(2);
    ASSERT_TRUE(game.Play("at 0.1 click startScreenButton\n").empty());
}

TEST(Difficulty, ARunCrossingEachBandRunsAtItsSpeedOnChunksOfItsGrades) {
    GameHarness game({.seed = 5, .contentDir = ContentWith("bands", kShortBands)});
    ASSERT_TRUE(game.errors.empty()) << game.errors.front().ToString();
    StartPlayedRun(game);
    const game::DifficultyLadder& ladder = *game.scene.FindObjectOfType<game::DifficultyLadder>();
    const game::LevelManager& levels = *game.gm->lvl_M;
    std::map<const engine::GameObject*, bool> checked;
    std::set<int> bandsRun;
    for (int frame = 0; frame < 60 * 50 && !game.gm->DeathScreen(); ++frame) {
        game.Step();
        // Every chunk is of a grade of the band where it begins.
        for (const auto& chunk : levels.LevelsToRecycle) {
            if (!chunk || checked[chunk.Get()]) continue;
            checked[chunk.Get()] = true;
            const Band& band = kBands[BandOf(chunk->Position().x)];
            EXPECT_TRUE(band.grades.count(GradeOf(chunk->name)))
                << chunk->name << " at " << chunk->Position().x << " in the band from " << band.fromMetres << " m";
        }
        // The runner runs at its band's speed; a band begins under its feet with the first chunk
        // drawn there, so it may still be on the last chunk of the band before.
        const game::Player& runner = *game.gm->Runner();
        const size_t band = static_cast<size_t>(ladder.CurrentBand());
        const size_t byDistance = BandOf(runner.gameObject().Position().x);
        EXPECT_TRUE(band == byDistance || band + 1 == byDistance) << "band " << band << " at " << byDistance;
        EXPECT_FLOAT_EQ(runner.speed, runner.templateSpeed * kBands[band].speed);
        bandsRun.insert(static_cast<int>(band));
    }
    EXPECT_FALSE(game.gm->DeathScreen());
    EXPECT_EQ(bandsRun, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(game.Played("Faster Sound"), 3);
    const nlohmann::json state = game.State()["difficulty"];
    EXPECT_EQ(state["band"], 3);
    EXPECT_EQ(state["grades"], (nlohmann::json{1, 4}));
    EXPECT_GT(state["distance"].get<int>(), 300);
}

TEST(Difficulty, TheFasterNoticeShowsForAMomentAtEachStepUpAndNotPastTheRun) {
    GameHarness game({.seed = 5, .contentDir = ContentWith("notice", kShortBands)});
    StartPlayedRun(game);
    const game::DifficultyLadder& ladder = *game.scene.FindObjectOfType<game::DifficultyLadder>();
    while (ladder.CurrentBand() == 0 && !game.gm->DeathScreen()) game.Step();
    ASSERT_EQ(ladder.CurrentBand(), 1);
    EXPECT_TRUE(game.State()["difficulty"]["noticeShown"]);
    EXPECT_EQ(game.Played("Faster Sound"), 1);
    game.RunFor(ladder.noticeSeconds + 0.1f);
    EXPECT_FALSE(game.State()["difficulty"]["noticeShown"]);
    // The next step up shows it again; a run ending takes it away with the run screen.
    while (ladder.CurrentBand() == 1 && !game.gm->DeathScreen()) game.Step();
    ASSERT_EQ(ladder.CurrentBand(), 2);
    EXPECT_TRUE(game.State()["difficulty"]["noticeShown"]);
    EXPECT_TRUE(game.Play("at 0.1 call GameManager._DeathNow\n").empty());
    EXPECT_FALSE(game.State()["difficulty"]["noticeShown"]);
}

TEST(Difficulty, ASingleBandIsTheCourseWithoutARamp) {
    GameHarness game({.seed = 5, .contentDir = ContentWith("single", R"({"formatVersion": 1, "bands": [
                          {"fromMetres": 0, "grades": [1, 2, 3, 4], "speed": 1.0}]})")});
    StartPlayedRun(game);
    game.RunFor(40.0f);
    const game::Player& runner = *game.gm->Runner();
    EXPECT_GT(game.gm->BlocksRanScore(), 300);
    EXPECT_EQ(runner.speed, runner.templateSpeed);
    EXPECT_EQ(game.Played("Faster Sound"), 0);
}

TEST(Difficulty, TheBestDistanceHasAFlagThatGoesUpAsTheRunnerNearsIt) {
    GameHarness game(
        {.seed = 5, .beforeLoad = [](engine::PreferencesStore& store) { store.SetInt("blocksRanHighScore", 150); }});
    const game::BestDistanceFlag& flag = *game.scene.FindObjectOfType<game::BestDistanceFlag>();
    StartPlayedRun(game);
    const game::Player& runner = *game.gm->Runner();
    const float bestX = 150 * 0.16f;
    while (!flag.Shown() && runner.gameObject().Position().x < bestX && !game.gm->DeathScreen()) game.Step();
    ASSERT_TRUE(flag.Shown());
    // Up ahead of the runner, out of sight, on the ground where the best run ended.
    EXPECT_GT(bestX - runner.gameObject().Position().x, 8.0f);
    EXPECT_FLOAT_EQ(flag.flag->Position().x, bestX);
    EXPECT_GE(flag.flag->Position().y, 0.0f);
    EXPECT_TRUE(game.State()["difficulty"]["bestFlag"]["shown"]);
    // It stays up while the runner passes it, and comes down once the run is over.
    game.RunFor(10.0f);
    EXPECT_TRUE(flag.Shown());
    game.Play("at 0.1 call GameManager._DeathNow\nat 2.0 click mainMenuButton\n");
    game.RunFor(0.5f);
    EXPECT_FALSE(flag.Shown());
}

TEST(DifficultyContent, ReportsWhatIsWrongAtItsLine) {
    struct Case {
        const char* name;
        const char* bands;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"first band not at the start", "\n{\"fromMetres\": 50, \"grades\": [1], \"speed\": 1.0}", 2,
         "the first band begins at 0 m"},
        {"bands out of order",
         "\n{\"fromMetres\": 0, \"grades\": [1], \"speed\": 1.0},\n{\"fromMetres\": 0, \"grades\": [1], \"speed\": "
         "1.1}",
         3, "a band begins further than the band before it"},
        {"grade out of range", "\n{\"fromMetres\": 0, \"grades\": [1, 6], \"speed\": 1.0}", 2,
         "a grade is a whole number from 1 to 5"},
        {"no grades", "\n{\"fromMetres\": 0, \"grades\": [], \"speed\": 1.0}", 2, "at least one grade"},
        {"slower than the animal", "\n{\"fromMetres\": 0, \"grades\": [1], \"speed\": 0.5}", 2, "speed"},
    };
    const fs::path dir = fs::temp_directory_path() / "critterdash-difficulty-errors";
    fs::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write(dir / "difficulty.json", std::string("{\"formatVersion\": 1, \"bands\": [") + c.bands + "]}");
        std::vector<engine::ContentError> errors;
        scene::DifficultyContent::Load(dir, errors);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().line, c.line) << errors.front().ToString();
        EXPECT_NE(errors.front().message.find(c.message), std::string::npos) << errors.front().ToString();
    }
}

TEST(DifficultyContent, ABandThatCanDrawNoChunkIsAContentErrorAndTheSceneStaysAsleep) {
    GameHarness game({.contentDir = ContentWith("undrawable", R"({"formatVersion": 1, "bands": [
        {"fromMetres": 0, "grades": [1], "speed": 1.0},
        {"fromMetres": 100, "grades": [5], "speed": 1.1}]})"),
                      .firstFrame = false});
    game.RunFrames(2);
    EXPECT_EQ(game.gm->lvl_M->chunksPlaced, 0);
    ASSERT_EQ(game.errors.size(), 1u);
    EXPECT_EQ(game.errors.front().line, 3);
    EXPECT_NE(game.errors.front().message.find("band 2 (from 100 m) may draw no level chunk"), std::string::npos)
        << game.errors.front().ToString();
}

}  // namespace
}  // namespace world_test
