#pragma once

namespace engine {

/// Which tile fills a cell; ids index the renderer's palette.
using TileId = int;
/// The id of an empty cell.
inline constexpr TileId kEmptyTile = 0;

}  // namespace engine
