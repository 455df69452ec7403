#pragma once
// What a runner template is made from: the animal's name, ability kind, speed, jump strength, look
// recipe and goods sprites. A roster animal's runner comes from its content entry (RunnerFromAnimal).

#include <cstdint>
#include <string>
#include <vector>

#include "game/runner/Player.h"
#include "platform/core/Sprite.h"
#include "scene/animals/AnimalDef.h"
#include "scene/animals/AnimalLook.h"

namespace scene {

/// The values of one runner.
struct RunnerDef {
    /// The animal's name; also the name of every clone's root object.
    std::string name;
    /// Ability kind.
    game::Player::MyCharacter ability = game::Player::MyCharacter::NoAbility;
    /// The destroyer collider the runner carries, if any.
    DestroyerKind destroyer = DestroyerKind::None;
    /// Run speed in world units per second.
    float speed = 1.5f;
    /// Vertical impulse of a jump (the body weighs 1, so also the take-off speed in units per second).
    float jumpStrength = 3.1f;
    /// The animal's look recipe: its roster picture, and every pose of its runner.
    AnimalLook look;
    /// Goods sprites: index 0 plain, index 1 gold.
    std::vector<engine::SpritePtr> goods;
    /// The animal's roster picture, which is also its runner's standing pose.
    engine::SpritePtr picture;
    /// The words of the runner's name label (the name when empty).
    std::string label;
    /// The "String Table" entry that shows the name in the player's language (0: the label as is).
    int64_t nameEntry = 0;
    /// Mass of the runner's body in kg; jumpStrength is an impulse for this mass.
    float mass = 1.0f;
};

/// The runner of a roster animal: its ability, speed, jump, look, goods and name, on a body of the
/// given mass.
RunnerDef RunnerFromAnimal(const AnimalDef& animal, float mass);

/// The "String Table" entry of an animal's name: 1000 plus its `Animal` value, in every locale.
inline constexpr int64_t AnimalNameEntry(int animalType) { return 1000 + animalType; }

/// One runner of each ability kind (Chicken, Pig, Kobi, Kora, Dino and the ability-less Sheep),
/// for a game whose roster did not load and for tests that need no content.
std::vector<RunnerDef> DefaultRunners();

}  // namespace scene
