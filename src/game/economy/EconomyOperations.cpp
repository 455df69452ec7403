#include "game/economy/EconomyOperations.h"

#include "game/economy/AdManager.h"
#include "game/economy/InterstitialAdsReward.h"
#include "game/economy/ResourceChange.h"
#include "game/economy/RewardedAdsButton.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/StoredProgress.h"
#include "platform/scene/Scene.h"

namespace game {

void RegisterEconomyOperations(engine::Scene& scene) {
    ShopManager::RegisterOperations(scene);
    ShopItem::RegisterOperations(scene);
    AdManager::RegisterOperations(scene);
    InterstitialAdsReward::RegisterOperations(scene);
    RewardedAdsButton::RegisterOperations(scene);
    // The developer switch of interstitial ads ("true" or "false"), for testers and scripts.
    scene.operations().Register("GameManager._PlayInterstitialAds", [&scene](const std::string& onOff) {
        if (onOff != "true" && onOff != "false") return;
        if (StoredProgress* stored = scene.Single<StoredProgress>()) stored->_playInsterstitialAds = onOff == "true";
    });
    // The resource ledger for testers, scripts and buttons: "ADD COIN 300", "SUB DIAMOND 5", "ADD HEART 1".
    // A script's call is checked before the run starts; a button's text that is wrong changes nothing.
    scene.operations().Register(ResourceChange::kOperation, [&scene](const std::string& argument) {
        std::string error;
        const std::optional<ResourceChange> change = ResourceChange::Parse(argument, error);
        if (!change) {
            scene.log().Write("UI: " + error);
            return;
        }
        if (ResourceLedger* ledger = scene.Single<ResourceLedger>())
            ledger->ModifyResource(change->math, change->resource, change->amount);
    });
}

}  // namespace game
