/*
 * Holds one table that ties each grid character to its cell and a short meaning, and answers
 * lookups in both directions by scanning it from the top. The legend text for error messages comes
 * from the same table, so a new entry reaches parsing and messages together.
 */
#include "scene/world/ChunkLegend.h"

#include <array>

namespace scene {
namespace {

struct LegendEntry {
    char symbol;
    ChunkCell cell;
    const char* meaning;
};

// Symbols are case-sensitive: 'g' is a goods slot and 'G' a goat block. Each symbol and each cell
// must appear once, because both lookups stop at the first match and a repeated one would hide the
// later entry.
constexpr std::array kLegend{
    LegendEntry{'.', ChunkCell::Air, "air"},
    LegendEntry{'#', ChunkCell::Ground, "ground"},
    LegendEntry{'=', ChunkCell::PigFloor, "pig floor"},
    LegendEntry{'X', ChunkCell::PigBlock, "pig block"},
    LegendEntry{'G', ChunkCell::GoatBlock, "goat block"},
    LegendEntry{'T', ChunkCell::Trap, "trap"},
    LegendEntry{'D', ChunkCell::Dog, "dog"},
    LegendEntry{'F', ChunkCell::Farmer, "farmer"},
    LegendEntry{'K', ChunkCell::Kid, "kid"},
    LegendEntry{'C', ChunkCell::Cat, "cat"},
    LegendEntry{'_', ChunkCell::Hole, "hole"},
    LegendEntry{'~', ChunkCell::WaterHole, "water hole"},
    LegendEntry{'P', ChunkCell::Checkpoint, "checkpoint"},
    LegendEntry{'E', ChunkCell::EndCheckpoint, "end checkpoint"},
    LegendEntry{'g', ChunkCell::GoodsSlot, "goods slot"},
    LegendEntry{'o', ChunkCell::CoinSlot, "coin slot"},
    LegendEntry{'h', ChunkCell::HeartSlot, "heart slot"},
    LegendEntry{'$', ChunkCell::BestCoinSlot, "best coin slot"},
    LegendEntry{'+', ChunkCell::BestHeartSlot, "best heart slot"},
    LegendEntry{'S', ChunkCell::Starter, "starter collectible"},
    LegendEntry{'*', ChunkCell::Flower, "flower"},
    LegendEntry{'b', ChunkCell::Bush, "bush"},
    LegendEntry{'Y', ChunkCell::Tree, "tree"},
    LegendEntry{'|', ChunkCell::Fence, "fence"},
    LegendEntry{'>', ChunkCell::EndMarker, "end marker"},
    LegendEntry{'W', ChunkCell::Wall, "wall in front"},
    LegendEntry{'[', ChunkCell::WallEntry, "walls hide"},
    LegendEntry{']', ChunkCell::WallExit, "walls show"},
    LegendEntry{'B', ChunkCell::Bale, "hay bale"},
};

}  // namespace

std::optional<ChunkCell> ChunkLegend::Lookup(char symbol) {
    for (const LegendEntry& entry : kLegend)
        if (entry.symbol == symbol) return entry.cell;
    return std::nullopt;
}

char ChunkLegend::Symbol(ChunkCell cell) {
    for (const LegendEntry& entry : kLegend)
        if (entry.cell == cell) return entry.symbol;
    // Reached only for a cell that has no table entry; '?' is no legend symbol, so it would not
    // parse back.
    return '?';
}

std::string ChunkLegend::Describe() {
    std::string text;
    for (const LegendEntry& entry : kLegend) {
        // The text is empty only before the first entry, so separators fall between entries.
        if (!text.empty()) text += ", ";
        text += '\'';
        text += entry.symbol;
        text += "' ";
        text += entry.meaning;
    }
    return text;
}

}  // namespace scene
