/*
 * Adds the settings, save and ad components to one object, then hands them to WireManagers
 * together with the hub and the screens and roster found in the scene. The managers it does not
 * name there stay null, so their wires are left as they are.
 */
#include "scene/StoreAndSettings.h"

#include "game/collection/AnimalManager.h"
#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/UIManager.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/SceneWiring.h"

namespace scene {

StoreAndSettings AddStoreAndSettings(engine::GameObject& managers, game::GameManager& hub,
                                     engine::PreferencesStore& prefs) {
    // Set before any component is added, so nothing that loads as it wakes can read an older
    // value.
    prefs.SetInt(game::SettingsManager::kTutorialKey, 1);
    StoreAndSettings added;
    added.settings = &managers.AddComponent<game::SettingsManager>();
    added.save = &managers.AddComponent<game::SaveManager>();
    added.ads = &managers.AddComponent<game::AdManager>();
    // The store reaches the scene's screens and roster, which the hub is already wired to.
    const engine::Scene& scene = managers.GetScene();
    WireManagers({.hub = &hub,
                  .ui = scene.Single<game::UIManager>(),
                  .settings = added.settings,
                  .animals = scene.Single<game::AnimalManager>(),
                  .save = added.save,
                  .ads = added.ads});
    return added;
}

}  // namespace scene
