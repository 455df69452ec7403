#pragma once
// Marks the root of a UI tree. Canvases draw in ascending sortingOrder (later-created ones on top
// when equal), so the highest one is drawn last and hit first. A canvas inside another canvas is
// just part of the outer tree.

#include "platform/scene/Component.h"

namespace engine {

/// The root of one UI tree.
class Canvas : public Component {
public:
    Canvas() = default;
    /// A canvas with a sorting order.
    explicit Canvas(int order) : sortingOrder(order) {}

    /// Drawing order between canvases; higher draws over lower.
    int sortingOrder = 0;
};

}  // namespace engine
