/*
 * Visits the laid-out elements and turns each undersized button into a content error that gives
 * its measured size.
 */
#include "scene/ui/TouchTargetCheck.h"

#include <string>

#include "scene/ui/LayoutWalk.h"

namespace scene {

namespace {

// Whole pixels, rounded down, so a button just under the rule never reads as meeting it.
std::string Pixels(float value) { return std::to_string(static_cast<int>(value)); }

}  // namespace

std::vector<engine::ContentError> CheckTouchTargets(const std::vector<UILayoutDef>& layouts) {
    std::vector<engine::ContentError> errors;
    ForEachLaidOut(layouts, [&errors](const LaidOutElement& element) {
        const UIElementDef& def = element.def;
        const engine::Rect box = element.box;
        // Both sides must reach the limit: 64 x 64 passes, while 200 x 60 is reported. The
        // laid-out box counts, so a button in a grid is judged at the size its cell has after
        // shrinking.
        if (def.kind != UIElementKind::Button || (box.w >= kSmallestTouchTarget && box.h >= kSmallestTouchTarget))
            return;
        errors.push_back({def.file, def.line,
                          "the button \"" + def.name + "\" is " + Pixels(box.w) + " x " + Pixels(box.h) +
                              " px; a finger needs at least " + Pixels(kSmallestTouchTarget) + " x " +
                              Pixels(kSmallestTouchTarget) + " on the 1280 x 720 frame"});
    });
    return errors;
}

}  // namespace scene
