/*
 * Turns a chunk's definition and its plan into scene objects under one root. The work is cut into
 * a list of closures, which can be run one at a time or, through Build, in one go. List order
 * matters: the maps and end markers come first, and the ground's tiles must exist before the part
 * that gives them a collider and a renderer. The closures work on the builder itself, so it must
 * outlive them. Grid cells become positions relative to the root here, while hazards, slots,
 * destructible blocks and much of the scenery are handed to helper builders.
 */
#include "scene/world/ChunkBuilder.h"

#include "game/runner/Checkpoint.h"
#include "game/world/Maps.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"
#include "platform/tilemap/TilemapRenderer.h"
#include "scene/world/ChunkLegend.h"
#include "scene/world/DestructibleBuilder.h"
#include "scene/world/DrawOrder.h"
#include "scene/world/HazardBuilder.h"
#include "scene/world/Layers.h"
#include "scene/world/SlotBuilder.h"
#include "scene/world/WorldArt.h"

namespace scene {
namespace {

constexpr float kCell = ChunkDef::kCellSize;
// The runner is put back this far above a checkpoint's ground, so it drops onto its feet.
constexpr float kCheckpointLift = 0.18f;
// Checkpoint zones reach above any jump, so a runner cannot hop over one.
constexpr float kCheckpointZoneHeight = 0.80f;
constexpr float kEndZoneHeight = 1.60f;

}  // namespace

// The helpers get the root's own scene, so what they create lands beside the builder's objects.
// The decoration layer is looked up once here and reused for pits, water, posts, flags and plants.
ChunkBuilder::ChunkBuilder(const ChunkDef& def, const WorldArt& art, engine::GameObject& root)
    : def_(def),
      art_(art),
      root_(root),
      scene_(root.GetScene()),
      hazards_(art, root.GetScene()),
      slots_(art, root.GetScene()),
      destructibles_(art, root.GetScene()),
      scenery_(root.GetScene()),
      decorationLayer_(GameLayer(root.GetScene(), kDecorationLayer)) {}

// A row number names the cell's top edge, so row r spans r - 1 to r cell sizes in height. Column
// 2, row 1 has its centre at 2.5 cells across and 0.5 cells up; row 0 lies just below height zero.
engine::Vec3 ChunkBuilder::CellCentre(int column, int row) {
    return {(static_cast<float>(column) + 0.5f) * kCell, (static_cast<float>(row) - 0.5f) * kCell, 0.0f};
}

// Same column centre as CellCentre, but at the cell's bottom edge: row 1 gives height zero, which
// is where things standing on the ground belong.
engine::Vec3 ChunkBuilder::CellFeet(int column, int row) {
    return {(static_cast<float>(column) + 0.5f) * kCell, static_cast<float>(row - 1) * kCell, 0.0f};
}

// Runs the parts back to back, so the plan stays alive for as long as they need it.
void ChunkBuilder::Build(const engine::Template* continuation, const ChunkPlan& plan) {
    for (const std::function<void()>& part : Parts(continuation, plan)) part();
}

// Nothing is built until the returned closures are called, in order. The ground part holds the
// plan by reference, so the plan must live until that part has run; markers, runs and object cells
// are copied into their closures. The continuation is kept as a bare pointer.
std::vector<std::function<void()>> ChunkBuilder::Parts(const engine::Template* continuation, const ChunkPlan& plan) {
    std::vector<std::function<void()>> parts;
    // The 5 counts the parts that do not depend on the plan's lists: maps with end markers, ground
    // tiles, ground finish, walls and backdrop. Adding another fixed part means raising it to keep
    // the single allocation.
    parts.reserve(plan.PigFloors().size() + plan.Holes().size() + plan.ObjectCells().size() + 5);
    // The streamer reads the Maps and the end marker the moment a chunk is placed.
    parts.emplace_back([this, continuation, markers = plan.EndMarkers()] {
        BuildMaps(continuation);
        BuildEndMarkers(markers);
    });
    // The ground is the heaviest part: its tiles, then (a part later) its collider and look.
    parts.emplace_back([this, &plan] { BuildGround(plan); });
    // Relies on ground_, which the part before it sets; swapping the two would use a pointer that
    // does not yet lead to this chunk's ground.
    parts.emplace_back([this] { FinishGround(); });
    for (const CellRun& run : plan.PigFloors()) parts.emplace_back([this, run] { BuildPigFloor(run); });
    for (const CellRun& run : plan.Holes()) parts.emplace_back([this, run] { BuildHole(run); });
    for (const ChunkPlan::ObjectCell& at : plan.ObjectCells())
        parts.emplace_back([this, at] { BuildCell(at.column, at.row, at.cell); });
    parts.emplace_back([this] { scenery_.Walls(root_, def_, art_.ThemeOf(def_.theme).wall); });
    parts.emplace_back([this] { scenery_.Backdrop(root_, def_, art_.ThemeOf(def_.theme).backdrop); });
    return parts;
}

// Leaves the ground as bare tile data: until FinishGround runs it has neither a collider nor a
// picture, so nothing should be set walking on the chunk between the two.
void ChunkBuilder::BuildGround(const ChunkPlan& plan) {
    engine::GameObject& object = scene_.CreateObject("Ground", &root_, {});
    ground_ = &object;
    object.layer = GameLayer(scene_, kGroundLayer);
    auto& map = object.AddComponent<engine::Tilemap>();
    map.SetCellSize({kCell, kCell});
    // Every clone of the chunk gets the plan's list of cells, shared until one of them is edited,
    // with the outline the plan traced for it (the collider FinishGround adds has no passable tiles).
    map.ShareCells(plan.Ground());
}

// The tiles carry only a kind, grass or dirt; the theme decides here which sprite each kind shows,
// so the shared cell list needs no copy per theme.
void ChunkBuilder::FinishGround() {
    engine::GameObject& object = *ground_;
    object.AddComponent<engine::TilemapCollider2D>();
    auto& renderer = object.AddComponent<engine::TilemapRenderer>();
    renderer.sortingOrder = kTileOrder;
    const ThemeLook& look = art_.ThemeOf(def_.theme);
    renderer.SetTileSprite(kGrassTile, look.surface);
    renderer.SetTileSprite(kDirtTile, look.fill);
}

// The corner is the run's bottom left. The end column is exclusive, so a run from 3 to 7 makes a
// floor 4 cells long.
void ChunkBuilder::BuildPigFloor(const CellRun& run) {
    const engine::Vec3 corner{static_cast<float>(run.first) * kCell, static_cast<float>(run.row - 1) * kCell, 0.0f};
    destructibles_.PigFloor(root_, corner, run.end - run.first);
}

// A run from column 4 to 7 gets shafts in columns 4, 5 and 6, then one zone centred at 5.5 cells
// and 3 cells wide, with posts at 4 and 7 cells. The run's row is not used: holes are placed from
// height zero.
void ChunkBuilder::BuildHole(const CellRun& run) {
    // One kill zone spans each run of hole cells of the same kind.
    const bool water = run.cell == ChunkCell::WaterHole;
    for (int column = run.first; column < run.end; ++column) BuildShaft(column, water);
    const float left = static_cast<float>(run.first) * kCell, right = static_cast<float>(run.end) * kCell;
    hazards_.Hole(root_, (left + right) * 0.5f, right - left, water);
    MarkHoleEdges(left, right);
}

void ChunkBuilder::MarkHoleEdges(float left, float right) {
    // Striped posts at both lips, so a gap reads as a gap even where its shaft is hard to see.
    for (const auto& [x, sprite] : {std::pair{left, art_.holeEdge}, std::pair{right, art_.holeEdgeFar}}) {
        // The object takes its name from the sprite, so the two posts can be told apart in the
        // scene.
        engine::GameObject& post = scene_.CreateObject(sprite->Name(), &root_, {x, 0.0f, 0.0f});
        post.layer = decorationLayer_;
        post.AddComponent<engine::SpriteRenderer>(sprite, kFlagOrder);
    }
}

// One column wide, so a wide hole repeats the pit picture side by side. These objects are only
// pictures; the deadly zone comes from the hazard builder.
void ChunkBuilder::BuildShaft(int column, bool water) {
    const float x = (static_cast<float>(column) + 0.5f) * kCell;
    engine::GameObject& pit = scene_.CreateObject("Pit", &root_, {x, 0.0f, 0.0f});
    pit.layer = decorationLayer_;
    pit.AddComponent<engine::SpriteRenderer>(art_.pit, kPitOrder);
    if (!water) return;
    // The water stands a little below the ground, as in a pond.
    engine::GameObject& surface = scene_.CreateObject("Water", &root_, {x, -0.05f, 0.0f});
    surface.layer = decorationLayer_;
    surface.AddComponent<engine::SpriteRenderer>(art_.water, kWaterOrder);
}

// Things that stand on the ground are placed by their feet, while slots, blocks and bales are
// placed by their centre. A new cell kind needs a case here as well as a place in the plan's
// object cells, or it is silently skipped.
void ChunkBuilder::BuildCell(int column, int row, ChunkCell cell) {
    switch (cell) {
        case ChunkCell::Trap:
            hazards_.Trap(root_, CellFeet(column, row));
            break;
        case ChunkCell::Dog:
            hazards_.Dog(root_, CellFeet(column, row));
            break;
        case ChunkCell::Farmer:
            hazards_.Farmer(root_, CellFeet(column, row), def_.theme);
            break;
        case ChunkCell::Kid:
            hazards_.Kid(root_, CellFeet(column, row));
            break;
        case ChunkCell::Cat:
            hazards_.Cat(root_, CellFeet(column, row));
            break;
        case ChunkCell::Checkpoint:
            BuildCheckpoint(column, row, false);
            break;
        case ChunkCell::EndCheckpoint:
            BuildCheckpoint(column, row, true);
            break;
        case ChunkCell::GoodsSlot:
        case ChunkCell::CoinSlot:
        case ChunkCell::HeartSlot:
        case ChunkCell::BestCoinSlot:
        case ChunkCell::BestHeartSlot:
        case ChunkCell::Starter:
            slots_.Slot(root_, CellCentre(column, row), cell);
            break;
        case ChunkCell::Flower:
        case ChunkCell::Bush:
        case ChunkCell::Tree:
        case ChunkCell::Fence:
            BuildScenery(column, row, cell);
            break;
        case ChunkCell::PigBlock:
        case ChunkCell::GoatBlock:
            destructibles_.Block(root_, CellCentre(column, row), cell == ChunkCell::PigBlock,
                                 cell == ChunkCell::GoatBlock);
            break;
        case ChunkCell::Bale:
            scenery_.Bale(root_, CellCentre(column, row));
            break;
        default:
            // Everything else is built by its own part (ChunkPlan::HoldsObjects says which).
            break;
    }
}

// The object itself sits at the lifted point where the runner is put back, so the zone and the
// flag are both shifted down again to start at the ground.
void ChunkBuilder::BuildCheckpoint(int column, int row, bool isEnd) {
    const engine::Vec3 feet = CellFeet(column, row);
    engine::GameObject& object = scene_.CreateObject(isEnd ? "End Checkpoint" : "Checkpoint", &root_,
                                                     feet + engine::Vec3{0, kCheckpointLift, 0});
    object.layer = GameLayer(scene_, kCheckpointLayer);
    const float height = isEnd ? kEndZoneHeight : kCheckpointZoneHeight;
    auto& zone = object.AddComponent<engine::BoxCollider2D>(engine::Vec2{kCell, height});
    zone.SetTrigger(true);
    // Cancels the lift: for a plain checkpoint the offset is 0.40 - 0.18 = 0.22, which puts the
    // zone's centre 0.40 above the feet and its bottom edge level with them.
    zone.SetOffset({0.0f, height * 0.5f - kCheckpointLift});
    object.AddComponent<game::Checkpoint>().isEnd = isEnd;

    engine::GameObject& flag = scene_.CreateObject("Flag", &object, {0.0f, -kCheckpointLift, 0.0f});
    flag.layer = decorationLayer_;
    flag.AddComponent<engine::SpriteRenderer>(isEnd ? art_.endFlag : art_.checkpointFlag, kFlagOrder);
}

void ChunkBuilder::BuildScenery(int column, int row, ChunkCell cell) {
    struct Scenery {
        const char* name;
        const engine::SpritePtr& sprite;
        int order;
    };
    // Flower is the fallback, so a cell kind added to the scenery cases in BuildCell without a
    // branch here would appear as a flower.
    const Scenery look = cell == ChunkCell::Bush    ? Scenery{"Bush", art_.bush, kSceneryOrder}
                         : cell == ChunkCell::Tree  ? Scenery{"Tree", art_.tree, kTreeOrder}
                         : cell == ChunkCell::Fence ? Scenery{"Fence", art_.fence, kSceneryOrder}
                                                    : Scenery{"Flower", art_.flower, kSceneryOrder};
    engine::GameObject& object = scene_.CreateObject(look.name, &root_, CellFeet(column, row));
    object.layer = decorationLayer_;
    object.AddComponent<engine::SpriteRenderer>(look.sprite, look.order);
    // Flowers and bushes spring up as the runner brushes past.
    if (cell == ChunkCell::Flower || cell == ChunkCell::Bush) scenery_.Bounce(object, look.sprite->Size());
}

// Markers sit on the cell's top left corner, unlike other objects: column 10, row 1 gives 10 cells
// across and 1 cell up.
void ChunkBuilder::BuildEndMarkers(const std::vector<ChunkPlan::ObjectCell>& markers) {
    for (const ChunkPlan::ObjectCell& at : markers) {
        const engine::Vec3 topLeft{static_cast<float>(at.column) * kCell, static_cast<float>(at.row) * kCell, 0.0f};
        scene_.CreateObject("LevelEndPosition", &root_, topLeft);
    }
}

// A null continuation is allowed and is recorded as the chunk having none.
void ChunkBuilder::BuildMaps(const engine::Template* continuation) {
    auto& maps = root_.AddComponent<game::Maps>();
    maps.hasContinuation = continuation != nullptr;
    maps.continuationMap = continuation;
    maps.theme = def_.theme;
}

}  // namespace scene
