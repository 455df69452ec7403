#pragma once
// For scenes wired by hand (the chunk checker's tries, the small test scenes): the save store, the settings and the ad
// bookkeeping (whose start-screen offers the store shows and hides) on the managers' object, wired to the hub as the
// built scene wires them, with the tutorial already seen so a run starts at once.

namespace engine {
class GameObject;
class PreferencesStore;
}  // namespace engine

namespace game {
class AdManager;
class GameManager;
class SaveManager;
class SettingsManager;
}  // namespace game

namespace scene {

/// The components added.
struct StoreAndSettings {
    game::AdManager* ads = nullptr;
    game::SaveManager* save = nullptr;
    game::SettingsManager* settings = nullptr;
};

/// Adds them to `managers` (best inactive until the scene is wired: the store loads as it wakes).
StoreAndSettings AddStoreAndSettings(engine::GameObject& managers, game::GameManager& hub,
                                     engine::PreferencesStore& prefs);

}  // namespace scene
