#pragma once
// Every control a finger presses must be big enough to hit: each button of the layouts, laid out on
// the reference frame, at least kSmallestTouchTarget reference pixels wide and high.

#include <vector>

#include "platform/content/ContentError.h"
#include "scene/ui/UILayoutDef.h"

namespace scene {

/// The smallest width and height of a button, in reference pixels of the 1280 x 720 frame. The
/// frame's 720 rows fill a phone's short side (about 65 mm), so 64 px is about 6 mm: a fingertip's
/// contact, and the size both phone platforms give as their smallest comfortable target.
inline constexpr float kSmallestTouchTarget = 64.0f;

/// One error, on the button's line, for each button smaller than kSmallestTouchTarget either way.
std::vector<engine::ContentError> CheckTouchTargets(const std::vector<UILayoutDef>& layouts);

}  // namespace scene
