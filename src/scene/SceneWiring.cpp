/*
 * Connects a scene's managers to one another and checks afterwards that the connections are there.
 * WireManagers copies pointers from SceneManagers, where entries may be null, into the managers'
 * own fields, and CheckManagerWiring reads those fields back and hands them to a WiringCheck.
 * WireHubObjects and CheckHubObjects do the same for the scene objects the hub uses. Wiring has to
 * come before checking.
 */
#include "scene/SceneWiring.h"

#include "game/collection/AnimalManager.h"
#include "game/economy/AdManager.h"
#include "game/economy/ShopManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/LocalizationManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndHandler.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "game/run/PauseMenu.h"
#include "game/runner/AbilityControl.h"
#include "game/world/CollectibleManager.h"
#include "game/world/LevelManager.h"
#include "platform/scene/Services.h"

namespace scene {

namespace {

// Points `wire` at `manager` when the scene has one.
template <class Wire, class Manager>
void Set(Wire& wire, Manager* manager) {
    // A null manager leaves the wire as it was, so a value set earlier is kept.
    if (manager) wire = manager;
}

// Dereferences m.hub untested; WireManagers calls it only when there is a hub.
void WireHub(const SceneManagers& m) {
    game::GameManager& hub = *m.hub;
    Set(hub.ui, m.ui);
    Set(hub.lvl_M, m.levels);
    Set(hub.settings_M, m.settings);
    Set(hub.animal_M, m.animals);
    Set(hub.end_M, m.end);
    Set(hub.shop_M, m.shop);
    Set(hub.coll_M, m.collectibles);
    Set(hub.save_M, m.save);
    Set(hub.ad_M, m.ads);
    Set(hub.local_M, m.languages);
}

void WireSaveStore(const SceneManagers& m) {
    game::SaveManager& save = *m.save;
    Set(save.progress, m.hub);
    Set(save.adsManager, m.ads);
    Set(save.animalManager, m.animals);
    Set(save.settings, m.settings);
}

// Tests each manager itself, so it also works without a hub: the end handler still gets end_M, and
// the runState wires stay as they were.
void WireToHub(const SceneManagers& m) {
    if (m.settings) {
        Set(m.settings->ui, m.ui);
    }
    if (m.endHandler) {
        Set(m.endHandler->runState, m.hub);
        Set(m.endHandler->end_M, m.end);
    }
    if (m.pause) Set(m.pause->runState, m.hub);
}

}  // namespace

void WireManagers(const SceneManagers& managers) {
    if (managers.hub) WireHub(managers);
    if (managers.save) WireSaveStore(managers);
    WireToHub(managers);
}

void CheckManagerWiring(WiringCheck& check, const SceneManagers& m, const engine::Services& services) {
    check.Require("services.prefs", services.prefs);
    check.Require("GameManager", m.hub);
    // The hub's fields can't be read without a hub, so the check ends here and the wires further
    // down go unexamined.
    if (!m.hub) return;
    const game::GameManager& hub = *m.hub;
    // The hub reaches every manager the scene has.
    if (m.ui) check.Require("GameManager.ui", hub.ui);
    if (m.levels) check.Require("GameManager.lvl_M", hub.lvl_M);
    if (m.settings) check.Require("GameManager.settings_M", hub.settings_M);
    if (m.animals) check.Require("GameManager.animal_M", hub.animal_M);
    if (m.end) check.Require("GameManager.end_M", hub.end_M);
    if (m.shop) check.Require("GameManager.shop_M", hub.shop_M);
    if (m.collectibles) check.Require("GameManager.coll_M", hub.coll_M);
    if (m.save) check.Require("GameManager.save_M", hub.save_M);
    if (m.ads) check.Require("GameManager.ad_M", hub.ad_M);
    if (m.languages) check.Require("GameManager.local_M", hub.local_M);
    // WireManagers does not set this one; it has to be assigned separately, as WireHubObjects
    // does.
    check.Require("GameManager.startPosition", hub.startPosition);
    // These are required whichever managers exist: with a save store but no ads manager,
    // GameManager.ad_M is not asked for, yet SaveManager.adsManager is.
    if (m.save) {
        check.Require("SaveManager.progress", m.save->progress);
        check.Require("SaveManager.adsManager", m.save->adsManager);
        check.Require("SaveManager.animalManager", m.save->animalManager);
        check.Require("SaveManager.settings", m.save->settings);
    }
    if (m.settings) {
        check.Require("SettingsManager.ui", m.settings->ui);
    }
    if (m.endHandler) {
        check.Require("EndHandler.runState", m.endHandler->runState);
        check.Require("EndHandler.end_M", m.endHandler->end_M);
    }
    if (m.pause) check.Require("PauseMenu.runState", m.pause->runState);
}

// Assigns all four pointers as given, so unlike Set a null object overwrites the hub's field.
void WireHubObjects(game::GameManager& hub, const HubObjects& objects) {
    hub.enemy = objects.chaser;
    hub.startPosition = objects.startPosition;
    hub.playerParent = objects.playerParent;
    hub.cameraObject = objects.camera;
}

// Leaves out startPosition, which CheckManagerWiring already requires.
void CheckHubObjects(WiringCheck& check, const game::GameManager& hub) {
    check.Require("GameManager.enemy", hub.enemy);
    check.Require("GameManager.playerParent", hub.playerParent);
    check.Require("GameManager.cameraObject", hub.cameraObject);
}

// Only checks, so the caller wires first; CheckHubObjects is not part of it.
std::vector<engine::ContentError> WiringErrors(const SceneManagers& managers, const engine::Services& services) {
    WiringCheck check("hand-wired scene");
    CheckManagerWiring(check, managers, services);
    return check.Errors();
}

}  // namespace scene
