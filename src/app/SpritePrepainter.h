#pragma once
// The sprites a frame draws, painted side by side before the frame is shown: a window's first frame
// draws the art of nearly every screen at once, and painting it one sprite after another, as the
// renderer meets each, was most of the wait before anything showed.

#include <cstddef>

namespace engine {
class DrawList;
}  // namespace engine

namespace app {

/// Paints the unpainted sprites of a draw list on several threads.
class SpritePrepainter {
public:
    /// Paints every sprite of the list that is not painted yet, on up to `threads` threads (the
    /// caller's among them); returns how many it painted. A list whose sprites are all painted
    /// costs one look at each command.
    static std::size_t PaintAll(const engine::DrawList& list, unsigned threads);
};

}  // namespace app
