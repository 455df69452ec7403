#include "scene/runner/RunnerDef.h"

#include "scene/animals/AnimalDef.h"
#include "scene/art/AnimalSprites.h"
#include "scene/runner/AnimalArt.h"

namespace scene {

namespace {

using Kind = game::Player::MyCharacter;
using engine::Color;

RunnerDef Runner(std::string name, Kind ability, float speed, float jump, RunnerLook look) {
    RunnerDef def;
    def.name = std::move(name);
    def.ability = ability;
    def.speed = speed;
    def.jumpStrength = jump;
    def.look = look;
    def.goods = AnimalArt::GoodsSprites(look.shape);
    if (ability == Kind::Pig) def.destroyer = DestroyerKind::Pig;
    return def;
}

RunnerLook Look(AnimalShape shape, uint32_t body, uint32_t belly, uint32_t accent, uint32_t feature) {
    return {shape, Color::FromHex(body), Color::FromHex(belly), Color::FromHex(accent), Color::FromHex(feature)};
}

}  // namespace

std::vector<RunnerDef> DefaultRunners() {
    // Speeds stay within 8 to 12 cells a second; a jump of about 3.1 rises three cells.
    return {
        Runner("Chicken", Kind::Chicken, 1.50f, 3.10f, Look(AnimalShape::Bird, 0xFFFDF5, 0xECE4D4, 0xE0413A, 0xF2A93B)),
        Runner("Pig", Kind::Pig, 1.40f, 3.05f, Look(AnimalShape::Pig, 0xF7B6C2, 0xFBD3DA, 0xE48A9C, 0xF58FA3)),
        Runner("Kobi", Kind::Kobi, 1.70f, 3.15f, Look(AnimalShape::Dog, 0xC98B4F, 0xF1D8B8, 0x7A4B2A, 0x3B2A20)),
        Runner("Kora", Kind::Kora, 1.60f, 3.15f, Look(AnimalShape::Dog, 0x3B3B40, 0xE9E4DC, 0x222226, 0x1A1A1A)),
        Runner("Dino", Kind::Dino, 1.50f, 3.20f, Look(AnimalShape::Dino, 0x6CBF5A, 0xCDE9A5, 0xE8734A, 0x4E8F3F)),
        Runner("Sheep", Kind::NoAbility, 1.45f, 3.10f,
               Look(AnimalShape::Sheep, 0xF7F5F0, 0xFFFFFF, 0x444448, 0x4A4A50)),
    };
}

RunnerDef RunnerFromAnimal(const AnimalDef& animal, float mass) {
    RunnerDef def;
    def.name = animal.name;
    def.ability = animal.ability;
    def.destroyer = animal.destroyer;
    def.speed = animal.speed;
    def.jumpStrength = animal.jump;
    def.picture = MakeAnimalSprite(animal);
    const std::array<engine::SpritePtr, 2> goods = MakeGoodsSprites(animal);
    def.goods.assign(goods.begin(), goods.end());
    def.label = animal.displayName;
    def.nameEntry = AnimalNameEntry(animal.animalType);
    def.mass = mass;
    return def;
}

}  // namespace scene
