#include "scene/runner/AutoplayBot.h"

#include "game/run/ChaserGrab.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "game/world/DestructableTiles.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UISystem.h"
#include "scene/world/Layers.h"

namespace scene {

namespace {

// The bot reacts this long before the runner reaches the end of the ground or a wall (seconds of
// running): as late as it can, so the jump carries it as far as possible. A fixed margin covers the
// step between its decision and the runner's jump (world units).
constexpr float kEdgeLeadSeconds = 0.06f;
constexpr float kLeadMargin = 0.05f;
// A hazard is jumped earlier: the runner must be above its zone, about a runner tall, by the time
// it gets there, which a jump reaches a tenth of a second after take-off.
constexpr float kHazardLeadSeconds = 0.2f;
// Spacing of the downward probes that look for the end of the ground.
constexpr float kProbeSpacing = 0.03f;
// How far below the feet the ground may lie and still count as ground ahead.
constexpr float kStepDownSlack = 0.06f;
// Height above the feet of the forward probe that finds walls.
constexpr float kKneeHeight = 0.04f;
// How far below the runner's centre the bot looks for a pig floor worth smashing.
constexpr float kSmashLookDown = 1.0f;

}  // namespace

void AutoplayBot::FixedUpdate() {
    game::Player* runner = game::Player::MyInstance(scene());
    game::GameManager* hub = game::GameManager::MyInstance(scene());
    const bool running = runner && hub && runner->moving && !hub->startScreen && !hub->gameOver;
    // Holding only on the ground: a key still held at landing would hop again for nothing.
    Hold(running && runner->grounded && JumpNeeded(*runner));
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

bool AutoplayBot::JumpNeeded(game::Player& runner) {
    if (!runner.playerCollider) return false;
    const engine::Rect feet = runner.playerCollider->Bounds();
    const float edgeLead = runner.speed * kEdgeLeadSeconds + kLeadMargin;
    const float hazardLead = runner.speed * kHazardLeadSeconds + kLeadMargin;
    return HoleAhead(feet, edgeLead, runner.platformLayerMask) || WallAhead(feet, edgeLead, runner.platformLayerMask) ||
           HazardAhead(feet, hazardLead);
}

bool AutoplayBot::HoleAhead(engine::Rect feet, float lead, int groundMask) {
    engine::PhysicsWorld& physics = scene().System<engine::PhysicsWorld>();
    const float front = feet.x + feet.w;
    const float centreY = feet.y + feet.h * 0.5f;
    const float depth = feet.h * 0.5f + kStepDownSlack;
    for (float ahead = 0.0f; ahead <= lead; ahead += kProbeSpacing)
        if (!physics.Raycast({front + ahead, centreY}, {0.0f, -1.0f}, depth, groundMask)) return true;
    return false;
}

bool AutoplayBot::WallAhead(engine::Rect feet, float lead, int groundMask) {
    engine::PhysicsWorld& physics = scene().System<engine::PhysicsWorld>();
    const engine::Vec2 knee{feet.x + feet.w, feet.y + kKneeHeight};
    return static_cast<bool>(physics.Raycast(knee, {1.0f, 0.0f}, lead, groundMask));
}

bool AutoplayBot::HazardAhead(engine::Rect feet, float lead) {
    engine::PhysicsWorld& physics = scene().System<engine::PhysicsWorld>();
    const int hazardMask = engine::PhysicsWorld::Mask({GameLayer(scene(), kHazardLayer)});
    // Hazards are trigger zones, which ray casts skip unless asked to see them.
    const bool seesTriggers = physics.queriesHitTriggers;
    physics.queriesHitTriggers = true;
    const float front = feet.x + feet.w;
    bool found = false;
    for (float height : {kKneeHeight, feet.h * 0.5f, feet.h - kKneeHeight})
        found = found || static_cast<bool>(physics.Raycast({front, feet.y + height}, {1.0f, 0.0f}, lead, hazardMask));
    physics.queriesHitTriggers = seesTriggers;
    return found;
}

void AutoplayBot::Hold(bool hold) {
    if (hold == holding_) return;
    holding_ = hold;
    scene().input().SetKey(engine::Key::Space, hold);
}

void AutoplayBot::OnDestroy() { Hold(false); }

void AutoplayBot::Update() {
    if (game::GameManager* hub = game::GameManager::MyInstance(scene())) Manage(*hub);
}

void AutoplayBot::Manage(game::GameManager& hub) {
    const float dt = scene().time().UnscaledDeltaTime();
    switch (phase_) {
        case Phase::StartScreen:
            if (!hub.startScreen) {
                phase_ = Phase::Running;
                break;
            }
            if (jumpOnly || hub.pickScreen) break;
            waited_ += dt;
            if (waited_ < startPause) break;
            waited_ = 0.0f;
            Call("GameManager.GameStart");
            break;
        case Phase::Running:
            if (hub.deathScreen) {
                RecordDeath(hub);
                phase_ = Phase::Dead;
                waited_ = 0.0f;
                break;
            }
            chaserSeen_.Reset(hub.enemyToDelete && !hub.enemyToDelete->IsDestroying() ? hub.enemyToDelete.Get()
                                                                                      : nullptr);
            chaserSeenLastFrame_ = static_cast<bool>(chaserSeen_);
            if (hub.startScreen) phase_ = Phase::StartScreen;
            break;
        case Phase::Dead:
            if (!hub.deathScreen) {
                // Continued after the death, or sent back to the start screen by someone else.
                phase_ = hub.startScreen ? Phase::StartScreen : Phase::Running;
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

void AutoplayBot::RecordDeath(game::GameManager& hub) {
    RunSummary run;
    run.number = static_cast<int>(runs_.size()) + 1;
    run.seconds = hub.score;
    run.metres = hub.blocksRanScore;
    run.coins = hub.end_M ? hub.end_M->roundTotalCoinsCollected : 0;
    // The catch zone takes the chaser that was live a frame ago out of the game as it kills (it
    // grabs, then goes); a hazard takes the last heart; anything else is a hole.
    const bool caught = chaserSeen_.Get() != nullptr ? HasCaught(*chaserSeen_) : chaserSeenLastFrame_;
    if (hub.totalHearts <= 0)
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
    const game::GameManager* hub = game::GameManager::MyInstance(scene());
    if (!hub || phase_ != Phase::Running || hub->startScreen) return std::nullopt;
    RunSummary run;
    run.number = static_cast<int>(runs_.size()) + 1;
    run.seconds = hub->score;
    run.metres = hub->blocksRanScore;
    run.coins = hub->end_M ? hub->end_M->roundTotalCoinsCollected : 0;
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
