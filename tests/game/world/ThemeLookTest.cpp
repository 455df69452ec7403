// A chunk's theme carries its look in its ground, walls and backdrop pieces, and the course's
// things are told apart by shape: a mark over every hazard, a ring behind every pickup, a post at
// each lip of a hole.

#include <gtest/gtest.h>

#include <set>

#include "WorldFixture.h"
#include "game/runner/Obstacles.h"
#include "game/world/CollectedItems.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/world/DrawOrder.h"
#include "scene/world/WorldArt.h"

namespace world_test {
namespace {

using game::ThemeTall;

// Collects the sprite pointers of all themes in sets: a tile shared by two themes would be stored
// once and leave the set smaller than the number of themes.
TEST(ThemeLook, EveryThemeHasGroundAndBackdropOfItsOwn) {
    const auto art = scene::WorldArt::Create();
    std::set<const engine::Sprite*> surfaces, fills, pieces;
    for (int theme = 0; theme < static_cast<int>(scene::kThemeCount); ++theme) {
        const scene::ThemeLook& look = art->ThemeOf(static_cast<ThemeTall>(theme));
        SCOPED_TRACE(theme);
        // Checked before the inserts, since a null pointer would otherwise count as one more
        // distinct sprite.
        ASSERT_TRUE(look.surface && look.fill && look.wall);
        ASSERT_FALSE(look.backdrop.empty());
        surfaces.insert(look.surface.get());
        fills.insert(look.fill.get());
        for (const auto& piece : look.backdrop) pieces.insert(piece.get());
    }
    EXPECT_EQ(surfaces.size(), scene::kThemeCount);
    EXPECT_EQ(fills.size(), scene::kThemeCount);
    // Only a lower bound on the total, as a theme may have several pieces. A piece used by two
    // themes could still slip through here.
    EXPECT_GE(pieces.size(), scene::kThemeCount);
    EXPECT_EQ(art->ThemeOf(ThemeTall::Farmer).surface, art->grassTile);
}

// Renderers under a chunk that show one of the given pieces (by name: the templates paint their own).
std::vector<const engine::SpriteRenderer*> PiecesIn(const engine::GameObject& chunk,
                                                    const std::vector<engine::SpritePtr>& pieces) {
    // A renderer is added once for every piece whose name matches, so two pieces of the same name
    // would list it twice.
    std::vector<const engine::SpriteRenderer*> found;
    for (const auto* renderer : chunk.GetComponentsInChildren<engine::SpriteRenderer>())
        for (const auto& piece : pieces)
            if (renderer->sprite && renderer->sprite->Name() == piece->Name()) found.push_back(renderer);
    return found;
}

TEST(ThemeLook, AChunkStandsItsThemesPiecesBehindTheCourseWithinItsLength) {
    const auto art = scene::WorldArt::Create();
    WorldFixture f;
    for (const char* name : {"saloon", "lab", "mine", "castle-red", "agency", "meadow"}) {
        SCOPED_TRACE(name);
        const scene::ChunkDef* def = RealLibrary().Find(name);
        ASSERT_NE(def, nullptr);
        // Placed at the origin, so that world x is also the distance from the chunk's start. The
        // chunks overlap in the scene, but each search stays under its own chunk.
        engine::GameObject& chunk = f.scene.Instantiate(*RealChunk(name), {0.0f, 0.0f, 0.0f});
        const auto found = PiecesIn(chunk, art->ThemeOf(def->theme).backdrop);
        EXPECT_GE(found.size(), 2u);
        // The width is counted in cells, so it is scaled to world units before it is compared with
        // positions.
        const float length = static_cast<float>(def->Width()) * scene::ChunkDef::kCellSize;
        for (const auto* renderer : found) {
            // A lower sorting order draws earlier, which puts the pieces behind the trees; without
            // a collider they cannot touch the runner.
            EXPECT_LT(renderer->sortingOrder, scene::kTreeOrder);
            EXPECT_EQ(renderer->gameObject().GetComponent<engine::Collider2D>(), nullptr);
            const float x = renderer->gameObject().Position().x;
            // The edges are reckoned as centre plus and minus half the width: a piece 2 units wide
            // at x = 1 spans 0 to 2 and just fits.
            EXPECT_GE(x - renderer->sprite->Size().x * 0.5f, 0.0f);
            EXPECT_LE(x + renderer->sprite->Size().x * 0.5f, length);
        }
        // Another theme's pieces stay out.
        const ThemeTall other = def->theme == ThemeTall::Western ? ThemeTall::Hazmat : ThemeTall::Western;
        // The other theme is Western, or Hazmat when the chunk is Western itself, so a chunk is
        // never compared with its own theme.
        EXPECT_TRUE(PiecesIn(chunk, art->ThemeOf(other).backdrop).empty());
    }
}

TEST(ThemeLook, HazardsPickupsAndHolesCarryTheirShapes) {
    WorldFixture f;
    int hazards = 0, pickups = 0, holes = 0;
    for (const char* name : {"meadow", "pond", "castle-red", "lab"}) {
        SCOPED_TRACE(name);
        engine::GameObject& chunk = f.scene.Instantiate(*RealChunk(name), {0.0f, 0.0f, 0.0f});
        int chunkHoles = 0;
        for (const auto* hazard : chunk.GetComponentsInChildren<game::Obstacles>(true)) {
            if (hazard->hole) {
                // Holes are counted apart and skip the mark check, because their sign is the pair
                // of posts standing on the chunk.
                ++chunkHoles;
                continue;
            }
            ++hazards;
            EXPECT_NE(hazard->gameObject().FindChild("Danger Mark"), nullptr) << hazard->gameObject().name;
        }
        for (const auto* item : chunk.GetComponentsInChildren<game::CollectedItems>(true)) {
            ++pickups;
            EXPECT_NE(item->gameObject().FindChild("Ring"), nullptr) << item->gameObject().name;
        }
        // A striped post at both lips of every hole.
        int posts = 0;
        // Posts are looked for among the chunk's direct children only.
        for (const engine::GameObject* child : chunk.Children())
            if (child->name == "Hole Edge" || child->name == "Hole Edge Far") ++posts;
        // Compared chunk by chunk, so a missing post in one cannot be made up by a spare one in
        // another: three holes need exactly six.
        EXPECT_EQ(posts, 2 * chunkHoles);
        holes += chunkHoles;
    }
    // Without these totals the test would pass on chunks that hold no hazards, pickups or holes at
    // all.
    EXPECT_GT(hazards, 5);
    EXPECT_GT(pickups, 30);
    EXPECT_GT(holes, 3);
}

}  // namespace
}  // namespace world_test
