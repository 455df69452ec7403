#pragma once
// One roster entry as content describes it: which animal, its book group and price, how its runner
// moves, what goods it leaves and how it looks.

#include <string>

#include "game/runner/Player.h"
#include "scene/animals/AnimalLook.h"
#include "scene/animals/GoodsDef.h"

namespace scene {

/// The destroyer collider a runner carries: the tag blocks test to know who may break them.
enum class DestroyerKind {
    None,  ///< No destroyer.
    Pig,   ///< "Destructable/Pig", under the feet, on while smashing.
    Goat,  ///< "Destructable/Goat", on the horns, always on.
};

/// An animal of the roster.
struct AnimalDef {
    /// The entry's object name, which orders runner cycling and the book (the animal value name).
    std::string name;
    /// The name shown to players ("Bear Grizzly").
    std::string displayName;
    /// The animal value, 1 to 86 (the position in kAnimalNames plus one).
    int animalType = 0;
    /// The book group, 0 to 9 (kAnimalGroupNames).
    int animalGroup = 0;
    /// Price in coins of a coin unlock.
    int unlockCost = 0;
    /// The runner's ability kind.
    game::Player::MyCharacter ability = game::Player::MyCharacter::NoAbility;
    /// Which destroyer collider the runner carries ("Destructable/Pig" under the feet for a smash,
    /// "Destructable/Goat" on the horns), if any.
    DestroyerKind destroyer = DestroyerKind::None;
    /// Run speed, units per second.
    float speed = 1.5f;
    /// Vertical jump impulse (N s) for a runner body of the catalogue's runner mass.
    float jump = 3.07f;
    /// Goods picked up in runs (collectible index 0).
    GoodsDef normalGoods;
    /// Gold goods (collectible index 1).
    GoodsDef goldGoods;
    /// How it is painted.
    AnimalLook look;
    /// The content line the entry starts on, for later checks that point at it.
    int line = 0;
};

}  // namespace scene
