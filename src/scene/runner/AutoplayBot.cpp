#include "scene/runner/AutoplayBot.h"

#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/run/ChaserGrab.h"
#include "game/run/EndManager.h"
#include "game/runner/Player.h"
#include "game/world/DestructableTiles.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UISystem.h"
#include "scene/runner/JumpLookout.h"

namespace scene {

namespace {

// How far below the runner's centre the bot looks for a pig floor worth smashing.
constexpr float kSmashLookDown = 1.0f;

// Coins picked up in the run so far, as the end-of-run tallies count them.
int CoinsThisRun(engine::Scene& scene) {
    const game::EndManager* tallies = scene.Single<game::EndManager>();
    return tallies ? tallies->roundTotalCoinsCollected : 0;
}

}  // namespace

void AutoplayBot::FixedUpdate() {
    game::Player* runner = game::Player::MyInstance(scene());
    const game::RunState* run = scene().Single<game::RunState>();
    const bool running = runner && run && runner->moving && !run->StartScreen() && !run->IsGameOver();
    // Holding only on the ground: a key still held at landing would hop again for nothing.
    Hold(running && runner->grounded && JumpLookout(scene()).JumpNeeded(*runner));
    if (running && SmashPays(*runner)) Call("AbilityControl._UseAbility");
}

bool AutoplayBot::SmashPays(game::Player& runner) {
    if (!runner.SMASH.canSmash || runner.grounded || !runner.rb || runner.rb->Velocity().y >= 0.0f) return false;
    if (!runner.playerCollider) return false;
    // Coming down onto a pig floor: a smash breaks through it for coins.
    const engine::Rect feet = runner.playerCollider->Bounds();
    const engine::RaycastHit2D below = scene().System<engine::PhysicsWorld>().Raycast(
        {feet.x + feet.w * 0.5f, feet.y + feet.h * 0.5f}, {0.0f, -1.0f}, kSmashLookDown, runner.platformLayerMask);
    return below && below.collider->gameObject().GetComponent<game::DestructableTiles>() != nullptr;
}

void AutoplayBot::Hold(bool hold) {
    if (hold == holding_) return;
    holding_ = hold;
    scene().input().SetKey(engine::Key::Space, hold);
}

void AutoplayBot::OnDestroy() { Hold(false); }

void AutoplayBot::Update() {
    if (const game::RunState* run = scene().Single<game::RunState>()) Manage(*run);
}

void AutoplayBot::Manage(const game::RunState& state) {
    const float dt = scene().time().UnscaledDeltaTime();
    switch (phase_) {
        case Phase::StartScreen:
            if (!state.StartScreen()) {
                phase_ = Phase::Running;
                break;
            }
            if (jumpOnly || state.PickScreen()) break;
            waited_ += dt;
            if (waited_ < startPause) break;
            waited_ = 0.0f;
            Call("GameManager.GameStart");
            break;
        case Phase::Running:
            if (state.DeathScreen()) {
                RecordDeath(state);
                phase_ = Phase::Dead;
                waited_ = 0.0f;
                break;
            }
            chaserSeen_.Reset(state.LiveChaser() && !state.LiveChaser()->IsDestroying() ? state.LiveChaser().Get()
                                                                                          : nullptr);
            chaserSeenLastFrame_ = static_cast<bool>(chaserSeen_);
            if (state.StartScreen()) phase_ = Phase::StartScreen;
            break;
        case Phase::Dead:
            if (!state.DeathScreen()) {
                // Continued after the death, or sent back to the start screen by someone else.
                phase_ = state.StartScreen() ? Phase::StartScreen : Phase::Running;
                break;
            }
            if (jumpOnly) break;
            waited_ += dt;
            if (waited_ < deathPause) break;
            waited_ = 0.0f;
            ReturnToStartScreen();
            break;
    }
}

bool AutoplayBot::HasCaught(const engine::GameObject& chaser) {
    const game::ChaserGrab* grab = chaser.GetComponent<game::ChaserGrab>();
    return chaser.IsDestroying() || (grab && grab->Grabbing());
}

void AutoplayBot::RecordDeath(const game::RunState& state) {
    RunSummary run;
    run.number = static_cast<int>(runs_.size()) + 1;
    run.seconds = state.Score();
    run.metres = state.BlocksRanScore();
    run.coins = CoinsThisRun(scene());
    // The catch zone takes the chaser that was live a frame ago out of the game as it kills (it
    // grabs, then goes); a hazard takes the last heart; anything else is a hole.
    const bool caught = chaserSeen_.Get() != nullptr ? HasCaught(*chaserSeen_) : chaserSeenLastFrame_;
    if (scene().Single<game::ResourceLedger>()->Hearts() <= 0)
        run.causeOfDeath = "ran out of hearts";
    else if (caught)
        run.causeOfDeath = "caught by the chaser";
    else
        run.causeOfDeath = "fell into a hole";
    chaserSeen_.Reset();
    chaserSeenLastFrame_ = false;
    runs_.push_back(run);
    Log("AUTOPLAY: " + FormatRunLine(run));
    if (onRunEnded) onRunEnded(run);
}

std::optional<RunSummary> AutoplayBot::RunInProgress() const {
    const game::RunState* state = scene().Single<game::RunState>();
    if (!state || phase_ != Phase::Running || state->StartScreen()) return std::nullopt;
    RunSummary run;
    run.number = static_cast<int>(runs_.size()) + 1;
    run.seconds = state->Score();
    run.metres = state->BlocksRanScore();
    run.coins = CoinsThisRun(scene());
    run.causeOfDeath = "still running";
    return run;
}

void AutoplayBot::ReturnToStartScreen() {
    // As a player does: the game-over panel's menu button closes the panel and its backdrop too.
    // A scene without that button (a test fixture) is sent back directly.
    if (scene().System<engine::UISystem>().Press("mainMenuButton")) Call("GameManager.GameOver");
}

void AutoplayBot::Call(const std::string& operation) {
    if (scene().operations().Call(operation)) return;
    if (!warnedMissing_) Log("AUTOPLAY: no operation " + operation);
    warnedMissing_ = true;
}

}  // namespace scene
