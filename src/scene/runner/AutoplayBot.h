#pragma once
// A small bot that plays: it holds the jump key whenever its JumpLookout sees the ground ahead of
// the runner end, a wall rise ahead or a hazard come near, smashes when it comes down onto a pig
// floor, and (unless a script drives the session) it starts every run from the start screen,
// returns to it after each death and keeps a summary of every run. Tests that need someone to play
// a run add it with jumpOnly set.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "scene/runner/RunSummary.h"

namespace game {
class RunState;
class Player;
}  // namespace game

namespace scene {

/// Plays the game through the input and the named operations, as a player would.
class AutoplayBot : public engine::Component {
public:
    /// When true the bot only jumps; a script starts and ends the runs.
    bool jumpOnly = false;
    /// Seconds on the start screen before the bot starts a run.
    float startPause = 0.5f;
    /// Seconds after a death before the bot returns to the start screen.
    float deathPause = 1.5f;
    /// Called once per finished run.
    std::function<void(const RunSummary&)> onRunEnded;

    /// Decides, each physics step, whether the jump key is held.
    void FixedUpdate() override;
    /// Starts runs, notices deaths and returns to the start screen.
    void Update() override;
    /// Lets go of the jump key.
    void OnDestroy() override;

    /// Every run finished so far, oldest first.
    const std::vector<RunSummary>& Runs() const { return runs_; }
    /// The run in progress, if one is (its cause reads "still running").
    std::optional<RunSummary> RunInProgress() const;
    /// True while the bot holds the jump key.
    bool Holding() const { return holding_; }

private:
    /// What the bot is waiting for.
    enum class Phase { StartScreen, Running, Dead };

    /// True when a smash now would break a pig floor below the falling runner.
    bool SmashPays(game::Player& runner);
    /// Presses or releases the jump key.
    void Hold(bool hold);
    /// Leaves the game-over panel for the start screen.
    void ReturnToStartScreen();
    /// Follows the run's lifecycle one frame.
    void Manage(const game::RunState& state);
    /// Records the run that just ended.
    void RecordDeath(const game::RunState& state);
    /// True when the chaser seen running a frame ago has just caught the runner (grabbing or gone).
    static bool HasCaught(const engine::GameObject& chaser);
    /// Calls a named control operation, logging once when it is missing.
    void Call(const std::string& operation);

    Phase phase_ = Phase::StartScreen;
    float waited_ = 0.0f;
    bool holding_ = false;
    bool warnedMissing_ = false;
    engine::Ref<engine::GameObject> chaserSeen_;
    bool chaserSeenLastFrame_ = false;
    std::vector<RunSummary> runs_;
};

}  // namespace scene
