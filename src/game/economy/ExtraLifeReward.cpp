/*
 * Turns a pending extra-life choice into a resumed run: GrantPending checks the AdManager's flag,
 * and Grant restarts play, adds one heart and clears the game-over screen.
 */
#include "game/economy/ExtraLifeReward.h"

#include "game/economy/AdManager.h"
#include "game/hub/HubReferences.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/presentation/UIManager.h"
#include "platform/scene/Scene.h"

namespace game {

// Does not look at the pending flag, and needs the run state, ledger and hub references to be in
// the scene.
void ExtraLifeReward::Grant(engine::Scene& scene) {
    scene.Single<RunState>()->StartReplay();
    scene.Single<ResourceLedger>()->ModifyResource("ADD", "HEART", 1);
    scene.log().Write("ADS: You earned an extra life!");
    UIManager& ui = *scene.Single<HubReferences>()->ui;
    ui._HideAnimCanvas(ui.canvasGameover);
    ui.Fade();
}

void ExtraLifeReward::GrantPending(engine::Scene& scene) {
    AdManager* ads = AdManager::MyInstance(scene);
    if (!ads || !ads->extraLife) {
        scene.log().Write("ADS: Rewarded Ad type not selected!");
        return;
    }
    Grant(scene);
    // Clearing the flag makes one choice worth one life; a repeated call only logs.
    ads->extraLife = false;
}

void ExtraLifeReward::RegisterOperation(engine::Scene& scene) {
    scene.operations().Register("ExtraLifeReward.Grant", [&scene](const std::string&) { GrantPending(scene); });
}

}  // namespace game
