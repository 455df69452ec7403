/*
 * Reads the text of one chunk file into a ChunkDef, or returns nothing if the file has any error.
 * Parse splits the text into lines, feeds them to ReadHeaderLine until the word "grid" appears and
 * to ReadGridRow from then on, and finally runs the checks on the header and the grid. The parser
 * object carries what the definition does not hold: the keys seen, the lines of certain headers
 * and where the grid starts. Errors rarely stop the work, so one run can report several problems
 * of a file.
 */
#include "scene/world/ChunkParser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "scene/world/ChunkLegend.h"
#include "scene/world/DestructibleBuilder.h"

namespace scene {
namespace {

// The names are matched exactly, case included, and Allowed lists them in this order in error
// messages.
constexpr std::array<std::pair<const char*, ChunkKind>, 4> kKinds{{
    {"start", ChunkKind::Start},
    {"end", ChunkKind::End},
    {"level", ChunkKind::Level},
    {"continuation", ChunkKind::Continuation},
}};

constexpr std::array<std::pair<const char*, game::ThemeTall>, 7> kThemes{{
    {"Farmer", game::ThemeTall::Farmer},
    {"Hazmat", game::ThemeTall::Hazmat},
    {"MedievalRed", game::ThemeTall::MedievalRed},
    {"MedievalBlue", game::ThemeTall::MedievalBlue},
    {"Western", game::ThemeTall::Western},
    {"Agent", game::ThemeTall::Agent},
    {"Miner", game::ThemeTall::Miner},
}};

// A key added here also needs a branch in ReadHeaderLine; without one it is accepted and its value
// ignored.
constexpr std::array<const char*, 6> kHeaderKeys{"format", "name", "kind", "continuation", "theme", "grade"};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Joins the names of a table for a message: kKinds gives "start, end, level, continuation".
template <size_t N, class T>
std::string Allowed(const std::array<std::pair<const char*, T>, N>& table) {
    std::string text;
    for (const auto& [name, value] : table) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

std::string AllowedKeys() {
    std::string text;
    for (const char* key : kHeaderKeys) text += (text.empty() ? "" : ", ") + std::string(key);
    return text;
}

// The lines are views into text, which has to outlive them. A final newline adds no extra line:
// both "a\nb" and "a\nb\n" give two lines, and an empty text gives none. A '\r' stays on the line
// for the readers to strip.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::optional<ChunkDef> ChunkParser::Parse(std::string_view text, const std::string& file,
                                           std::vector<engine::ContentError>& errors) {
    ChunkParser parser(file, errors);
    // The list may already hold errors from other files, so success is judged by whether it grew
    // during this call, not by whether it is empty.
    parser.errorsBefore_ = errors.size();
    ChunkDef def;
    def.file = file;

    const std::vector<std::string_view> lines = SplitLines(text);
    // Blank lines after the grid are the end of the file, not rows.
    size_t usedLines = lines.size();
    while (usedLines > 0 && Trim(lines[usedLines - 1]).empty()) --usedLines;

    int lastHeaderLine = 0;
    for (size_t i = 0; i < usedLines; ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        // Line numbers start at 1, so a gridLine_ of 0 means that no "grid" line has been read
        // yet.
        if (parser.gridLine_ == 0) {
            lastHeaderLine = lineNumber;
            parser.ReadHeaderLine(lines[i], lineNumber, def);
        } else {
            parser.ReadGridRow(lines[i], lineNumber, def);
        }
    }
    parser.CheckHeader(def, lastHeaderLine);
    // The grid is checked even after header errors, so both kinds show up in one run.
    if (parser.gridLine_ != 0) parser.CheckGrid(def);
    // This is set after the checks, so the checks can't use def.LineOfRow; they call the parser's
    // own LineOfRow instead.
    def.gridFirstLine = parser.gridFirstLine_;
    if (errors.size() != parser.errorsBefore_) return std::nullopt;
    return def;
}

void ChunkParser::ReadHeaderLine(std::string_view raw, int lineNumber, ChunkDef& def) {
    const std::string_view line = Trim(raw);
    // Blank lines and ';' comments are skipped only in the header; past "grid" each line is read
    // as a row.
    if (line.empty() || line.front() == ';') return;
    if (line == "grid") {
        gridLine_ = lineNumber;
        gridFirstLine_ = lineNumber + 1;
        return;
    }
    // The key ends at the first blank and the rest, trimmed, is the value, so a value may contain
    // spaces. A line without a blank is all key, with an empty value.
    const size_t space = line.find_first_of(" \t");
    const std::string key(line.substr(0, space));
    const std::string value(space == std::string_view::npos ? "" : Trim(line.substr(space)));
    if (std::find(kHeaderKeys.begin(), kHeaderKeys.end(), key) == kHeaderKeys.end()) {
        Error(lineNumber, "unknown header key '" + key + "' (allowed: " + AllowedKeys() + ", then 'grid')");
        return;
    }
    if (std::find(seenKeys_.begin(), seenKeys_.end(), key) != seenKeys_.end()) {
        Error(lineNumber, "header key '" + key + "' given twice");
        return;
    }
    // Noted before the value is looked at, so a key with a bad or empty value still counts as
    // given, and a second one is reported as a repeat.
    seenKeys_.push_back(key);
    if (value.empty()) {
        Error(lineNumber, "header key '" + key + "' needs a value");
        return;
    }

    if (key == "format") {
        // Set even when the value is refused, so CheckHeader doesn't also call the line missing;
        // sawKind_ works the same way.
        sawFormat_ = true;
        if (value != std::to_string(kFormat)) {
            Error(lineNumber,
                  "format " + value + " is not supported (this build reads format " + std::to_string(kFormat) + ")");
            return;
        }
    } else if (key == "name") {
        def.name = value;
        def.nameLine = lineNumber;
    } else if (key == "kind") {
        sawKind_ = true;
        auto it = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return value == k.first; });
        if (it == kKinds.end()) {
            Error(lineNumber, "unknown kind '" + value + "' (allowed: " + Allowed(kKinds) + ")");
            return;
        }
        def.kind = it->second;
    } else if (key == "continuation") {
        def.continuation = value;
        def.continuationLine = lineNumber;
    } else if (key == "theme") {
        auto it = std::find_if(kThemes.begin(), kThemes.end(), [&](const auto& t) { return value == t.first; });
        if (it == kThemes.end()) {
            Error(lineNumber, "unknown theme '" + value + "' (allowed: " + Allowed(kThemes) + ")");
            return;
        }
        def.theme = it->second;
    } else if (key == "grade") {
        // Comparing single characters rules out signs, decimals and longer numbers: "3" passes and
        // becomes '3' - '0' = 3, while "0", "6" and "03" are refused.
        if (value.size() != 1 || value[0] < '0' + ChunkDef::kEasiestGrade || value[0] > '0' + ChunkDef::kHardestGrade) {
            Error(lineNumber, "grade '" + value + "' is not a whole number from " +
                                  std::to_string(ChunkDef::kEasiestGrade) + " to " +
                                  std::to_string(ChunkDef::kHardestGrade));
            return;
        }
        def.grade = value[0] - '0';
        // Remembered because def.grade has a default and can't show whether the file gave a grade;
        // CheckHeader needs to know.
        gradeLine_ = lineNumber;
    }
}

