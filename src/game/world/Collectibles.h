#pragma once
// A collectible slot on a chunk: decides which of its pickups to show (animal goods, a coin, a
// diamond, a heart or a golden heart) when its chunk is cloned and whenever the runner changes.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class Player;
class RunState;
class CollectibleManager;

/// One slot and its five pickup objects.
class Collectibles : public engine::Component {
public:
    /// The runner the slot was last dressed for.
    engine::Ref<Player> activePlayer;
    /// The slot's placeholder sprite, hidden at run time.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Shows coin, diamond or hearts instead of animal goods.
    bool special = false;
    /// A special slot always shows its best object instead of drawing.
    bool best = false;
    /// This is the starter collectible on the start chunk.
    bool starter = false;
    /// A special slot of the coin family (coin or diamond).
    bool isCoin = false;
    /// A special slot of the heart family (coin or diamond while hearts are full).
    bool isHeart = false;
    /// Heart pickup.
    engine::Ref<engine::GameObject> heartGO;
    /// Golden heart pickup.
    engine::Ref<engine::GameObject> goldenHeartGO;
    /// Coin pickup.
    engine::Ref<engine::GameObject> coinGO;
    /// Diamond pickup.
    engine::Ref<engine::GameObject> diamondGO;
    /// Animal goods pickup.
    engine::Ref<engine::GameObject> collectibleTemplate;

    /// Hides the placeholder and dresses the slot.
    void Start() override;
    /// Re-dresses the slot when the runner changed.
    void Update() override;

    /// Dresses the slot again when the hub's runner is no longer activePlayer.
    void UpdatedPlayer();
    /// Dresses the slot: hides its pickups and shows the one drawn.
    void UpdateGOs();
    /// Hides the pickups (the starter keeps its coin and diamond).
    void DeactivateAllGOs();
    /// Shows the animal goods with the runner's sprite, golden when gold is "GOLD".
    void ActivateCollectible(const std::string& gold);
    /// Draws the starter collectible's object without hiding the previous one.
    void UpdateStarter();
    /// Activates the given object.
    void ActivateGO(engine::Ref<engine::GameObject> GO);

private:
    /// The hub's references: the runner and the collectible chances.
    RunState& Run();
    // The run's state, found once: every collectible asks it every frame whether the runner changed.
    engine::Ref<RunState> run_;
    /// The collectible prices and chances.
    const CollectibleManager& Chances();
    /// The heart family's pick: a heart or golden heart while hearts are missing, else a coin or diamond.
    engine::GameObject* DrawHeartFamily();
    /// The coin family's pick: a diamond by diamondChance, else a coin.
    engine::GameObject* DrawCoinFamily();
    /// Hearts are at their limit, so a heart would pay coins instead.
    bool HeartsFull();
};

}  // namespace game
