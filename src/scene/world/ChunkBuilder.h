#pragma once
// The recipe body of a chunk template: builds a chunk's object tree under its root from its ChunkDef.
//
// Geometry: the root is the chunk's origin, at the ground surface on the left edge. Column c spans
// x from 0.16c to 0.16(c + 1); row r (0 = the bottom row, ground level) spans y from 0.16(r - 1) to
// 0.16r, so bottom-row ground has its surface at y = 0 and reaches kGroundDepth rows further down.

#include <functional>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/tilemap/TileCells.h"
#include "scene/world/ChunkDef.h"
#include "scene/world/ChunkPlan.h"
#include "scene/world/DestructibleBuilder.h"
#include "scene/world/HazardBuilder.h"
#include "scene/world/SceneryBuilder.h"
#include "scene/world/SlotBuilder.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

struct WorldArt;

/// Fills a chunk root: ground, pig floors, blocks, holes, hazards, checkpoints, slots, scenery, end marker, Maps.
class ChunkBuilder {
public:
    /// Rows of ground added below bottom-row ground, so the course stands on solid earth.
    static constexpr int kGroundDepth = 8;
    /// Columns of flat ground the start chunk adds left of its origin, where a chaser can appear behind
    /// the runner and the camera never shows the world's edge.
    static constexpr int kStartRunUp = 40;
    /// The tile ids of the ground tile maps.
    enum Tile : int { kGrassTile = 1, kDirtTile = 2 };

    /// A builder that fills `root` (a fresh clone's root) with the chunk `def`.
    ChunkBuilder(const ChunkDef& def, const WorldArt& art, engine::GameObject& root);

    /// Builds everything; continuation is the chunk always laid behind this one, or nullptr.
    void Build(const engine::Template* continuation, const ChunkPlan& plan);
    /// The same building cut into parts, to be run in order while this builder lives: the Maps and
    /// the end marker, the ground, each pig floor, each hole, each cell holding objects (as the
    /// chunk's plan lists them), the walls, the backdrop.
    std::vector<std::function<void()>> Parts(const engine::Template* continuation, const ChunkPlan& plan);

    /// Local position of a cell's centre.
    static engine::Vec3 CellCentre(int column, int row);
    /// Local position of the middle of a cell's bottom edge, where things stand.
    static engine::Vec3 CellFeet(int column, int row);

private:
    using CellRun = ChunkPlan::CellRun;
    /// The ground tile map with its tiles.
    void BuildGround(const ChunkPlan& plan);
    /// The ground's collider and renderer.
    void FinishGround();
    /// A breakable pig floor over a run of pig floor cells.
    void BuildPigFloor(const CellRun& run);
    /// The kill zone of a run of hole cells, with the shafts drawn and the lips marked.
    void BuildHole(const CellRun& run);
    /// The dark shaft of one hole column, with water on top in a water hole.
    void BuildShaft(int column, bool water);
    /// Marks both lips of a hole spanning left to right.
    void MarkHoleEdges(float left, float right);
    /// What one grid cell holds besides tiles and holes.
    void BuildCell(int column, int row, ChunkCell cell);
    /// A checkpoint (or the end checkpoint) with its flag.
    void BuildCheckpoint(int column, int row, bool isEnd);
    /// A flower, bush, tree or fence.
    void BuildScenery(int column, int row, ChunkCell cell);
    /// The "LevelEndPosition" child at each end marker cell.
    void BuildEndMarkers(const std::vector<ChunkPlan::ObjectCell>& markers);
    /// The Maps component the streamer reads.
    void BuildMaps(const engine::Template* continuation);

    const ChunkDef& def_;
    const WorldArt& art_;
    engine::GameObject& root_;
    engine::Scene& scene_;
    HazardBuilder hazards_;
    SlotBuilder slots_;
    DestructibleBuilder destructibles_;
    SceneryBuilder scenery_;
    int decorationLayer_;
    /// The ground object, between BuildGround and FinishGround.
    engine::GameObject* ground_ = nullptr;
};

}  // namespace scene
