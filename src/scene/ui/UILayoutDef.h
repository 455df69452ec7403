#pragma once
// One layout file: a canvas with its drawing order and the elements on it.

#include <string>
#include <vector>

#include "scene/ui/UIElementDef.h"

namespace scene {

/// A checked layout file.
struct UILayoutDef {
    /// The file as it was named to the loader.
    std::string file;
    /// Name of the canvas object the elements hang from.
    std::string canvas;
    /// Drawing order between canvases; higher draws over lower and is hit first.
    int sortingOrder = 0;
    /// The top-level elements in drawing order.
    std::vector<UIElementDef> elements;
};

}  // namespace scene
