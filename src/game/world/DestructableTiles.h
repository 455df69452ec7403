#pragma once
// A breakable tile map of a chunk. Where a smashing pig runner comes down on a pig floor, the cells
// it strikes are cleared for good and the runner earns coins; other materials and other runners
// leave it whole.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Tilemap;
struct Collision2D;
}  // namespace engine

namespace game {

class Player;

/// Clears the cells a smashing pig strikes and pays for each contact.
class DestructableTiles : public engine::Component {
public:
    /// Which kind of runner may break the map.
    enum class Destroyer : int {
        Goat = 0,  ///< A goat.
        Pig = 1,   ///< A pig.
    };

    /// What the tiles are made of; only a pig floor ever breaks.
    enum class BlockType : int {
        Wood = 0,          ///< Unbreakable.
        SolidWood = 1,     ///< Unbreakable.
        Glass = 2,         ///< Unbreakable.
        Hay = 3,           ///< Unbreakable.
        CrackedStone = 4,  ///< Unbreakable.
        Gem = 5,           ///< Unbreakable.
        GoatBlock = 6,     ///< Unbreakable.
        PigFloor = 7,      ///< Broken by a smashing pig runner when animalDestroyer is Pig.
    };

    /// Coins a breaking contact pays.
    static constexpr int kCoinsPerBreak = 100;

    /// The tile map on the same object, found before the first frame.
    engine::Ref<engine::Tilemap> tilemap;
    /// The runner that touched the map last.
    engine::Ref<Player> player;
    /// Which kind of runner may break the map.
    Destroyer animalDestroyer = Destroyer::Pig;
    /// What the tiles are made of.
    BlockType blockType = BlockType::PigFloor;

    /// tilemap = the tile map of this object.
    void Start() override;
    /// Judges every contact that begins: a smashing pig on a pig floor breaks it.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    /// Clears the cell under each contact point and pays gained coins once for the contact.
    void BreakTile(const engine::Collision2D& feedCollision, int gained);
};

}  // namespace game
