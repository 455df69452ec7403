// The run's side of the runner's death: every hazard, hole, catch and control that ends a run
// reaches it through Player::Death.

#include "game/economy/AdManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndManager.h"
#include "game/run/GameManager.h"
#include "game/world/LevelManager.h"
#include "platform/localization/LocalizationService.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIButton.h"

namespace game {

void GameManager::RunnerDied() {
    deathScreen = true;
    ui->ShowSihlouette();
    // Every run's end sets the panel's form: a normal run after a level test is a normal run again.
    const bool levelTest = lvl_M && lvl_M->InLevelTest();
    ui->_SetGameoverUI(levelTest ? "NO" : "YES");
    ui->_ShowAnimCanvas(ui->canvasGameover);
    gameOver = true;
    StopChaser();
    if (respawnButton) {
        const AdManager* ads = AdManager::MyInstance(scene());
        const bool continuesLeft = ads && ads->numberCurrentForRewardedClicked < ads->numberOfRewardedPerSessionAllowed;
        // Greyed out, not switched off: a press on a used-up continue still says why it cannot act.
        respawnButton->enabled = true;
        respawnButton->interactable = continuesLeft;
    }
    Log("PLAYER DEAD");
    AudioManager::PlayEffect(scene(), SoundId::GameOver);
    if (lvl_M && lvl_M->testingLevel)
        EndLevelTestRun();
    else
        FinalScoring();
}

void GameManager::EndLevelTestRun() {
    lvl_M->EndLevelTest();
    // The badge may still stand from the scored run before; a test beats no best.
    ui->ShowNewBest(false);
    if (end_M->roundTotalCoinsNumber) {
        std::string line =
            engine::LocalizationService::Translate(scene().services().localization, "You earned a total of {0} coins!");
        if (const auto at = line.find("{0}"); at != std::string::npos)
            line.replace(at, 3, std::to_string(end_M->roundTotalCoinsCollected));
        end_M->roundTotalCoinsNumber->SetText(line);
    }
}

}  // namespace game
