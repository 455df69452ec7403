#include "game/economy/ExtraLifeReward.h"

#include "game/economy/AdManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/GameManager.h"
#include "platform/scene/Scene.h"

namespace game {

void ExtraLifeReward::Grant(engine::Scene& scene) {
    GameManager* hub = GameManager::MyInstance(scene);
    if (!hub) return;
    hub->StartCoroutine(hub->Replay());
    hub->ModifyResource("ADD", "HEART", 1);
    scene.log().Write("ADS: You earned an extra life!");
    UIManager* ui = hub->ui ? hub->ui.Get() : UIManager::MyInstance(scene);
    if (!ui) return;
    ui->_HideAnimCanvas(ui->canvasGameover);
    ui->Fade();
}

void ExtraLifeReward::GrantPending(engine::Scene& scene) {
    AdManager* ads = AdManager::MyInstance(scene);
    if (!ads || !ads->extraLife) {
        scene.log().Write("ADS: Rewarded Ad type not selected!");
        return;
    }
    Grant(scene);
    ads->extraLife = false;
}

void ExtraLifeReward::RegisterOperation(engine::Scene& scene) {
    scene.operations().Register("ExtraLifeReward.Grant", [&scene](const std::string&) { GrantPending(scene); });
}

}  // namespace game
