/*
 * Gathers the economy's named operations in one registration call. The shop and ad classes
 * register their own; two hub operations, the interstitial switch and the resource ledger, are
 * defined here, where their text arguments are checked before anything changes.
 */
#include "game/economy/EconomyOperations.h"

#include <sstream>

#include "game/economy/AdManager.h"
#include "game/economy/InterstitialAdsReward.h"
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
        // Only the exact words count; anything else leaves the switch as it is.
        if (onOff != "true" && onOff != "false") return;
        if (StoredProgress* stored = scene.Single<StoredProgress>()) stored->_playInsterstitialAds = onOff == "true";
    });
    // The resource ledger for testers and scripts: "ADD COIN 300", "SUB DIAMOND 5", "ADD HEART 1".
    scene.operations().Register("GameManager.ModifyResource", [&scene](const std::string& argument) {
        std::istringstream words(argument);
        std::string math, resource;
        int amount = 0;
        // The words are read in order and a failed read ends the test. "ADD COIN" fails for lack
        // of an amount and "SUB COIN -5" for a negative one, so the sign comes only from ADD or
        // SUB. Words after the amount are ignored, and the resource name is passed on unchecked.
        if (!(words >> math >> resource >> amount) || (math != "ADD" && math != "SUB") || amount < 0) {
            scene.log().Write("UI: GameManager.ModifyResource needs ADD or SUB, a resource and an amount, got '" +
                              argument + "'");
            return;
        }
        if (ResourceLedger* ledger = scene.Single<ResourceLedger>()) ledger->ModifyResource(math, resource, amount);
    });
}

}  // namespace game
