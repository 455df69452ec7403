/*
 * Holds a built-in set of animals and turns an animal into the values a runner is made from.
 * DefaultRunners sends each built-in animal through RunnerFromAnimal, the same conversion a roster
 * animal gets, so both receive their picture and goods sprites alike. Look and Animal fill in what
 * the built-in ones have in common, and DefaultAnimals then changes single colours where an animal
 * differs.
 */
#include "scene/runner/RunnerDef.h"

#include "scene/animals/AnimalDef.h"
#include "scene/art/AnimalSprites.h"

namespace scene {

namespace {

using Kind = game::Player::MyCharacter;
using engine::Color;

AnimalLook Look(BodyShape body, uint32_t bodyColor, uint32_t bellyColor, uint32_t accentColor, FaceKind face,
                EarKind ears, TailKind tail, EyeKind eyes, std::vector<Accessory> accessories) {
    AnimalLook look;
    look.body = body;
    // One colour covers body, head, limbs and pattern; an animal that needs another one overrides
    // the field after this call, as the sheep does for its head and limbs.
    look.bodyColor = look.headColor = look.limbColor = look.patternColor = Color::FromHex(bodyColor);
    look.bellyColor = Color::FromHex(bellyColor);
    look.accentColor = Color::FromHex(accentColor);
    look.accessoryColor = Color::FromHex(0xE53935);
    look.face = face;
    look.ears = ears;
    look.tail = tail;
    look.eyes = eyes;
    look.accessories = std::move(accessories);
    return look;
}

AnimalDef Animal(std::string name, Kind ability, float speed, float jump, GoodsShape goods, uint32_t goodsColor,
                 AnimalLook look) {
    AnimalDef def;
    // Assigned from right to left: the string is moved into displayName and then copied to name,
    // so both hold it.
    def.name = def.displayName = std::move(name);
    def.ability = ability;
    def.speed = speed;
    def.jump = jump;
    def.normalGoods = {"goods", goods, Color::FromHex(goodsColor)};
    def.goldGoods = {"gold goods", goods, Color::FromHex(0xF2C230)};
    def.look = std::move(look);
    // Other abilities keep the destroyer that AnimalDef starts with.
    if (ability == Kind::Pig) def.destroyer = DestroyerKind::Pig;
    return def;
}

// The six, dressed as the roster dresses them.
std::vector<AnimalDef> DefaultAnimals() {
    AnimalLook sheep = Look(BodyShape::Long, 0xF7F4EE, 0xF7F4EE, 0x8A7F88, FaceKind::Button, EarKind::Side,
                            TailKind::Short, EyeKind::Big, {});
    sheep.coat = Coat::Wool;
    // Only head and limbs turn dark; the pattern keeps the pale body colour that Look gave it.
    sheep.headColor = sheep.limbColor = Color::FromHex(0x3D3A40);
    AnimalLook kobi = Look(BodyShape::Long, 0xE0913A, 0xFFF5E8, 0x2B2B33, FaceKind::Muzzle, EarKind::Pointed,
                           TailKind::Short, EyeKind::Cute, {Accessory::Bandana});
    kobi.accessoryColor = Color::FromHex(0x2E7DD7);
    AnimalLook kora = Look(BodyShape::Long, 0x2F2B2E, 0xFFFFFF, 0x1A1A1A, FaceKind::Muzzle, EarKind::Floppy,
                           TailKind::Fluffy, EyeKind::Big, {Accessory::Bow});
    kora.accessoryColor = Color::FromHex(0xFF69B4);
    AnimalLook dino = Look(BodyShape::Dino, 0x4CAF50, 0xC5E1A5, 0x2E7D32, FaceKind::None, EarKind::None, TailKind::Long,
                           EyeKind::Big, {Accessory::Spikes});
    dino.patternColor = Color::FromHex(0xF9A825);
    // Speeds stay within 8 to 12 cells a second; a jump of about 3.1 rises three cells.
    return {
        Animal("Chicken", Kind::Chicken, 1.50f, 3.10f, GoodsShape::Egg, 0xFFF6E4,
               Look(BodyShape::Round, 0xFFFFFF, 0xF3EEE6, 0xF7B32B, FaceKind::Beak, EarKind::None, TailKind::Feather,
                    EyeKind::Dot, {Accessory::Comb, Accessory::Wattle, Accessory::Wing})),
        Animal("Pig", Kind::Pig, 1.40f, 3.05f, GoodsShape::Mushroom, 0x8D6E63,
               Look(BodyShape::Long, 0xF6A5B5, 0xFBC8D2, 0xE98CA0, FaceKind::Snout, EarKind::Pointed, TailKind::Curly,
                    EyeKind::Dot, {Accessory::Cheeks})),
        Animal("Kobi", Kind::Kobi, 1.70f, 3.15f, GoodsShape::Yarn, 0xC6E03A, kobi),
        Animal("Kora", Kind::Kora, 1.60f, 3.15f, GoodsShape::Stick, 0xA1887F, kora),
        Animal("Dino", Kind::Dino, 1.50f, 3.20f, GoodsShape::Egg, 0xB7E0A0, dino),
        Animal("Sheep", Kind::NoAbility, 1.45f, 3.10f, GoodsShape::Yarn, 0xF5F1E8, sheep),
    };
}

}  // namespace

std::vector<RunnerDef> DefaultRunners() {
    std::vector<RunnerDef> runners;
    // With a mass of 1 the jump impulse equals the take-off speed: the Chicken's 3.10 gives 3.10 /
    // 1 = 3.10 units per second, while a mass of 2 would halve it.
    for (const AnimalDef& animal : DefaultAnimals()) runners.push_back(RunnerFromAnimal(animal, 1.0f));
    return runners;
}

RunnerDef RunnerFromAnimal(const AnimalDef& animal, float mass) {
    RunnerDef def;
    def.name = animal.name;
    def.ability = animal.ability;
    def.destroyer = animal.destroyer;
    def.speed = animal.speed;
    def.jumpStrength = animal.jump;
    def.look = animal.look;
    def.picture = MakeAnimalSprite(animal);
    const std::array<engine::SpritePtr, 2> goods = MakeGoodsSprites(animal);
    // Copied in order, so plain at index 0 and gold at index 1 rest on the order MakeGoodsSprites
    // returns.
    def.goods.assign(goods.begin(), goods.end());
    def.label = animal.displayName;
    // An animalType of 3, for example, gives entry 1003.
    def.nameEntry = AnimalNameEntry(animal.animalType);
    def.mass = mass;
    return def;
}

}  // namespace scene
