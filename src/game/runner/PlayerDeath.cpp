// The runner's death: the one way every hazard, hole, catch and control ends a run.

#include "game/economy/AdManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIButton.h"

namespace game {

void Player::Death() {
    GameManager* gm = Hub();
    gm->deathScreen = true;
    moving = false;
    gm->ui->ShowSihlouette();
    // Every run's end sets the panel's form: a normal run after a level test is a normal run again.
    const bool levelTest = gm->lvl_M && gm->lvl_M->InLevelTest();
    gm->ui->_SetGameoverUI(levelTest ? "NO" : "YES");
    gm->ui->_ShowAnimCanvas(gm->ui->canvasGameover);
    anim->SetTrigger("Death");
    gm->gameOver = true;
    gm->StopChaser();
    // The body may still fall, but no longer runs on or tips over.
    if (rb)
        rb->SetConstraints(engine::RigidbodyConstraints2D::FreezePositionX |
                           engine::RigidbodyConstraints2D::FreezeRotation);
    if (gm->respawnButton) {
        const AdManager* ads = AdManager::MyInstance(scene());
        const bool continuesLeft = ads && ads->numberCurrentForRewardedClicked < ads->numberOfRewardedPerSessionAllowed;
        // Greyed out, not switched off: a press on a used-up continue still says why it cannot act.
        gm->respawnButton->enabled = true;
        gm->respawnButton->interactable = continuesLeft;
    }
    Log("PLAYER DEAD");
    AudioManager::PlayEffect(scene(), SoundId::GameOver);
    if (gm->lvl_M && gm->lvl_M->testingLevel)
        EndTest();
    else
        gm->FinalScoring();
}

}  // namespace game
