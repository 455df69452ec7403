#pragma once
// Places the active children of its element in rows of equal cells, left to right and top to bottom,
// centred in the element's box, so a container filled at run time needs no positions of its own.
// Inactive children take no cell. When the rows do not fit the box, the cells shrink until they do.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

class GameObject;

/// Arranges the children of its object in a grid.
class UIGridLayout : public Component {
public:
    /// Width and height of one cell in reference pixels.
    Vec2 cellSize{160.0f, 200.0f};
    /// Gap between cells, across and down.
    Vec2 spacing{16.0f, 16.0f};
    /// Cells in a row.
    int columns = 6;

    /// Writes the layout of every active child's UIRect for a container box of that size.
    void Arrange(Vec2 boxSize) const;
    /// The scale cells get so that `cellCount` of them fit a box of that size (1 when they fit).
    float FitScale(int cellCount, Vec2 boxSize) const;
};

}  // namespace engine
