#pragma once
// One roster entry: an animal with its runner template, price, unlock state and run statistics.
// Only what a run needs is declared so far.

#include "platform/scene/Component.h"

namespace game {

/// A roster entry of one animal.
class AnimalPicture : public engine::Component {
public:
    /// Runs started with this animal.
    int totalRuns = 0;
};

}  // namespace game
