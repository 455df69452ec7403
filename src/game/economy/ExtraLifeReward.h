#pragma once
// The extra-life reward of a rewarded ad: the continue countdown from the last checkpoint, one more
// heart, and the game-over panel closed with its animation. The rewarded-ad adapter grants it when
// an extra-life ad has been watched; until the adapter exists the continue control grants it
// directly through the operation "ExtraLifeReward.Grant".

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// Grants the extra life a rewarded ad pays for.
class ExtraLifeReward {
public:
    /// Starts the hub's Replay, adds a heart, closes the game-over panel and fades the silhouette.
    static void Grant(engine::Scene& scene);
    /// Grants the extra life when it is the pending rewarded choice (AdManager.extraLife), then clears
    /// the choice; with no choice pending it only logs.
    static void GrantPending(engine::Scene& scene);
    /// Registers "ExtraLifeReward.Grant" (GrantPending) in the scene's operations.
    static void RegisterOperation(engine::Scene& scene);
};

}  // namespace game
