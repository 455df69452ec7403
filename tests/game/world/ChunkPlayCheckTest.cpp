// The chunk checker under the real physics: a chunk no runner can cross is reported at the cell
// where every try ends, and every chunk that ships can be run through by the roster's extremes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "BuildPaths.h"
#include "WorldFixture.h"
#include "scene/animals/AnimalCatalog.h"
#include "scene/chunkrun/ChunkPlayCheck.h"

namespace world_test {
namespace {

std::vector<scene::RunnerDef> RealExtremes() {
    std::vector<engine::ContentError> errors;
    const scene::AnimalCatalog catalog = scene::AnimalCatalog::Load(CD_CONTENT_DIR, errors);
    EXPECT_TRUE(errors.empty());
    return scene::RosterExtremes(catalog.Animals(), catalog.RunnerMass());
}

// The real start and end chunks with one level of our own.
scene::ChunkLibrary LibraryWith(const std::string& levelText) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const scene::ChunkDef* def :
         {RealLibrary().OfKind(scene::ChunkKind::Start).front(), RealLibrary().OfKind(scene::ChunkKind::End).front()}) {
        std::ifstream in(std::filesystem::path(CD_CONTENT_DIR) / "chunks" /
                         std::filesystem::path(def->file).filename());
        files.emplace_back(def->file, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    files.emplace_back("50-test.chunk", levelText);
    std::vector<engine::ContentError> errors;
    scene::ChunkLibrary library = scene::ChunkLibrary::FromTexts(files, errors);
    for (const auto& error : errors) ADD_FAILURE() << error.ToString();
    return library;
}

TEST(ChunkPlayCheck, TheRosterExtremesAreTheSlowestFastestLowestAndHighestJumpers) {
    std::vector<scene::AnimalDef> roster(4);
    const float values[4][2] = {{1.5f, 3.0f}, {1.2f, 3.1f}, {1.9f, 2.8f}, {1.5f, 3.4f}};
    for (size_t i = 0; i < roster.size(); ++i) {
        roster[i].name = "A" + std::to_string(i);
        roster[i].speed = values[i][0];
        roster[i].jump = values[i][1];
    }
    std::vector<std::string> names;
    for (const auto& runner : scene::RosterExtremes(roster, 1.0f)) names.push_back(runner.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A1", "A2", "A3"}));  // A2 is the fastest and the lowest jumper
}

TEST(ChunkPlayCheck, AHoleTooWideForAnyJumpIsReportedAtItsCell) {
    // Nine cells of hole: a jump carries at most six.
    const scene::ChunkLibrary library = LibraryWith(
        "format 1\nname gulf\nkind level\ngrid\n"
        "..............................\n"
        "..............................\n"
        "....P.........................\n"
        "##############_________######>\n");
    const std::vector<scene::RunnerDef> runners = RealExtremes();
    ASSERT_GE(runners.size(), 2u);
    int tries = 0;
    const auto problems = scene::ChunkPlayCheck(library, runners, 200).CheckAll(&tries);
    ASSERT_EQ(problems.size(), runners.size());
    for (const auto& problem : problems) {
        SCOPED_TRACE(problem.ToString());
        EXPECT_EQ(problem.file, "50-test.chunk");
        EXPECT_EQ(problem.chunk, "gulf");
        EXPECT_FALSE(problem.framePerfect);
        EXPECT_EQ(problem.end, scene::TrialEnd::Death);
        EXPECT_EQ(problem.line, 8);  // the ground row
        // The furthest try falls somewhere over the hole (columns 15 to 23, counted from 1).
        EXPECT_GE(problem.column, 15);
        EXPECT_LE(problem.column, 24);
        EXPECT_NE(problem.ToString().find("50-test.chunk:8:"), std::string::npos);
    }
    EXPECT_GT(tries, 2 * static_cast<int>(runners.size()));
}

TEST(ChunkPlayCheck, AWallTooHighToClimbIsReportedAsACatch) {
    const scene::ChunkLibrary library = LibraryWith(
        "format 1\nname cliff\nkind level\ngrid\n"
        "..............................\n"
        "..............######..........\n"
        "..............######..........\n"
        "..............######..........\n"
        "..............######..........\n"
        "....P.........######..........\n"
        "#############################>\n");
    const auto problems = scene::ChunkPlayCheck(library, RealExtremes(), 200).CheckAll();
    ASSERT_FALSE(problems.empty());
    for (const auto& problem : problems) {
        SCOPED_TRACE(problem.ToString());
        EXPECT_EQ(problem.end, scene::TrialEnd::Caught);
        EXPECT_LE(problem.column, 15);  // held up in front of the wall
        EXPECT_GE(problem.column, 12);
    }
}

TEST(ChunkPlayCheck, AGapThatOnlyAJumpOnOneExactStepClearsIsReportedAsFramePerfect) {
    // Five cells of hole for a slow, low jumper: at this pace a press one step earlier lands in the
    // hole and one step later takes off from beyond the lip.
    const scene::ChunkLibrary library = LibraryWith(
        "format 1\nname ledge\nkind level\ngrid\n"
        "..............................\n"
        "..............................\n"
        "....P.........................\n"
        "##############_____##########>\n");
    scene::RunnerDef runner = RealExtremes().front();
    runner.speed = 1.38f;
    runner.jumpStrength = 2.91f;
    const auto problems = scene::ChunkPlayCheck(library, {runner}, 300).CheckAll();
    ASSERT_EQ(problems.size(), 1u);
    SCOPED_TRACE(problems.front().ToString());
    EXPECT_TRUE(problems.front().framePerfect);
    // Reported where the runner stands when it must press: just before the lip.
    EXPECT_EQ(problems.front().line, 7);
    EXPECT_GE(problems.front().column, 11);
    EXPECT_LE(problems.front().column, 15);
    EXPECT_NE(problems.front().ToString().find("one exact physics step"), std::string::npos);

    // The same gap at a pace with room to spare is fair.
    runner.speed = 1.45f;
    EXPECT_TRUE(scene::ChunkPlayCheck(library, {runner}, 300).CheckAll().empty());
}

TEST(ChunkPlayCheck, AChunkIsRunAtTheSpeedOfEveryBandThatMayDrawIt) {
    // Holes and landings in a rhythm that the slowest runner's own jumps fit; a third faster, its
    // jumps carry it past a landing into the next hole.
    const scene::ChunkLibrary library = LibraryWith(
        "format 1\nname stepping-stones\nkind level\ngrade 2\ngrid\n"
        "..........................................\n"
        "..........................................\n"
        "....P.....................................\n"
        "##############___##___##___##___#########>\n");
    const scene::RunnerDef slowest = RealExtremes().front();
    struct Case {
        const char* name;
        std::vector<game::DifficultyLadder::Band> bands;
        std::vector<float> failingAt;
    };
    const Case cases[] = {
        {"no ramp", {{0, {2}, 1.0f}}, {}},
        {"a faster band draws it", {{0, {1, 2}, 1.0f}, {300, {2}, 1.35f}}, {1.35f}},
        {"the faster band draws other grades", {{0, {1, 2}, 1.0f}, {300, {3}, 1.35f}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene::DifficultyContent difficulty;
        difficulty.bands = c.bands;
        scene::ChunkPlayCheck check(library, {slowest}, 200);
        check.RunAtBandSpeeds(difficulty);
        std::vector<float> failingAt;
        for (const auto& problem : check.CheckAll()) {
            failingAt.push_back(problem.speedMultiple);
            EXPECT_NE(problem.ToString().find("at 1.35 times its speed"), std::string::npos) << problem.ToString();
        }
        EXPECT_EQ(failingAt, c.failingAt);
    }
}

TEST(ChunkPlayCheck, ABridgeMountedWellBeforeTheHoleItSpansIsFair) {
    // The way on is up onto the bridge as it begins, eight cells before the hole; a runner that
    // stays below runs under it and falls in, well over a second after the press it needed.
    const scene::ChunkLibrary library = LibraryWith(
        "format 1\nname bridge\nkind level\ngrid\n"
        "..............................................\n"
        "..............................................\n"
        "..............................................\n"
        "............######################............\n"
        "..............................................\n"
        "....P.........................................\n"
        "####################____________#############>\n");
    for (const auto& problem : scene::ChunkPlayCheck(library, RealExtremes(), 300).CheckAll())
        ADD_FAILURE() << problem.ToString();
}

TEST(ChunkPlayCheck, EveryShippedChunkCanBeRunThroughByTheRostersExtremes) {
    int tries = 0;
    const auto problems = scene::ChunkPlayCheck(RealLibrary(), RealExtremes()).CheckAll(&tries);
    for (const auto& problem : problems) ADD_FAILURE() << problem.ToString();
    EXPECT_GE(tries, static_cast<int>(RealLibrary().OfKind(scene::ChunkKind::Level).size()));
}

}  // namespace
}  // namespace world_test
