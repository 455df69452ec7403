/*
 * Makes the game manager's developer methods callable by a string name through the scene's
 * operation registry. Each call looks up the manager at that moment, so registering does not need
 * one to exist yet.
 */
#include "game/run/DeveloperOperations.h"

#include <functional>
#include <string>

#include "game/run/GameManager.h"
#include "platform/scene/Scene.h"

namespace game {

void RegisterDeveloperOperations(engine::Scene& scene) {
    engine::OperationRegistry& ops = scene.operations();
    // The prefix is added here, so "_DevGodmode" is registered as "GameManager._DevGodmode". The
    // inner lambda copies op, which ends with this call, but holds scene by reference, so the
    // scene must outlive the registered operations.
    auto on = [&scene, &ops](const std::string& name, std::function<void(GameManager&, const std::string&)> op) {
        ops.Register("GameManager." + name, [&scene, op](const std::string& argument) {
            // With no manager the operation does nothing.
            if (GameManager* gm = GameManager::MyInstance(scene)) op(*gm, argument);
        });
    };
    on("_DevClaimCurrency", [](GameManager& gm, const std::string& currency) { gm._DevClaimCurrency(currency); });
    on("_DevChangeNumberCurrency",
       [](GameManager& gm, const std::string& currencyOperator) { gm._DevChangeNumberCurrency(currencyOperator); });
    on("_DevUnlockAllAnimals", [](GameManager& gm, const std::string&) { gm._DevUnlockAllAnimals(); });
    on("_DevGodmode", [](GameManager& gm, const std::string&) { gm._DevGodmode(); });
    on("_DevAdsNone", [](GameManager& gm, const std::string&) { gm._DevAdsNone(); });
    on("_DevAdsResetCounters", [](GameManager& gm, const std::string&) { gm._DevAdsResetCounters(); });
    on("_DevEnableLevelSelector", [](GameManager& gm, const std::string&) { gm._DevEnableLevelSelector(); });
    on("DeveloperMode", [](GameManager& gm, const std::string&) { gm.DeveloperMode(); });
    on("_Cheat", [](GameManager& gm, const std::string&) { gm._Cheat(); });
}

}  // namespace game
