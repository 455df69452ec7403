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
    bool PickScreen() const { return pickScreen; }
    /// The start screen is showing; no run is in progress.
    bool StartScreen() const { return startScreen; }
    /// The runner has died and the game-over panel is up.
    bool DeathScreen() const { return deathScreen; }
    /// The run has ended and has not been reset.
    bool IsGameOver() const { return gameOver; }
    /// The time and distance scores are being recorded.
    bool RecordingScore() const { return recordScore; }
    /// Time score of the current run, in seconds.
    int Score() const { return score; }
    /// Distance score of the current run, in metres.
    int BlocksRanScore() const { return blocksRanScore; }
    /// The active runner; unset while it is being replaced.
    const engine::Ref<Player>& Runner() const { return player; }
    /// The idle catch-up has been done.
    bool Teleported() const { return teleported; }
    /// Seconds the runner has been moving since the app started.
    float TimeSinceLastClick() const { return timeSinceLastClick; }
    /// Running time after which the chaser is brought close once.
    float TimeToShowEnemy() const { return timeToShowEnemy; }
    /// The last checkpoint reached in this run, where a continued run restarts; unset before one.
    const engine::Ref<engine::GameObject>& PlayAgainPosition() const { return playAgainPosition; }
    /// The live chaser, or unset.
    const engine::Ref<engine::GameObject>& LiveChaser() const { return enemyToDelete; }
    /// Seconds from the start of a run to the chaser's spawn.
    int EnemySpawnTime() const { return enemySpawnTime; }
    /// Set by the ability button; no operation reads it, the dump shows it.
    bool PressedAbilityButton() const { return pressedAbilityButton; }
    /// Traps that caught the runner; no operation reads or clears it, the hazard tests count it.
    const std::vector<engine::Ref<engine::GameObject>>& ObstaclesActive() const { return obstaclesActive; }

    /// Makes a runner the active one (the runner scenes built without the roster hand theirs here).
    virtual void SetRunner(Player* runner) = 0;
    /// A checkpoint was reached: a continued run restarts there.
    void CheckpointReached(engine::GameObject& checkpoint) { playAgainPosition = checkpoint; }
    /// A trap caught the runner.
    void TrapCaught(engine::GameObject& trap) { obstaclesActive.emplace_back(trap); }
    /// The live chaser made its catch and is gone.
    void ChaserGone() { enemyToDelete.Reset(); }
    /// Counts moving time; true the one time the runner has moved long enough (timeToShowEnemy) with
    /// a chaser ready to be brought close: the idle catch-up.
    bool IdleCatchUpDue(float seconds, bool chaserReady) {
        timeSinceLastClick += seconds;
        if (timeSinceLastClick < timeToShowEnemy) {
            teleported = false;
            return false;
        }
        if (teleported || !chaserReady) return false;
        teleported = true;
        return true;
    }
    /// Stops recording the time and distance scores, keeping them (the save store's erase).
    void StopRecordingScore() { recordScore = false; }
    /// Sets the scores of the current run, in seconds and metres.
    void SetScores(int seconds, int metres) {
        score = seconds;
        blocksRanScore = metres;
    }
    /// Shows or leaves the start screen's state (a run played outside the start screen sets false).
    void SetStartScreen(bool showing) { startScreen = showing; }
    /// Opens or closes the runner-selection state.
    void SetPickScreen(bool showing) { pickScreen = showing; }
    /// Raises or clears the game-over panel's state.
    void SetDeathScreen(bool showing) { deathScreen = showing; }
    /// Running time after which the chaser is brought close once.
    void SetTimeToShowEnemy(float seconds) { timeToShowEnemy = seconds; }

    /// Spawn point of the runner and of the first chaser (a wire the builder sets).
    engine::Ref<engine::GameObject> startPosition;
    /// Digits of the continue countdown (the save store's erase sets them back to 0).
    engine::Ref<engine::UIText> replayCountdown;
    /// Shows the live distance of the current run.
    engine::Ref<engine::UIText> currentBlocksRanScoreText;
    /// The continue-after-an-ad control on the game-over panel.
    engine::Ref<engine::UIButton> respawnButton;
    /// The continue countdown overlay.
    engine::Ref<engine::GameObject> countdownObject;
    /// Start-screen text; no operation uses it, the start screen's layout names it.
    engine::Ref<engine::UIText> startText;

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

protected:
    // The state itself is the hub's: GameManager, which runs the run, moves it on; everyone else
    // reads it through the calls above.
    bool pickScreen = false;
    bool startScreen = true;
    bool deathScreen = false;
    bool gameOver = false;
    bool recordScore = false;
    int score = 0;
    int blocksRanScore = 0;
    engine::Ref<Player> player;
    bool teleported = false;
    float timeSinceLastClick = 0.0f;
    float timeToShowEnemy = 5.0f;
    engine::Ref<engine::GameObject> playAgainPosition;
    engine::Ref<engine::GameObject> enemyToDelete;
    int enemySpawnTime = 5;
    bool pressedAbilityButton = false;
    std::vector<engine::Ref<engine::GameObject>> obstaclesActive;
};

}  // namespace game
