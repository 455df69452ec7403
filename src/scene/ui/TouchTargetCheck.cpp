#include "scene/ui/TouchTargetCheck.h"

#include <string>

#include "platform/ui/UIGridLayout.h"
#include "platform/ui/UIRect.h"

namespace scene {

namespace {

// Whole pixels, rounded down, so a button just under the rule never reads as meeting it.
std::string Pixels(float value) { return std::to_string(static_cast<int>(value)); }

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

// Walks an element and its children with the box each gets in its parent's (a grid's children get
// its cells, shrunk to fit, whatever their own layout says).
void CheckElement(const UIElementDef& def, engine::Rect box, std::vector<engine::ContentError>& errors) {
    if (def.kind == UIElementKind::Button && (box.w < kSmallestTouchTarget || box.h < kSmallestTouchTarget)) {
        errors.push_back({def.file, def.line,
                          "the button \"" + def.name + "\" is " + Pixels(box.w) + " x " + Pixels(box.h) +
                              " px; a finger needs at least " + Pixels(kSmallestTouchTarget) + " x " +
                              Pixels(kSmallestTouchTarget) + " on the 1280 x 720 frame"});
    }
    const float cellScale = CellScale(def, box);
    for (const UIElementDef& child : def.children) {
        const engine::Rect childBox =
            def.grid ? engine::Rect{box.x, box.y, def.grid->cell.x * cellScale, def.grid->cell.y * cellScale}
                     : engine::UIRect(child.layout).LayoutIn(box);
        CheckElement(child, childBox, errors);
    }
}

}  // namespace

std::vector<engine::ContentError> CheckTouchTargets(const std::vector<UILayoutDef>& layouts) {
    std::vector<engine::ContentError> errors;
    for (const UILayoutDef& layout : layouts)
        for (const UIElementDef& element : layout.elements)
            CheckElement(element, engine::UIRect(element.layout).LayoutIn(engine::UIRect::kFrame), errors);
    return errors;
}

}  // namespace scene
