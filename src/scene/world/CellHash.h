#pragma once
// A cheap, repeatable scatter of a cell's two coordinates, for painting art that looks hand-placed
// (which tuft, which stone) and is the same every time it is painted.

namespace scene {

/// The multiplications are unsigned so that large coordinates wrap instead of overflowing.
constexpr unsigned CellHash(int x, int y) {
    return static_cast<unsigned>(x) * 73856093u ^ static_cast<unsigned>(y) * 19349663u;
}

}  // namespace scene
