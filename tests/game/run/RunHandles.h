#pragma once
// The components the run tests look at, the same names on the real scene and on the hand-wired one.

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "game/world/CollectibleManager.h"
#include "game/world/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/UIButton.h"

namespace run_test {

/// One frame of the headless loop.
inline constexpr float kFrame = 1.0f / 60.0f;

/// Handles to every component the run tests look at.
struct RunHandles {
    game::GameManager* gm = nullptr;
    game::UIManager* ui = nullptr;
    game::EndManager* end = nullptr;
    game::LevelManager* lvl = nullptr;
    game::SettingsManager* settings = nullptr;
    game::AnimalManager* animals = nullptr;
    game::AnimalPicture* picture = nullptr;
    game::CollectibleManager* coll = nullptr;
    game::SaveManager* save = nullptr;
    game::AdManager* ads = nullptr;
    game::AudioManager* sound = nullptr;
    game::Player* player = nullptr;
    engine::GameObject* runner = nullptr;
    engine::Animator* runnerAnim = nullptr;
    engine::Rigidbody2D* runnerBody = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* startMarker = nullptr;
    engine::UIButton* respawnButton = nullptr;
};

}  // namespace run_test
