#pragma once
// The hub's references to every manager, the active runner and the scene's markers. Components
// that only pass through the hub to reach another manager depend on this, not on the whole hub.

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

class Player;
class UIManager;
class LevelManager;
class SettingsManager;
class AnimalManager;
class EndManager;
class ShopManager;
class CollectibleManager;
class SaveManager;
class AdManager;
class LocalizationManager;

/// What the hub is wired to; GameManager implements it, reached by Scene::Single<HubReferences>().
class HubReferences {
public:
    virtual ~HubReferences() = default;

    /// The active runner; replaced when the runner is changed.
    engine::Ref<Player> player;
    /// Screens and panels.
    engine::Ref<UIManager> ui;
    /// Level streamer; its testingLevel is the level-test mode.
    engine::Ref<LevelManager> lvl_M;
    /// Settings, review prompts and tutorial.
    engine::Ref<SettingsManager> settings_M;
    /// Roster, active runner, statistics and barn.
    engine::Ref<AnimalManager> animal_M;
    /// Run tallies shown on the end-of-run screen.
    engine::Ref<EndManager> end_M;
    /// Box shop.
    engine::Ref<ShopManager> shop_M;
    /// Collectible prices, chances and the starter collectible.
    engine::Ref<CollectibleManager> coll_M;
    /// Persistence and the ad cooldown clocks.
    engine::Ref<SaveManager> save_M;
    /// Ad reward bookkeeping.
    engine::Ref<AdManager> ad_M;
    /// Language selection.
    engine::Ref<LocalizationManager> local_M;
    /// Spawn point of the runner and of the first chaser.
    engine::Ref<engine::GameObject> startPosition;
    /// Parent of cloned runners and chasers.
    engine::Ref<engine::GameObject> playerParent;
    /// The game camera; follows the runner during a run.
    engine::Ref<engine::GameObject> cameraObject;
};

}  // namespace game
