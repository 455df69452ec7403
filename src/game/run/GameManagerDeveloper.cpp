// The hidden developer panel: the four-step sequence that opens it (any step out of order starts it
// over), its cheats for testing and their named operations.

#include <functional>
#include <string>
#include <utility>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/AdManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/DeveloperOperations.h"
#include "game/run/GameManager.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIText.h"

namespace game {

namespace {

// Moves the counter from the step before to this one, or back to 0.
void Step(int& counter, int step) { counter = counter == step - 1 ? step : 0; }

// Steps a claim amount up (cycling 0 to 98) or down (cycling 99 to 1).
void StepAmount(int& amount, bool up) {
    if (up) {
        amount += 1;
        if (amount >= 99) amount = 0;
    } else {
        amount -= 1;
        if (amount <= 0) amount = 99;
    }
}

// Coins are claimed in steps of 100; the panel shows diamonds in steps of 25.
constexpr int kCoinStep = 100;
constexpr int kDiamondShownStep = 25;
// Diamonds are claimed at 100 a step, four times what the panel shows.
constexpr int kDiamondClaimStep = 100;
constexpr int kGodHearts = 99999;
// The ads switch's two labels in the "String Table".
constexpr int64_t kDisableAdsEntry = 2151;
constexpr int64_t kEnableAdsEntry = 2152;

}  // namespace

void GameManager::_Dev1() { Step(DEVELOPER.devNumber, 1); }

void GameManager::_Dev2() { Step(DEVELOPER.devNumber, 2); }

void GameManager::_Dev3() { Step(DEVELOPER.devNumber, 3); }

void GameManager::_Dev4() {
    if (DEVELOPER.devNumber == 3)
        Trick();
    else
        DEVELOPER.devNumber = 0;
}

void GameManager::Trick() {
    DEVELOPER.devNumber = 0;
    DEVELOPER.devMode->SetActive(true);
    // The panel may have been closed before: opening it again shows it.
    if (auto* panel = DEVELOPER.devMode->GetComponent<engine::Panel>()) ui->_ShowCanvas(panel);
    // The switch was stored; its label says so from the panel's first sight.
    ShowAdsSwitch();
    Log("DEV: the developer panel is open");
}

void GameManager::_DevChangeNumberCurrency(const std::string& currencyOperator) {
    if (currencyOperator == "COINADD" || currencyOperator == "COINSUB") {
        StepAmount(DEVELOPER.currentCoinNumber, currencyOperator == "COINADD");
        DEVELOPER.coinNumberText->SetText(std::to_string(DEVELOPER.currentCoinNumber * kCoinStep));
    } else if (currencyOperator == "DIAMONDADD" || currencyOperator == "DIAMONDSUB") {
        StepAmount(DEVELOPER.currentDiamondNumber, currencyOperator == "DIAMONDADD");
        DEVELOPER.diamondNumberText->SetText(std::to_string(DEVELOPER.currentDiamondNumber * kDiamondShownStep));
    }
}

void GameManager::_DevClaimCurrency(const std::string& currency) {
    if (currency == "COIN")
        Add(Resource::Coin, DEVELOPER.currentCoinNumber * kCoinStep);
    else if (currency == "DIAMOND")
        Add(Resource::Diamond, DEVELOPER.currentDiamondNumber * kDiamondClaimStep);
}

void GameManager::_DevUnlockAllAnimals() {
    for (AnimalPicture* entry : animal_M->animals) entry->RewardAnimal();
}

void GameManager::_DevGodmode() { totalHearts = kGodHearts; }

void GameManager::_DevAdsNone() {
    _playInsterstitialAds = !_playInsterstitialAds;
    ShowAdsSwitch();
}

void GameManager::ShowAdsSwitch() {
    const int64_t entry = _playInsterstitialAds ? kDisableAdsEntry : kEnableAdsEntry;
    // The layout gives the label its entry, so the words follow the player's language.
    if (auto* words = DEVELOPER.adsText->gameObject().GetComponent<engine::LocalizeStringEvent>())
        words->SetEntry("String Table", entry);
}

void GameManager::_DevAdsResetCounters() {
    ad_M->numberCurrentForInsterstitial = 0;
    ad_M->numberCurrentForRewardedClicked = 0;
}

void GameManager::_DevEnableLevelSelector() { DEVELOPER.levelSelector->SetActive(true); }

void GameManager::DeveloperMode() {}

void GameManager::_Cheat() {}

void RegisterDeveloperOperations(engine::Scene& scene) {
    auto on = [&scene](const std::string& name, GameManager::Operation op) {
        GameManager::RegisterOperation(scene, name, std::move(op));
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
