#pragma once
// No two controls a press can reach at the same time overlap: a press where they meet goes to the
// one drawn over, and the other is partly hidden or cannot be pressed there at all. Reachable
// together are the buttons of a screen on top (a panel with a way back) with the ones drawn over
// it, and, with nothing on top, every button outside such screens. Every optional element counts
// as shown (hidden panels, inactive elements), unless it shows `insteadOf` the other; a button that
// fills the whole frame ("press anywhere") lies under the screen's controls by design.

#include <vector>

#include "platform/content/ContentError.h"
#include "scene/ui/LayoutCheck.h"
#include "scene/ui/UILayoutDef.h"

namespace engine {
class ContentChecker;
}  // namespace engine

namespace scene {

/// One error, on the line of the control drawn over, for each pair of overlapping controls, naming
/// the other's file and line; and one for each "insteadOf" naming no element.
std::vector<engine::ContentError> CheckControlOverlaps(const std::vector<UILayoutDef>& layouts);

/// Registers the check, reading the layouts against the registrar's operations, as "control overlaps".
void RegisterControlOverlapCheck(engine::ContentChecker& checker, OperationsRegistrar registerOperations);

}  // namespace scene