void ChunkParser::ReadGridRow(std::string_view raw, int lineNumber, ChunkDef& def) {
    std::string_view line = raw;
    // Only the '\r' of a Windows line end goes. Trimming blanks as in the header would shift
    // columns or change the row's width.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<ChunkCell> row;
    row.reserve(line.size());
    for (size_t column = 0; column < line.size(); ++column) {
        const std::optional<ChunkCell> cell = ChunkLegend::Lookup(line[column]);
        if (!cell) {
            Error(lineNumber, "unknown character '" + std::string(1, line[column]) + "' in column " +
                                  std::to_string(column + 1) + " (legend: " + ChunkLegend::Describe() + ")");
        }
        // An unknown character still takes up a cell, as air, so it doesn't cause a ragged row
        // error as well. The file is rejected anyway because of the error just added.
        row.push_back(cell.value_or(ChunkCell::Air));
    }
    // front() is the row accepted last, not the first one read, but accepted rows all share one
    // width, so the comparison holds.
    if (!def.rows.empty() && row.size() != def.rows.front().size()) {
        Error(lineNumber, "ragged row: " + std::to_string(row.size()) + " cells where the first row has " +
                              std::to_string(def.rows.front().size()));
        return;
    }
    // Rows arrive top first; the bottom row ends up as row 0.
    def.rows.insert(def.rows.begin(), std::move(row));
}

void ChunkParser::CheckHeader(const ChunkDef& def, int lastHeaderLine) {
    if (!sawFormat_) Error(1, "missing header line 'format " + std::to_string(kFormat) + "'");
    if (def.name.empty()) Error(1, "missing header line 'name <chunk name>'");
    if (!sawKind_) Error(1, "missing header line 'kind <" + Allowed(kKinds) + ">'");
    if (gridLine_ == 0) Error(lastHeaderLine, "missing line 'grid' followed by the rows of the chunk");
    // The kind can stand after these keys in the file, so this is tested only once the whole
    // header is read. If no valid kind was given, def.kind is still Level and neither of these two
    // errors is added.
    if (!def.continuation.empty() && def.kind != ChunkKind::Level)
        Error(def.continuationLine, "only a level chunk names a continuation");
    if (gradeLine_ != 0 && def.kind != ChunkKind::Level)
        Error(gradeLine_, "only a level chunk has a grade (the streamer draws level chunks by grade)");
}

