#pragma once
// Registers the named operations of the shop and the ads for buttons, scripts and animation events.

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// Registers the ShopManager, ShopItem, AdManager, InterstitialAdsReward and RewardedAdsButton operations.
void RegisterEconomyOperations(engine::Scene& scene);

}  // namespace game
