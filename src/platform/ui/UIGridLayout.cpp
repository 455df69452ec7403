/*
 * Lays out an object's children as a grid by overwriting their UIRects. Arrange counts the
 * children that take a cell, gets a shrink factor from FitScale, and writes each child's
 * placement. Counting and placing must skip the same children, or the rows would not match the
 * scale.
 */
#include "platform/ui/UIGridLayout.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/UIRect.h"

namespace engine {

namespace {

int ActiveCount(const GameObject& container) {
    int count = 0;
    for (const GameObject* child : container.Children())
        if (child->ActiveSelf() && !child->IsDestroying()) ++count;
    return count;
}

}  // namespace

float UIGridLayout::FitScale(int cellCount, Vec2 boxSize) const {
    const int across = std::max(1, columns);
    // Rounds up, so a part-filled row counts: 7 cells in 6 columns give (7 + 5) / 6 = 2 rows.
    const int rows = (cellCount + across - 1) / across;
    if (rows == 0) return 1.0f;
    const float height = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    // Three rows of 200 with gaps of 16 need 632; a box 316 high gives 0.5.
    return height > boxSize.y && height > 0.0f ? boxSize.y / height : 1.0f;
}

void UIGridLayout::Arrange(Vec2 boxSize) const {
    const GameObject& container = gameObject();
    const int count = ActiveCount(container);
    // Two children in six columns make a row of two, which is then centred; the minimum of 1 keeps
    // the division below valid.
    const int across = std::max(1, std::min(columns, count));
    const float scale = FitScale(count, boxSize);
    const Vec2 cell{cellSize.x * scale, cellSize.y * scale};
    const Vec2 gap{spacing.x * scale, spacing.y * scale};
    const float rowWidth = static_cast<float>(across) * cell.x + static_cast<float>(across - 1) * gap.x;
    const float left = (boxSize.x - rowWidth) * 0.5f;
    int placed = 0;
    for (GameObject* child : container.Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        auto* rect = child->GetComponent<UIRect>();
        const int column = placed % across, row = placed / across;
        ++placed;
        // A child without a UIRect was counted, so it still uses up its cell.
        if (!rect) continue;
        rect->stretch = false;
        rect->anchor = {0.0f, 0.0f};
        rect->pivot = {0.0f, 0.0f};
        rect->size = cell;
        rect->offset = {left + static_cast<float>(column) * (cell.x + gap.x),
                        static_cast<float>(row) * (cell.y + gap.y)};
    }
}

}  // namespace engine