void ChunkParser::CheckGrid(const ChunkDef& def) {
    if (def.rows.empty() || def.Width() == 0) {
        Error(gridLine_, "the grid has no rows");
        // The checks below rely on at least one row and one column.
        return;
    }
    CheckEndMarker(def);
    CheckHoles(def);
    CheckPigFloors(def);
    CheckFirstCheckpoint(def);
    CheckKindContent(def);
}

void ChunkParser::CheckEndMarker(const ChunkDef& def) {
    const auto markers = def.Find(ChunkCell::EndMarker);
    if (markers.empty()) {
        Error(gridLine_, "missing end marker '>' (\"LevelEndPosition\", in the last column)");
        return;
    }
    if (markers.size() > 1) Error(LineOfRow(def, markers[1].second), "a second end marker '>'");
    // Find goes from the bottom row up, so with several markers the lowest one is tested for its
    // column, and the second is reported just above.
    const auto [column, row] = markers.front();
    if (column != def.Width() - 1)
        Error(LineOfRow(def, row),
              "the end marker '>' must stand in the last column, not column " + std::to_string(column + 1));
}

void ChunkParser::CheckHoles(const ChunkDef& def) {
    // Starts at row 1, since row 0 is where holes belong, and stops at the first hole found to
    // give one error per grid.
    for (int row = 1; row < def.Height(); ++row)
        for (int column = 0; column < def.Width(); ++column)
            if (ChunkLegend::IsHole(def.At(column, row))) {
                Error(LineOfRow(def, row), "a hole in column " + std::to_string(column + 1) +
                                               " above the bottom row (holes cut the ground, so they stand in "
                                               "the bottom row)");
                return;
            }
}

void ChunkParser::CheckPigFloors(const ChunkDef& def) {
    for (int row = 0; row < def.Height(); ++row) {
        int run = 0;
        // Runs one column past the grid so that a run touching the right edge is closed and
        // measured too.
        for (int column = 0; column <= def.Width(); ++column) {
            if (column < def.Width() && def.At(column, row) == ChunkCell::PigFloor) {
                ++run;
                continue;
            }
            // With floor in columns 0 to 2, the run closes at column 3 with a length of 3, and 3 %
            // 2 leaves 1, so it is refused. The 0-based column after the run equals the 1-based
            // column of its last cell, hence no + 1 in the message. A run of 0 passes.
            if (run % DestructibleBuilder::kCellsPerPlank != 0) {
                Error(LineOfRow(def, row), "pig floor '=' ending in column " + std::to_string(column) + " is " +
                                               std::to_string(run) + " cells long; it is laid in planks of two cells");
                return;
            }
            run = 0;
        }
    }
}

void ChunkParser::CheckFirstCheckpoint(const ChunkDef& def) {
    // One fitting checkpoint is enough. A checkpoint in the bottom row has row -1 beneath it,
    // which At reads as air, so it doesn't count.
    for (const auto& [column, row] : def.Find(ChunkCell::Checkpoint))
        if (column < kCheckpointReach && ChunkLegend::IsSolid(def.At(column, row - 1))) return;
    Error(gridLine_,
          "missing checkpoint 'P' on solid ground in the first " + std::to_string(kCheckpointReach) + " columns");
}

void ChunkParser::CheckKindContent(const ChunkDef& def) {
    const auto starters = def.Find(ChunkCell::Starter);
    if (def.kind == ChunkKind::Start && starters.size() != 1)
        Error(gridLine_,
              "the start chunk needs exactly one starter collectible 'S', found " + std::to_string(starters.size()));
    // The first starter found is reported, even if there are more.
    if (def.kind != ChunkKind::Start && !starters.empty())
        Error(LineOfRow(def, starters.front().second), "a starter collectible 'S' outside the start chunk");
    if (def.kind == ChunkKind::End && def.Find(ChunkCell::EndCheckpoint).empty())
        Error(gridLine_, "the end chunk needs an end checkpoint 'E'");
}

// Parse detects failure by the growth of this list, so reporting an error here is what rejects the
// file.
void ChunkParser::Error(int line, std::string message) { errors_.push_back({file_, line, std::move(message)}); }

}  // namespace scene
