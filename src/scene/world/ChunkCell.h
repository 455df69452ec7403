#pragma once
// What one character of a chunk grid stands for.

namespace scene {

/// The content of one 0.16-unit cell of a chunk grid.
enum class ChunkCell {
    Air,            ///< Nothing.
    Ground,         ///< A solid ground tile; bottom-row ground reaches down below the course.
    PigFloor,       ///< A destructible floor tile: runs come in planks of two cells.
    PigBlock,       ///< A single block a smashing pig breaks.
    GoatBlock,      ///< A single block a goat's horns break.
    Trap,           ///< A trap hazard standing here.
    Dog,            ///< A dog hazard.
    Farmer,         ///< A farmer hazard: a tall character dressed in the chunk's theme.
    Kid,            ///< A child hazard.
    Cat,            ///< A cat hazard.
    Hole,           ///< A gap in the ground (bottom row only) with a kill zone below.
    WaterHole,      ///< A gap filled with water (bottom row only) with a kill zone below.
    Checkpoint,     ///< A continue point.
    EndCheckpoint,  ///< The checkpoint that ends a level test.
    GoodsSlot,      ///< A collectible slot of animal goods (normal or golden).
    CoinSlot,       ///< A special slot of the coin family (coin or diamond).
    HeartSlot,      ///< A special slot of the heart family (heart or golden heart).
    BestCoinSlot,   ///< A coin-family slot that always shows its best object.
    BestHeartSlot,  ///< A heart-family slot that always shows its best object.
    Starter,        ///< The starter collectible (start chunk only).
    Flower,         ///< Scenery: a flower.
    Bush,           ///< Scenery: a bush.
    Tree,           ///< Scenery: a tree.
    Fence,          ///< Scenery: a fence post.
    EndMarker,      ///< "LevelEndPosition": the next chunk begins at the top-left corner of this cell.
    Wall,           ///< A wall tile drawn in front of the course, hidden while the runner is inside.
    WallEntry,      ///< The zone at the mouth of a covered stretch: the walls hide.
    WallExit,       ///< The zone at the far end of a covered stretch: the walls show again.
    Bale,           ///< A loose hay bale: it lands on the ground, and the runner passes through it.
};

}  // namespace scene
