// The hub's chaser operations: the spawn a few seconds into a run, stopping it at the runner's death,
// resuming or re-creating it when a run continues, and deleting it.

#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/Enemy.h"
#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// Seconds the shout stays on screen after the spawn delay.
constexpr float kShoutSeconds = 2.0f;

// A chaser reference counts only while its object exists and is not on its way out.
bool IsLive(const engine::Ref<engine::GameObject>& chaser) { return chaser && !chaser->IsDestroying(); }

void ShowShout(GameManager& hub, bool shown) {
    if (hub.ui->shoutGO) hub.ui->shoutGO->SetActive(shown);
}

}  // namespace

engine::Coroutine GameManager::SpawnChaser() {
    const int run = runsStarted_;
    co_await engine::WaitForSeconds(static_cast<float>(enemySpawnTime + playerSneak));
    Player* runner = player ? player.Get() : Player::MyInstance(scene());
    // A sequence left over from an earlier run spawns nothing: it would drop the chaser on the start
    // position right beside a runner who has only just set off again, and catch it at once.
    const bool sameRun = run == runsStarted_;
    if (sameRun && runner && runner->moving && !IsLive(enemyToDelete)) {
        enemyToDelete = scene().Instantiate(*enemy, startPosition->Position(), playerParent.Get());
        AudioManager::PlayEffect(scene(), SoundId::Shout);
        ShowShout(*this, true);
    }
    co_await engine::WaitForSeconds(kShoutSeconds);
    ShowShout(*this, false);
}

void GameManager::StopChaser() {
    enemyToDelete.Reset(scene().FindWithTag("Chaser"));
    if (!enemyToDelete) return;  // no chaser is live
    if (Enemy* chaser = enemyToDelete->GetComponent<Enemy>()) chaser->canMove = false;
    if (auto* body = enemyToDelete->GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0.0f, 0.0f});
}

void GameManager::ResumeChaser() {
    enemyToDelete.Reset(scene().FindWithTag("Chaser"));
    if (enemyToDelete) {
        if (Enemy* chaser = enemyToDelete->GetComponent<Enemy>()) chaser->canMove = true;
        return;
    }
    Player* runner = player ? player.Get() : Player::MyInstance(scene());
    if (!runner || !runner->maxDistancePoint) return;
    enemyToDelete = scene().Instantiate(*enemy, runner->maxDistancePoint->Position(), playerParent.Get());
}

void GameManager::_DeleteChaser() {
    enemyToDelete.Reset(scene().FindWithTag("Chaser"));
    if (enemyToDelete) scene().Destroy(*enemyToDelete);
}

}  // namespace game
