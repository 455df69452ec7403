/*
 * Turns a list of animals into draw commands for one labelled grid. Draw takes the column count
 * from Columns, works out rows and cell size from it, and hands each animal to DrawCell, which
 * paints the background and label and either the picture with goods or, through DrawPoses, a row
 * of poses. DrawCell calls Columns again for its checkerboard, so both must see the same list and
 * mode.
 */
#include "ContactSheet.h"

#include <cmath>

#include "scene/art/AnimalSprites.h"
#include "scene/art/RunSprites.h"

namespace tools {

using engine::Color;
using engine::Rect;

int ContactSheet::Columns() const {
    const double n = static_cast<double>(std::max<std::size_t>(1, animals_.size()));
    // A row of five poses needs a cell about four times as wide as it is tall.
    const double wide = poses_ ? 4.0 : 1.0;
    // With c columns of cells `wide` times as wide as tall, a 16:9 sheet holds about c * c * wide
    // * 9 / 16 cells; this solves that for c and rounds up. 86 animals give 12.4, so 13 columns,
    // or 7 with poses.
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(n * 16.0 / 9.0 / wide))));
}

engine::DrawList ContactSheet::Draw() const {
    engine::DrawList list;
    list.FillRect({0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, Color::FromHex(0xB8C4CE));
    const int columns = Columns();
    // Division rounded up, so a part-filled last row counts: 86 animals in 13 columns take 7 rows.
    // An empty list gives 0 rows, hence the max below before dividing.
    const int rows =
        static_cast<int>((animals_.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
    const float w = engine::kReferenceWidth / static_cast<float>(columns);
    const float h = engine::kReferenceHeight / static_cast<float>(std::max(1, rows));
    for (std::size_t i = 0; i < animals_.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        DrawCell(list, *animals_[i], static_cast<int>(i),
                 {w * static_cast<float>(col), h * static_cast<float>(row), w, h});
    }
    return list;
}

void ContactSheet::DrawCell(engine::DrawList& list, const scene::AnimalDef& def, int index, Rect cell) const {
    // Row plus column, not the bare index, which would give vertical stripes whenever the column
    // count is even.
    const bool dark = ((index / Columns()) + index % Columns()) % 2 == 0;
    list.FillRect({cell.x + 1, cell.y + 1, cell.w - 2, cell.h - 2}, Color::FromHex(dark ? 0xDCE6EE : 0xF2F6F9));
    const float label = std::max(11.0f, cell.h * 0.15f);
    const float side = std::min(cell.w * 0.72f, cell.h - label - 4);
    if (poses_) {
        DrawPoses(list, def, cell, std::min(cell.w / 5.0f - 2.0f, cell.h - label - 4));
    } else {
        list.DrawSprite(scene::MakeAnimalSprite(def), {cell.x + 3, cell.y + 2, side, side});
        const auto goods = scene::MakeGoodsSprites(def);
        // The goods take the width the picture leaves, less 6 for the margins and the gap, and are
        // at most 45% of its side.
        const float g = std::min(cell.w - side - 6, side * 0.45f);
        list.DrawSprite(goods[0], {cell.x + cell.w - g - 2, cell.y + 4, g, g});
        list.DrawSprite(goods[1], {cell.x + cell.w - g - 2, cell.y + 8 + g, g, g});
    }
    list.DrawText(std::to_string(def.animalType) + " " + def.displayName,
                  {cell.x + 2, cell.y + cell.h - label - 2, cell.w - 4, label}, label * 0.8f, Color::FromHex(0x1D2430));
}

void ContactSheet::DrawPoses(engine::DrawList& list, const scene::AnimalDef& def, Rect cell, float side) const {
    const scene::Pose poses[] = {scene::Pose::Stand, scene::Pose::RunA, scene::Pose::RunB, scene::Pose::Air,
                                 scene::Pose::Dead};
    float x = cell.x + 3;
    for (scene::Pose pose : poses) {
        list.DrawSprite(scene::MakePoseSprite(def.name, def.look, pose), {x, cell.y + 2, side, side});
        x += side + 2;
    }
}

}  // namespace tools
