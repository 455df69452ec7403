#include "scene/StoreAndSettings.h"

#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/run/GameManager.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/GameObject.h"
#include "scene/SceneWiring.h"

namespace scene {

StoreAndSettings AddStoreAndSettings(engine::GameObject& managers, game::GameManager& hub,
                                     engine::PreferencesStore& prefs) {
    prefs.SetInt(game::SettingsManager::kTutorialKey, 1);
    StoreAndSettings added;
    added.settings = &managers.AddComponent<game::SettingsManager>();
    added.save = &managers.AddComponent<game::SaveManager>();
    added.ads = &managers.AddComponent<game::AdManager>();
    WireManagers({.hub = &hub,
                  .ui = hub.ui.Get(),
                  .settings = added.settings,
                  .animals = hub.animal_M.Get(),
                  .save = added.save,
                  .ads = added.ads});
    return added;
}

}  // namespace scene
