#pragma once
// Where the run stands: the run-state flags, the current scores and the places a run returns to,
// with the few calls that move a run on. Hazards, the chaser's catch, the pause menu and the ad
// rewards depend on this, not on the whole hub.

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"

namespace game {

class Player;

/// The run's state; GameManager implements it, reached by Scene::Single<RunState>().
class RunState {
public:
    virtual ~RunState() = default;

    /// The runner-selection screen is open.
    bool pickScreen = false;
    /// The start screen is showing; no run is in progress.
    bool startScreen = true;
    /// The runner has died and the game-over panel is up.
    bool deathScreen = false;
    /// The run has ended and has not been reset.
    bool gameOver = false;
    /// The time and distance scores are being recorded.
    bool recordScore = false;
    /// Time score of the current run, in seconds.
    int score = 0;
    /// Distance score of the current run, in metres.
    int blocksRanScore = 0;
    /// The active runner; replaced when the runner is changed.
    engine::Ref<Player> player;
    /// Spawn point of the runner and of the first chaser.
    engine::Ref<engine::GameObject> startPosition;
    /// The idle catch-up has been done.
    bool teleported = false;
    /// Seconds the runner has been moving since the app started.
    float timeSinceLastClick = 0.0f;
    /// Running time after which the chaser is brought close once.
    float timeToShowEnemy = 5.0f;
    /// The last checkpoint reached in this run, where a continued run restarts.
    engine::Ref<engine::GameObject> playAgainPosition;
    /// The live chaser, or unset.
    engine::Ref<engine::GameObject> enemyToDelete;
    /// Digits of the continue countdown (the save store's erase sets them back to 0).
    engine::Ref<engine::UIText> replayCountdown;
    /// Seconds from the start of a run to the chaser's spawn.
    int enemySpawnTime = 5;
    /// Set by the ability button; no operation reads it, the dump shows it.
    bool pressedAbilityButton = false;
    /// Shows the live distance of the current run.
    engine::Ref<engine::UIText> currentBlocksRanScoreText;
    /// The continue-after-an-ad control on the game-over panel.
    engine::Ref<engine::UIButton> respawnButton;
    /// The continue countdown overlay.
    engine::Ref<engine::GameObject> countdownObject;
    /// Start-screen text; no operation uses it, the start screen's layout names it.
    engine::Ref<engine::UIText> startText;
    /// Traps that caught the runner; no operation reads or clears it, the hazard tests count it.
    std::vector<engine::Ref<engine::GameObject>> obstaclesActive;

    /// Sets the engine time scale (0 pauses, 1 resumes).
    virtual void _SetTimeScale(int zeroOne) = 0;
    /// Ends the run at once.
    virtual void _DeathNow() = 0;
    /// The runner has died (Player::Death): ends and scores the run.
    virtual void RunnerDied() = 0;
    /// Returns to the start screen.
    virtual void GameOver() = 0;
    /// Starts the continue countdown (Replay) from the last checkpoint.
    virtual void StartReplay() = 0;
};

}  // namespace game
