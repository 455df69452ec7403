#pragma once
// Marks that tell the course's things apart by shape and a dark outline as well as colour: a red
// triangle over every hazard, a round outlined disc behind every pickup, a striped post with a square
// white pennant at each lip of a hole, a golden banner at the best distance.

#include "platform/core/Image.h"

namespace scene {

/// A red triangle pointing down, edged white and then dark, with a white "!" in it.
void PaintDangerMark(engine::Image& img);
/// A pale round disc with a dark outline.
void PaintPickupRing(engine::Image& img);
/// A dark-edged post in yellow and black stripes with a square white pennant whose dark arrow points
/// at the gap, standing at the lip of a hole.
void PaintHoleEdge(engine::Image& img);
/// A tall white pole with a golden banner and a white star: where the best run ended.
void PaintBestFlag(engine::Image& img);

}  // namespace scene
