/*
 * Computes boxes by descending from the reference frame, handing each child the rectangle it gets
 * inside its parent. A grid works out the cells of all its children at once; elsewhere the child's
 * own layout places it. Each parent's record lives on the call stack, so the chain a visitor sees
 * is valid only during the visit and must not be kept.
 */
#include "scene/ui/LayoutWalk.h"

#include <algorithm>

#include "platform/ui/UIGridLayout.h"
#include "platform/ui/UIRect.h"

namespace scene {

namespace {

int ActiveCount(const UIElementDef& def) {
    int count = 0;
    for (const UIElementDef& child : def.children) count += child.active ? 1 : 0;
    return count;
}

// The cells of a grid's children as the game's grid arranges them: the active ones in rows, centred
// across, shrunk when the rows do not fit; an inactive one (it takes no cell) is given the first.
std::vector<engine::Rect> GridCells(const UIElementDef& def, engine::Rect box) {
    engine::UIGridLayout grid;
    grid.cellSize = def.grid->cell;
    grid.spacing = def.grid->spacing;
    grid.columns = def.grid->columns;
    const int count = ActiveCount(def);
    // At least 1, so a grid with no active children does not divide by zero below.
    const int across = std::max(1, std::min(grid.columns, count));
    const float scale = grid.FitScale(count, {box.w, box.h});
    const engine::Vec2 cell{grid.cellSize.x * scale, grid.cellSize.y * scale};
    const engine::Vec2 gap{grid.spacing.x * scale, grid.spacing.y * scale};
    // Three cells of 100 with gaps of 10 take 320, so in a box 400 wide the row starts 40 in.
    const float rowWidth = static_cast<float>(across) * cell.x + static_cast<float>(across - 1) * gap.x;
    const float left = box.x + (box.w - rowWidth) * 0.5f;
    std::vector<engine::Rect> cells;
    int placed = 0;
    for (const UIElementDef& child : def.children) {
        // Every child gets an entry, active or not, because Walk reads the cells by child index.
        // For an active, an inactive and an active child, the positions are 0, 0 and 1.
        const int at = child.active ? placed++ : 0;
        const int column = at % across, row = at / across;
        cells.push_back({left + static_cast<float>(column) * (cell.x + gap.x),
                         box.y + static_cast<float>(row) * (cell.y + gap.y), cell.x, cell.y});
    }
    return cells;
}

void Walk(const LaidOutElement& element, const std::function<void(const LaidOutElement&)>& visit) {
    visit(element);
    const UIElementDef& def = element.def;
    const std::vector<engine::Rect> cells = def.grid ? GridCells(def, element.box) : std::vector<engine::Rect>{};
    for (size_t i = 0; i < def.children.size(); ++i) {
        const UIElementDef& child = def.children[i];
        const engine::Rect box = def.grid ? cells[i] : engine::UIRect(child.layout).LayoutIn(element.box);
        Walk({child, box, &element, element.layout}, visit);
    }
}

}  // namespace

void ForEachLaidOut(const std::vector<UILayoutDef>& layouts, const std::function<void(const LaidOutElement&)>& visit) {
    for (const UILayoutDef& layout : layouts)
        for (const UIElementDef& element : layout.elements)
            Walk({element, engine::UIRect(element.layout).LayoutIn(engine::UIRect::kFrame), nullptr, layout}, visit);
}

bool Overlap(engine::Rect a, engine::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace scene
