#pragma once
// Sorting orders of the world's drawables, back to front.

namespace scene {

/// The farthest parallax layer of the backdrop; the nearer ones follow it.
inline constexpr int kBackdropOrder = -30;
/// The theme's pieces behind the course (a silo, a castle wall), in front of the parallax layers.
inline constexpr int kBackdropPieceOrder = -12;
/// Trees, far behind everything on the course.
inline constexpr int kTreeOrder = -8;
/// Bushes, flowers and fences.
inline constexpr int kSceneryOrder = -5;
/// The dark shafts of holes.
inline constexpr int kPitOrder = -1;
/// Ground and pig floor tiles.
inline constexpr int kTileOrder = 0;
/// Checkpoint flags.
inline constexpr int kFlagOrder = 1;
/// The blended ground where two themes meet, over the tiles (a flag's pole stands above the ground,
/// so the two never cross).
inline constexpr int kSeamGroundOrder = kFlagOrder;
/// Water in water holes, over the shaft walls.
inline constexpr int kWaterOrder = 2;
/// Hazards and tall characters.
inline constexpr int kHazardOrder = 3;
/// Pickups.
inline constexpr int kPickupOrder = 5;
/// The walls of a covered stretch, in front of the runner.
inline constexpr int kWallOrder = 30;

}  // namespace scene
