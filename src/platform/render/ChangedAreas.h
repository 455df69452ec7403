#pragma once
// What changed between two frames, so a window can redraw only that: a pulsing prompt on an
// otherwise still screen costs its own few pixels, not the whole backdrop again.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/DrawList.h"

namespace engine {

/// The boxes (reference pixels) that cover every pixel the change from `before` to `after` can
/// touch, merged where they overlap; nothing when the frames are too different for a partial
/// redraw to pay (another number of commands, many changes, or most of the frame). A change that a
/// later opaque fill covers in both frames touches no pixel and is left out.
std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& after);

/// True when the two frames differ only in colours (a fade or a pulse): nothing moved, appeared,
/// vanished or changed its picture or words.
bool OnlyColoursDiffer(const DrawList& before, const DrawList& after);

/// The position of the first command that differs between the frames (the shorter one's length
/// when it begins the other): every command before it draws the same in both.
std::size_t FirstChange(const DrawList& before, const DrawList& after);

/// Every pixel a command can touch: its box, turned about its centre when rotated, with a margin
/// for filtering and for glyphs taller than their box.
Rect ReachOf(const DrawCommand& command);

}  // namespace engine
