#pragma once
// Lays the layouts' elements out on the 1280 x 720 frame as the game does, for the content checks:
// each element gets the box its parent gives it (a grid's children get its cells, shrunk to fit).

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "scene/ui/UILayoutDef.h"

namespace scene {

/// One element with the box it is laid out in and the chain above it.
struct LaidOutElement {
    /// The element.
    const UIElementDef& def;
    /// Its box on the reference frame.
    engine::Rect box;
    /// The element it hangs from, or nullptr for a canvas's top-level element.
    const LaidOutElement* parent = nullptr;
    /// The file it belongs to.
    const UILayoutDef& layout;
};

/// Calls `visit` for every element of every layout, parents before their children.
void ForEachLaidOut(const std::vector<UILayoutDef>& layouts, const std::function<void(const LaidOutElement&)>& visit);

/// True when the rectangles share an area (touching edges do not count).
bool Overlap(engine::Rect a, engine::Rect b);

}  // namespace scene
