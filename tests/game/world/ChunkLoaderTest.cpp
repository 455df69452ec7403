// The chunk loader: what a broken chunk file reports (file:line: what is wrong), the links between
// chunks, and the real content: it loads cleanly and has everything a course needs.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "BuildPaths.h"
#include "WorldFixture.h"
#include "platform/content/ContentChecker.h"
#include "scene/world/ChunkCheck.h"
#include "scene/world/ChunkLegend.h"
#include "scene/world/ChunkLibrary.h"
#include "scene/world/ChunkParser.h"
#include "scene/world/ChunkPlan.h"

namespace world_test {
namespace {

using scene::ChunkCell;

// A small valid level: checkpoint on ground near the start, end marker in the last column.
const char* kValid =
    "format 1\n"
    "name fixture\n"
    "kind level\n"
    "grid\n"
    "....o....\n"
    "..P..C...\n"
    "###__###>\n";

// Drops the parsed chunk and keeps the errors, for texts that are meant to fail. The file name is
// fixed because the errors must repeat it.
std::vector<engine::ContentError> Parse(const std::string& text) {
    std::vector<engine::ContentError> errors;
    scene::ChunkParser::Parse(text, "fixture.chunk", errors);
    return errors;
}

// `At` takes the column, then the row, both from 0, with row 0 at the bottom although the text
// begins with the top row. So `At(2, 1)` is the third character of the middle line, the 'P', and
// `At(4, 2)` is the 'o' of the first grid line.
TEST(ChunkLoader, ReadsAValidChunkBottomRowFirst) {
    std::vector<engine::ContentError> errors;
    const auto def = scene::ChunkParser::Parse(kValid, "fixture.chunk", errors);
    // The message is evaluated only when the assertion fails, so `front()` is not called on an
    // empty list.
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    ASSERT_TRUE(def);
    EXPECT_EQ(def->name, "fixture");
    EXPECT_EQ(def->kind, scene::ChunkKind::Level);
    EXPECT_EQ(def->Width(), 9);
    EXPECT_EQ(def->Height(), 3);
    EXPECT_EQ(def->At(3, 0), ChunkCell::Hole);
    EXPECT_EQ(def->At(2, 1), ChunkCell::Checkpoint);
    EXPECT_EQ(def->At(4, 2), ChunkCell::CoinSlot);
    EXPECT_EQ(def->At(8, 0), ChunkCell::EndMarker);
    // The fixture has no theme line, so this is the default theme.
    EXPECT_EQ(def->theme, game::ThemeTall::Farmer);
    // A file without a grade, as every chunk before grades, is of the easiest.
    EXPECT_EQ(def->grade, 1);
}

TEST(ChunkLoader, ReportsWhatIsWrongWithTheLine) {
    struct Case {
        const char* name;
        std::string text;
        int line;
        const char* message;
    };
    // A well-formed grid for the cases whose fault lies in the header, so that it adds no error of
    // its own to a plain level.
    const std::string grid = "grid\n..P......\n########>\n";
    const Case cases[] = {
        {"unknown character", "format 1\nname x\nkind level\ngrid\n..P..@...\n########>\n", 5,
         "unknown character '@' in column 6 (legend: '.' air, '#' ground,"},
        {"ragged row", "format 1\nname x\nkind level\ngrid\n..P....\n########>\n", 6,
         "ragged row: 9 cells where the first row has 7"},
        {"missing end marker", "format 1\nname x\nkind level\ngrid\n..P......\n#########\n", 4,
         "missing end marker '>'"},
        {"end marker not last", "format 1\nname x\nkind level\ngrid\n..P......\n######>##\n", 6,
         "the end marker '>' must stand in the last column, not column 7"},
        {"no checkpoint near the start", "format 1\nname x\nkind level\ngrid\n.............P..\n###############>\n", 4,
         "missing checkpoint 'P' on solid ground in the first 12 columns"},
        {"checkpoint over a hole", "format 1\nname x\nkind level\ngrid\n..P......\n##__####>\n", 4,
         "missing checkpoint 'P' on solid ground"},
        {"hole above the bottom row", "format 1\nname x\nkind level\ngrid\n..P._....\n########>\n", 5,
         "a hole in column 5 above the bottom row"},
        {"unknown kind", "format 1\nname x\nkind bonus\n" + grid, 3,
         "unknown kind 'bonus' (allowed: start, end, level, continuation)"},
        {"unknown theme", "format 1\nname x\nkind level\ntheme Pirate\n" + grid, 4,
         "unknown theme 'Pirate' (allowed: Farmer, Hazmat, MedievalRed, MedievalBlue, Western, Agent, Miner)"},
        {"unknown header key", "format 1\nname x\nkind level\nspeed 3\n" + grid, 4, "unknown header key 'speed'"},
        {"newer format", "format 2\nname x\nkind level\n" + grid, 1, "format 2 is not supported"},
        {"missing format", "name x\nkind level\n" + grid, 1, "missing header line 'format 1'"},
        {"missing name", "format 1\nkind level\n" + grid, 1, "missing header line 'name <chunk name>'"},
        {"no grid", "format 1\nname x\nkind level\n", 3, "missing line 'grid'"},
        {"starter outside the start chunk", "format 1\nname x\nkind level\ngrid\n..P..S...\n########>\n", 5,
         "a starter collectible 'S' outside the start chunk"},
        {"end chunk without its checkpoint", "format 1\nname x\nkind end\n" + grid, 4,
         "the end chunk needs an end checkpoint 'E'"},
        {"continuation on a continuation", "format 1\nname x\nkind continuation\ncontinuation y\n" + grid, 4,
         "only a level chunk names a continuation"},
        {"grade above the hardest", "format 1\nname x\nkind level\ngrade 6\n" + grid, 4,
         "grade '6' is not a whole number from 1 to 5"},
        {"grade not a number", "format 1\nname x\nkind level\ngrade hard\n" + grid, 4, "grade 'hard'"},
        {"grade on a continuation", "format 1\nname x\nkind continuation\ngrade 2\n" + grid, 4,
         "only a level chunk has a grade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto errors = Parse(c.text);
        // Guards the `front()` calls below. It also leaves the whole test, so the cases after a
        // text without errors are not run.
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().file, "fixture.chunk");
        EXPECT_EQ(errors.front().line, c.line);
        // Matches a part of the message, so a case need not spell out the full legend. Later
        // errors of the same text are not looked at.
        EXPECT_NE(errors.front().message.find(c.message), std::string::npos) << errors.front().ToString();
    }
}

// Exercises the rules that need the whole set of chunks: unique names, continuations that exist,
// and exactly one start and one end. The texts are passed in memory, and whole error strings are
// compared, so their order and wording count too.
TEST(ChunkLoader, ChecksTheLinksBetweenChunks) {
    const std::string start = "format 1\nname start\nkind start\ngrid\n..P..S...\n########>\n";
    const std::string end = "format 1\nname finish\nkind end\ngrid\n..P..E...\n########>\n";
    const std::string level = "format 1\nname hill\nkind level\ncontinuation hill-top\ngrid\n..P......\n########>\n";
    std::vector<engine::ContentError> errors;
    scene::ChunkLibrary::FromTexts({{"a.chunk", start}, {"b.chunk", end}, {"c.chunk", level}, {"d.chunk", level}},
                                   errors, "chunks");
    // Two errors, not three: d.chunk has the same unknown continuation as c.chunk, but once its
    // name is refused its link is not reported. The taken name comes before the broken link.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToString(), "d.chunk:2: chunk name 'hill' is taken by c.chunk");
    EXPECT_EQ(errors[1].ToString(),
              "c.chunk:4: unknown continuation 'hill-top' (no chunk of kind continuation has that name)");

    errors.clear();
    // A lone level leaves no file to blame for the absent start and end, so the errors carry the
    // name given as the last argument and no line.
    scene::ChunkLibrary::FromTexts({{"c.chunk", kValid}}, errors, "chunks");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].ToString(), "chunks: needs exactly one chunk of kind start, found 0");
    EXPECT_EQ(errors[1].ToString(), "chunks: needs exactly one chunk of kind end, found 0");

