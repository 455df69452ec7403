#pragma once
// Reads one chunk file: a short header, then an ASCII grid of cells (see content/chunks/README.md).
// Everything wrong is reported as `file:line: what is wrong`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"
#include "scene/world/ChunkDef.h"

namespace scene {

/// Parses and checks the text of one chunk file.
class ChunkParser {
public:
    /// The newest chunk format this build reads.
    static constexpr int kFormat = 1;
    /// How many columns from the left edge a chunk's first checkpoint may stand.
    static constexpr int kCheckpointReach = 12;

    /// The chunk, or nothing when the file is broken; every problem is appended to errors.
    static std::optional<ChunkDef> Parse(std::string_view text, const std::string& file,
                                         std::vector<engine::ContentError>& errors);

private:
    /// A parser of one file's text, reporting into errors.
    ChunkParser(const std::string& file, std::vector<engine::ContentError>& errors) : file_(file), errors_(errors) {}

    /// One `key value` line (or the line `grid`).
    void ReadHeaderLine(std::string_view line, int lineNumber, ChunkDef& def);
    /// One row of cells.
    void ReadGridRow(std::string_view line, int lineNumber, ChunkDef& def);
    /// The required header lines.
    void CheckHeader(const ChunkDef& def, int lastHeaderLine);
    /// Every check of the grid as a whole.
    void CheckGrid(const ChunkDef& def);
    /// Exactly one end marker, in the last column.
    void CheckEndMarker(const ChunkDef& def);
    /// Holes only in the bottom row.
    void CheckHoles(const ChunkDef& def);
    /// Pig floor runs cover whole planks of two cells.
    void CheckPigFloors(const ChunkDef& def);
    /// A checkpoint on solid ground near the left edge.
    void CheckFirstCheckpoint(const ChunkDef& def);
    /// The starter only (and exactly once) in the start chunk, the end checkpoint in the end chunk.
    void CheckKindContent(const ChunkDef& def);
    /// Records one problem of this file.
    void Error(int line, std::string message);
    /// The file line of a grid row counted from the bottom.
    int LineOfRow(const ChunkDef& def, int row) const { return gridFirstLine_ + def.Height() - 1 - row; }

    const std::string& file_;
    std::vector<engine::ContentError>& errors_;
    size_t errorsBefore_ = 0;
    bool sawFormat_ = false;
    bool sawKind_ = false;
    int gridLine_ = 0;
    /// Line of the grade header; 0 when there is none.
    int gradeLine_ = 0;
    int gridFirstLine_ = 0;
    std::vector<std::string> seenKeys_;
};

}  // namespace scene
