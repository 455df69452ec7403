#pragma once
// What a runner template is made from: the animal's name, ability kind, speed, jump strength, look
// and goods sprites.

#include <string>
#include <vector>

#include "game/runner/Player.h"
#include "platform/core/Sprite.h"
#include "scene/runner/RunnerLook.h"

namespace scene {

/// The values of one runner.
struct RunnerDef {
    /// The animal's name; also the name of every clone's root object.
    std::string name;
    /// Ability kind.
    game::Player::MyCharacter ability = game::Player::MyCharacter::NoAbility;
    /// Run speed in world units per second.
    float speed = 1.5f;
    /// Vertical impulse of a jump (the body weighs 1, so also the take-off speed in units per second).
    float jumpStrength = 3.1f;
    /// Body family and colours.
    RunnerLook look;
    /// Goods sprites: index 0 plain, index 1 gold.
    std::vector<engine::SpritePtr> goods;
};

/// One runner of each ability kind (Chicken, Pig, Kobi, Kora, Dino and the ability-less Sheep).
std::vector<RunnerDef> DefaultRunners();

}  // namespace scene
