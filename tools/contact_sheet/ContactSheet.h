#pragma once
// Lays animals out in a labelled grid: each cell shows the animal's sprite, its two goods and its
// name (or, for a look at runs, its five poses), on alternating backgrounds so edges and
// transparency show.

#include <vector>

#include "platform/core/DrawList.h"
#include "scene/animals/AnimalDef.h"

namespace tools {

/// A grid of animal cells in reference pixels (1280 x 720).
class ContactSheet {
public:
    /// A sheet of the given animals.
    explicit ContactSheet(std::vector<const scene::AnimalDef*> animals, bool poses = false)
        : animals_(std::move(animals)), poses_(poses) {}

    /// The draw commands of the whole sheet.
    engine::DrawList Draw() const;
    /// Columns of the grid: as many as keep cells roughly square on a 16:9 sheet.
    int Columns() const;

private:
    void DrawCell(engine::DrawList& list, const scene::AnimalDef& def, int index, engine::Rect cell) const;
    void DrawPoses(engine::DrawList& list, const scene::AnimalDef& def, engine::Rect cell, float side) const;

    std::vector<const scene::AnimalDef*> animals_;
    bool poses_ = false;
};

}  // namespace tools
