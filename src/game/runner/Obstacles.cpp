/*
 * Turns a runner's contact with a hazard into one outcome. The trigger handler stores the runner
 * in player and CheckHearts reads it from there, so the field must be set before that call. A hole
 * calls Player::Death whatever the heart count; the other kinds go through CheckHearts.
 * Separately, Start launches the timed coroutine that pins the body.
 */
#include "game/runner/Obstacles.h"

#include "game/hub/MissionEvents.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/presentation/AudioManager.h"
#include "game/runner/HitFlash.h"
#include "game/runner/Player.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void Obstacles::Start() {
    rb = gameObject().GetComponentInParent<engine::Rigidbody2D>();
    StartCoroutine(FreezeMovement());
    if (MissionEvents* missions = scene().Single<MissionEvents>()) missions->WatchHazard(*this);
}

void Obstacles::OnTriggerEnter2D(engine::Collider2D& other) {
    RunState& run = *scene().Single<RunState>();
    // Contacts during the death screen leave player and hitRunner as they were.
    if (run.DeathScreen() || other.gameObject().tag != "Player") return;
    player = other.gameObject().GetComponent<Player>();
    hitRunner = true;

    // The first kind flag set decides; water only means something on a hole.
    if (trap) {
        CheckHearts();
        Log("OBSTACLES: Something caught");
        run.TrapCaught(gameObject());
    } else if (dog) {
        CheckHearts();
        Log("OBSTACLES: Woof!");
    } else if (farmer) {
        CheckHearts();
        Log("OBSTACLES: There you are!");
    } else if (kid) {
        Log("OBSTACLES: Want to play?");
        CheckHearts();
    } else if (cat) {
        CheckHearts();
        Log("OBSTACLES: Meow!");
    } else if (hole) {
        // Water splashes; a dry hole has its own falling whistle.
        AudioManager::PlayEffect(scene(), water ? SoundId::Plop : SoundId::Fall);
        if (player) player->Death();
        Log("DEATH TEST 2");
    }
}

void Obstacles::CheckHearts() {
    // Something tagged "Player" without a runner of its own has no hearts to lose.
    if (!player) return;
    ResourceLedger& ledger = *scene().Single<ResourceLedger>();
    // With 2 hearts a hit leaves 1 and the run goes on; the next hit finds 1 and ends it. At 0
    // neither branch runs.
    if (ledger.Hearts() == 1) {
        Log("OBSTACLES: We die");
        if (scene().Single<RunState>()->DeathScreen()) return;
        // Death comes before the subtraction, so RunnerDied is called while the ledger still holds
        // the last heart.
        player->Death();
        ledger.Subtract(Resource::Heart, 1);
    } else if (ledger.Hearts() >= 2) {
        player->heartLoss->SetTrigger("LOSS");
        if (auto* flash = player->gameObject().GetComponent<HitFlash>()) flash->Flash();
        Log("OBSTACLES: We still have some hearts");
        ledger.Subtract(Resource::Heart, 1);
    }
}

engine::Coroutine Obstacles::FreezeMovement() {
    co_await engine::WaitForSeconds(5.0f);
    // A hazard with no body on itself or an ancestor has nothing to freeze.
    if (rb) rb->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
}

}  // namespace game
