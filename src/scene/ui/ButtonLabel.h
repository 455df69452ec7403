#pragma once
// Where a button's label sits: its box less an inset at the left and right, so a label shrunk to fit
// stops short of the button's border and rounded ends instead of touching them.

#include "platform/ui/UILayout.h"
#include "scene/ui/UIElementDef.h"

namespace scene {

/// The least room a label keeps from each side of its button, inside the border, in reference pixels.
inline constexpr float kLabelInset = 10.0f;

/// The label's layout in its button: the button's box less, at each side, kLabelInset, the border
/// and as far as the rounded corners reach into the label's line.
engine::UILayout ButtonLabelLayout(const UIElementDef& button);

}  // namespace scene
