/*
 * Wraps the painters in callbacks held by shared sprites, so making a sprite stores only a name, a
 * world size and what the callback captured.
 */
#include "scene/art/AnimalSprites.h"

#include "scene/art/AnimalPainter.h"
#include "scene/art/GoodsPainter.h"

namespace scene {

engine::SpritePtr MakeAnimalSprite(const AnimalDef& def) {
    // The lambda holds its own copy of look, not a reference to def.
    return std::make_shared<const engine::Sprite>("animal " + def.name, kAnimalSpriteSize,
                                                  [look = def.look] { return AnimalPainter::Paint(look); });
}

engine::SpritePtr MakeGoodsSprite(const GoodsDef& goods, bool gold) {
    return std::make_shared<const engine::Sprite>("goods " + goods.name, kGoodsSpriteSize,
                                                  [goods, gold] { return GoodsPainter::Paint(goods, gold); });
}

std::array<engine::SpritePtr, 2> MakeGoodsSprites(const AnimalDef& def) {
    return {MakeGoodsSprite(def.normalGoods, false), MakeGoodsSprite(def.goldGoods, true)};
}

}  // namespace scene
