#pragma once
// How a runner looks: a body family and its colours. The painters in AnimalArt turn it into pixels.

#include "platform/core/Math.h"
#include "scene/runner/AnimalShape.h"

namespace scene {

/// Colours and body family of one runner.
struct RunnerLook {
    /// Body family.
    AnimalShape shape = AnimalShape::Bird;
    /// Main body colour.
    engine::Color body = engine::Color::FromHex(0xFFFFFF);
    /// Belly, muzzle or wool highlight.
    engine::Color belly = engine::Color::FromHex(0xEEEEEE);
    /// Comb, ears, spikes or spots.
    engine::Color accent = engine::Color::FromHex(0xD33B3B);
    /// Beak, snout, nose or legs.
    engine::Color feature = engine::Color::FromHex(0xF2A93B);
};

}  // namespace scene
