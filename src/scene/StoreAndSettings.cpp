/*
 * Adds the settings, save and ad components to one object and links them with the hub and each
 * other.
 */
#include "scene/StoreAndSettings.h"

#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/run/GameManager.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/GameObject.h"

namespace scene {

StoreAndSettings AddStoreAndSettings(engine::GameObject& managers, game::GameManager& hub,
                                     engine::PreferencesStore& prefs) {
    // Written before the components are added, so the key is already in the store whenever they
    // read it.
    prefs.SetInt(game::SettingsManager::kTutorialKey, 1);
    StoreAndSettings added;
    added.settings = &managers.AddComponent<game::SettingsManager>();
    added.save = &managers.AddComponent<game::SaveManager>();
    added.ads = &managers.AddComponent<game::AdManager>();
    added.ads->gameManager = &hub;
    added.save->adsManager = added.ads;
    added.settings->gameManager = &hub;
    // The hub's ui, and its animal_M below, are read at this moment, so the caller must set both
    // before calling.
    added.settings->ui = hub.ui;
    added.save->gameManager = &hub;
    added.save->settings = added.settings;
    added.save->animalManager = hub.animal_M;
    hub.settings_M = added.settings;
    hub.save_M = added.save;
    hub.ad_M = added.ads;
    return added;
}

}  // namespace scene
