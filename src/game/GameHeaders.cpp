// Includes every game header: a compile check of the declarations against the platform they
// build on, until the implementations arrive next to the headers.

#include <type_traits>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BoxRewardSound.h"
#include "game/presentation/CameraFollow.h"
#include "game/presentation/PlayAudioOnButtonClick.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndHandler.h"
#include "game/run/EndManager.h"
#include "game/run/Enemy.h"
#include "game/run/EnemyJumpTrigger.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerCaught.h"
#include "game/runner/Checkpoint.h"
#include "game/runner/Obstacles.h"
#include "game/runner/Player.h"
#include "game/world/CollectedItems.h"
#include "game/world/CollectibleManager.h"
#include "game/world/Collectibles.h"
#include "game/world/LevelManager.h"
#include "game/world/Maps.h"
#include "game/world/Skins.h"
#include "game/world/ThemeTall.h"

namespace game {

// Every game class is a scene component, so the scene can own it and call its hooks.
static_assert(std::is_base_of_v<engine::Component, GameManager>);
static_assert(std::is_base_of_v<engine::Component, Enemy>);
static_assert(std::is_base_of_v<engine::Component, EnemyJumpTrigger>);
static_assert(std::is_base_of_v<engine::Component, PlayerCaught>);
static_assert(std::is_base_of_v<engine::Component, EndManager>);
static_assert(std::is_base_of_v<engine::Component, EndHandler>);
static_assert(std::is_base_of_v<engine::Component, Player>);
static_assert(std::is_base_of_v<engine::Component, Obstacles>);
static_assert(std::is_base_of_v<engine::Component, Checkpoint>);
static_assert(std::is_base_of_v<engine::Component, LevelManager>);
static_assert(std::is_base_of_v<engine::Component, Maps>);
static_assert(std::is_base_of_v<engine::Component, Skins>);
static_assert(std::is_base_of_v<engine::Component, Collectibles>);
static_assert(std::is_base_of_v<engine::Component, CollectedItems>);
static_assert(std::is_base_of_v<engine::Component, CollectibleManager>);
static_assert(std::is_base_of_v<engine::Component, UIManager>);
static_assert(std::is_base_of_v<engine::Component, AudioManager>);
static_assert(std::is_base_of_v<engine::Component, CameraFollow>);
static_assert(std::is_base_of_v<engine::Component, PlayAudioOnButtonClick>);
static_assert(std::is_base_of_v<engine::Component, BoxRewardSound>);
static_assert(std::is_base_of_v<engine::Component, AdManager>);
static_assert(std::is_base_of_v<engine::Component, SettingsManager>);
static_assert(std::is_base_of_v<engine::Component, SaveManager>);
static_assert(std::is_base_of_v<engine::Component, AnimalManager>);
static_assert(std::is_base_of_v<engine::Component, AnimalPicture>);

// The ability kinds and themes are stored and compared as their int values.
static_assert(static_cast<int>(Player::MyCharacter::Dino) == 5);
static_assert(static_cast<int>(ThemeTall::Miner) == 6);

}  // namespace game
