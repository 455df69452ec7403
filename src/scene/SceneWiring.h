#pragma once
// How the scene's managers are wired to one another: the one place that sets those wires and the
// one check that they are all set. The scene builder wires the whole scene through it; the scenes
// wired by hand (the chunk checker's tries, the small test scenes) hand it the managers they hold,
// which it wires exactly as in the built scene and checks the same way.

#include "scene/WiringCheck.h"

namespace engine {
class GameObject;
struct Services;
struct Template;
}  // namespace engine

namespace game {
class AbilityControl;
class AdManager;
class AnimalManager;
class CollectibleManager;
class EndHandler;
class EndManager;
class GameManager;
class LevelManager;
class LocalizationManager;
class PauseMenu;
class SaveManager;
class SettingsManager;
class ShopManager;
class UIManager;
}  // namespace game

namespace scene {

/// The managers of a scene; a scene wired by hand leaves out the ones it has no use for.
struct SceneManagers {
    game::GameManager* hub = nullptr;
    game::UIManager* ui = nullptr;
    game::LevelManager* levels = nullptr;
    game::SettingsManager* settings = nullptr;
    game::AnimalManager* animals = nullptr;
    game::EndManager* end = nullptr;
    game::EndHandler* endHandler = nullptr;
    game::CollectibleManager* collectibles = nullptr;
    game::SaveManager* save = nullptr;
    game::AdManager* ads = nullptr;
    game::LocalizationManager* languages = nullptr;
    game::PauseMenu* pause = nullptr;
    game::AbilityControl* abilities = nullptr;
    game::ShopManager* shop = nullptr;
};

/// What the hub runs a run with that only the built scene has: the chaser it spawns, where the
/// runner starts, the runners' parent and the camera that follows the runner.
struct HubObjects {
    const engine::Template* chaser = nullptr;
    engine::GameObject* startPosition = nullptr;
    engine::GameObject* playerParent = nullptr;
    engine::GameObject* camera = nullptr;
};

/// Points the hub at them.
void WireHubObjects(game::GameManager& hub, const HubObjects& objects);

/// Requires the ones a hand-wired scene goes without (the chaser, the runners' parent, the camera).
void CheckHubObjects(WiringCheck& check, const game::GameManager& hub);

/// Wires every manager given to the hub and to the other managers given; leaves the rest as it is.
void WireManagers(const SceneManagers& managers);

/// Requires every wire between the managers given, the hub's to each of them, and the services
/// they cannot do without (the preferences store).
void CheckManagerWiring(WiringCheck& check, const SceneManagers& managers, const engine::Services& services);

/// The same check for a scene wired by hand: every wire it left unset.
std::vector<engine::ContentError> WiringErrors(const SceneManagers& managers, const engine::Services& services);

}  // namespace scene
