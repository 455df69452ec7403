// The chaser's catch zone: touching a living runner ends the run and removes the chaser, after a
// short grab when the chaser has one.

#include "game/run/PlayerCaught.h"

#include "game/hub/RunState.h"
#include "game/run/ChaserGrab.h"
#include "game/run/Enemy.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void PlayerCaught::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Player" || scene().Single<RunState>()->DeathScreen()) return;
    // A catch during a level test is scored as a normal death.
    scene().Single<LevelManager>()->EndLevelTest();
    if (Player* runner = other.gameObject().GetComponent<Player>()) runner->Death();
    Log("DEATH TEST 4");
    RemoveChaser(other.gameObject());
}

void PlayerCaught::RemoveChaser(const engine::GameObject& runner) {
    // The chaser this zone belongs to; the hub's reference when the zone stands on its own.
    Enemy* own = gameObject().GetComponentInParent<Enemy>();
    RunState& run = *scene().Single<RunState>();
    engine::GameObject* chaser = own ? &own->gameObject() : run.LiveChaser().Get();
    if (!chaser) return;  // no chaser is live to make the catch
    if (run.LiveChaser().Get() == chaser) run.ChaserGone();
    ChaserGrab* grab = chaser->GetComponent<ChaserGrab>();
    if (!grab) {
        scene().Destroy(*chaser);
        return;
    }
    // Gone for the game at once (a continue re-creates one, the next spawn may clone one); only its
    // look stays for the grab.
    chaser->tag = "Untagged";
    if (auto* zone = gameObject().GetComponent<engine::Collider2D>()) zone->enabled = false;
    grab->Grab(runner);
}

}  // namespace game
