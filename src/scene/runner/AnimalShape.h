#pragma once
// The body families a runner can be drawn as.

namespace scene {

/// A runner's body family: bird (the chicken), pig, dog, dinosaur or sheep.
enum class AnimalShape { Bird, Pig, Dog, Dino, Sheep };

}  // namespace scene
