// The start-screen ad offer buttons: hidden during a run, shown again on the start screen once
// their cooldowns are over.

#include "game/persistence/SaveManager.h"

#include "game/economy/AdManager.h"
#include "game/run/GameManager.h"
#include "platform/scene/Scene.h"

namespace game {

void SaveManager::_ToggleUserAds(bool toggle) {
    AdManager* ads = adsManager ? adsManager.Get() : AdManager::MyInstance(scene());
    if (!ads) return;
    if (!toggle) {
        if (ads->userAdRanchGO) ads->userAdRanchGO->SetActive(false);
        if (ads->userAdCoinGO) ads->userAdCoinGO->SetActive(false);
        return;
    }
    GameManager* hub = gameManager ? gameManager.Get() : GameManager::MyInstance(scene());
    // The offers belong to the start screen only, never to a run or the runner picker.
    if (!hub || !hub->startScreen || hub->pickScreen) return;
    if (ads->userAdRanchGO && TIME.adBoxRewardCurrentDelay <= 0.0f) ads->userAdRanchGO->SetActive(true);
    if (ads->userAdCoinGO && TIME.adCoinRewardCurrentDelay <= 0.0f) ads->userAdCoinGO->SetActive(true);
}

}  // namespace game