    // A second start (a level whose kind line was mistyped) is named at its own line.
    errors.clear();
    const std::string secondStart = "format 1\nname meadow\nkind start\ngrid\n..P..S...\n########>\n";
    scene::ChunkLibrary::FromTexts(
        {{"a.chunk", start}, {"b.chunk", end}, {"c.chunk", kValid}, {"e.chunk", secondStart}}, errors, "chunks");
    // The blame falls on the later file, and the message names the first one so both can be found.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(), "e.chunk:2: needs exactly one chunk of kind start, found 2 (the first is a.chunk)");
}

// A run joins neighbouring cells of one kind in one row, and its end is one past its last column:
// the '==' in columns 1 and 2 of row 1 becomes {1, 1, 3}. Rows come bottom first and columns left
// to right, and the expected lists hold the plan to that order.
TEST(ChunkPlan, ListsRunsObjectsAndEndMarkersInBuildingOrder) {
    // Pig floors in two rows, a hole and a water hole side by side, objects in two rows.
    std::vector<engine::ContentError> errors;
    const auto def = scene::ChunkParser::Parse(
        "format 1\nname plan\nkind level\ngrid\n"
        "..o==.==.\n"
        "P==.h..X.\n"
        "##__~~##>\n",
        "plan.chunk", errors);
    ASSERT_TRUE(def) << errors.front().ToString();
    const scene::ChunkPlan plan(*def);
    using Run = std::tuple<int, int, int, ChunkCell>;
    // Copied into tuples, which compare and keep their order, so each list is checked whole with
    // one expectation.
    std::vector<Run> floors, holes;
    for (const auto& r : plan.PigFloors()) floors.emplace_back(r.row, r.first, r.end, r.cell);
    for (const auto& r : plan.Holes()) holes.emplace_back(r.row, r.first, r.end, r.cell);
    EXPECT_EQ(floors,
              (std::vector<Run>{
                  {1, 1, 3, ChunkCell::PigFloor}, {2, 3, 5, ChunkCell::PigFloor}, {2, 6, 8, ChunkCell::PigFloor}}));
    // The two holes touch at column 4 but differ in kind, so they stay two runs instead of one
    // from 2 to 6.
    EXPECT_EQ(holes, (std::vector<Run>{{0, 2, 4, ChunkCell::Hole}, {0, 4, 6, ChunkCell::WaterHole}}));
    std::vector<std::tuple<int, int, ChunkCell>> objects, markers;
    for (const auto& c : plan.ObjectCells()) objects.emplace_back(c.column, c.row, c.cell);
    for (const auto& c : plan.EndMarkers()) markers.emplace_back(c.column, c.row, c.cell);
    // Pig floors, holes and the end marker have lists of their own and must not turn up here. The
    // coin comes last despite its small column, because row 2 follows row 1.
    EXPECT_EQ(objects, (std::vector<std::tuple<int, int, ChunkCell>>{{0, 1, ChunkCell::Checkpoint},
                                                                     {4, 1, ChunkCell::HeartSlot},
                                                                     {7, 1, ChunkCell::PigBlock},
                                                                     {2, 2, ChunkCell::CoinSlot}}));
    EXPECT_EQ(markers, (std::vector<std::tuple<int, int, ChunkCell>>{{8, 0, ChunkCell::EndMarker}}));
}

