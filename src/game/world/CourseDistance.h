#pragma once
// Distances along the course: one tile cell is 0.16 world units, and the distance score counts
// cells as metres.

namespace game {

/// World units per metre of the distance score.
inline constexpr float kUnitsPerMetre = 0.16f;

}  // namespace game
