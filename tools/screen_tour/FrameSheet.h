#pragma once
// Lays the tour's frames in a labelled grid, one sheet per language. Each frame is drawn offscreen
// at the size of its cell first and shown as a picture, so nothing of one frame reaches the next
// cell; the same pixels tell a blank frame (a single colour or two) from a real one.

#include <string>
#include <vector>

#include "TourLaunch.h"
#include "platform/core/DrawList.h"

namespace tools {

/// A grid of frames with their names.
class FrameSheet {
public:
    /// Cells of `cellWidth` pixels (16:9) in rows of `columns`.
    FrameSheet(int cellWidth, int columns) : cellWidth_(cellWidth), columns_(columns) {}

    /// Draws one frame into the next cell; false when it shows (nearly) nothing but one colour.
    bool Add(const TourFrame& frame);
    /// Writes one frame alone, at the reference size, as a PNG; false when it cannot be written.
    static bool SaveFrame(const TourFrame& frame, const std::string& file);
    /// Writes the sheet, titled, as a PNG; false when it cannot be written.
    bool Save(const std::string& title, const std::string& file) const;

private:
    struct Cell {
        std::string name;
        engine::SpritePtr picture;
        bool blank = false;
    };

    int cellWidth_;
    int columns_;
    std::vector<Cell> cells_;
};

}  // namespace tools