TEST(ChunkContent, TheRealChunksPassTheContentCheck) {
    engine::ContentChecker checker;
    scene::RegisterChunkCheck(checker);
    // Each error becomes a failure of its own, so one run lists everything wrong with the shipped
    // chunks.
    for (const auto& error : checker.Collect(CD_CONTENT_DIR)) ADD_FAILURE() << error.ToString();
    std::vector<engine::ContentError> errors;
    scene::ChunkLibrary::LoadDirectory(std::filesystem::path(CD_CONTENT_DIR) / "missing", errors);
    // A missing folder gives this one error alone, without the complaints about absent start and
    // end chunks that a loaded set would add.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().message.find("the chunk folder is missing"), std::string::npos);
}

// The counts of levels, continuations and farmer themes are lower bounds, so chunks can be added
// without touching this test, while removing too many fails it.
TEST(ChunkContent, TheCourseUsesEveryKindOfContent) {
    const scene::ChunkLibrary& library = RealLibrary();
    const auto levels = library.OfKind(scene::ChunkKind::Level);
    EXPECT_GE(levels.size(), 14u);
    int continued = 0;
    for (const auto* def : levels) continued += def->continuation.empty() ? 0 : 1;
    EXPECT_GE(continued, 2);

    std::set<ChunkCell> used;
    std::set<game::ThemeTall> farmerThemes;
    for (const scene::ChunkDef& def : library.Chunks())
        for (const auto& row : def.rows)
            for (const ChunkCell cell : row) {
                used.insert(cell);
                // The theme belongs to the chunk, so it counts only where a farmer appears to wear
                // it, and several farmers in one chunk add one theme.
                if (cell == ChunkCell::Farmer) farmerThemes.insert(def.theme);
            }
    // This list is kept by hand: a new kind of cell is not demanded of the content until it is
    // added here. Air, ground and the end marker are left out.
    for (const ChunkCell cell :
         {ChunkCell::Trap, ChunkCell::Dog, ChunkCell::Farmer, ChunkCell::Kid, ChunkCell::Cat, ChunkCell::Hole,
          ChunkCell::WaterHole, ChunkCell::PigFloor, ChunkCell::PigBlock, ChunkCell::GoatBlock, ChunkCell::GoodsSlot,
          ChunkCell::CoinSlot, ChunkCell::HeartSlot, ChunkCell::BestCoinSlot, ChunkCell::BestHeartSlot,
          ChunkCell::Starter, ChunkCell::EndCheckpoint})
        EXPECT_TRUE(used.count(cell)) << "no chunk uses '" << scene::ChunkLegend::Symbol(cell) << "'";
    EXPECT_GE(farmerThemes.size(), 5u);
    // The built world holds one entry for each level chunk; continuations are not counted among
    // them, and the start and end sit in fields of their own.
    EXPECT_EQ(RealWorld().Levels.size(), levels.size());
    EXPECT_NE(RealWorld().startLevel, nullptr);
    EXPECT_NE(RealWorld().endLevelTemplate, nullptr);
}

}  // namespace
}  // namespace world_test
