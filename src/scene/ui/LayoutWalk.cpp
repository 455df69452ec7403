#include "scene/ui/LayoutWalk.h"

#include "platform/ui/UIGridLayout.h"
#include "platform/ui/UIRect.h"

namespace scene {

namespace {

int ActiveCount(const UIElementDef& def) {
    int count = 0;
    for (const UIElementDef& child : def.children) count += child.active ? 1 : 0;
    return count;
}

// How much the game's grid shrinks the element's cells so that its rows fit its box (1 when they fit).
float CellScale(const UIElementDef& def, engine::Rect box) {
    if (!def.grid) return 1.0f;
    engine::UIGridLayout grid;
    grid.cellSize = def.grid->cell;
    grid.spacing = def.grid->spacing;
    grid.columns = def.grid->columns;
    return grid.FitScale(ActiveCount(def), {box.w, box.h});
}

void Walk(const LaidOutElement& element, const std::function<void(const LaidOutElement&)>& visit) {
    visit(element);
    const UIElementDef& def = element.def;
    const float cellScale = CellScale(def, element.box);
    for (const UIElementDef& child : def.children) {
        const engine::Rect box = def.grid ? engine::Rect{element.box.x, element.box.y, def.grid->cell.x * cellScale,
                                                         def.grid->cell.y * cellScale}
                                          : engine::UIRect(child.layout).LayoutIn(element.box);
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
