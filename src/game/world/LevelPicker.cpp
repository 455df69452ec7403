#include "game/world/LevelPicker.h"

#include "game/presentation/UIManager.h"
#include "game/world/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIText.h"

namespace game {

void LevelPicker::Start() {
    ui = scene().Single<UIManager>();
    lvl_M = scene().Single<LevelManager>();
}

void LevelPicker::_SpawnSpecificLevel() {
    // A press can come before the button's first frame (a script's click on the frame it opens).
    if (!ui) Start();
    lvl_M->SpawnSpecificLevel(level);
    ui->_HideAnimCanvas(ui->canvasLevelPicker);
    ui->Fade();
    ui->_HideCanvas(ui->canvasTop);
    ui->_HideCanvas(ui->canvasTopLevelPicker);
    ui->backLevelPickerButton->SetActive(true);
    ui->mainMenuButton->SetActive(false);
    ui->rewardedAdButton->SetActive(false);
    ui->_SetGameoverUI("NO");
    // The start screen takes the press that starts the test run.
    ui->TriggerStartTextAnim("START");
    Log("LEVEL: Spawned level [" + std::to_string(level) + "]");
}

void LevelPicker::UpdateText(const std::string& lvlText) { levelText->SetText(lvlText); }

void LevelPicker::RegisterOperations(engine::Scene& scene) {
    // The operation keeps a reference to the scene, so the scene has to outlive its registration.
    scene.operations().Register("LevelPicker._SpawnSpecificLevel", [&scene](const std::string& buttonName) {
        engine::GameObject* button = scene.Find(buttonName);
        // An unknown name and an object without a LevelPicker both give null, so either is logged
        // and spawns nothing.
        LevelPicker* picker = button ? button->GetComponent<LevelPicker>() : nullptr;
        if (picker)
            picker->_SpawnSpecificLevel();
        else
            scene.log().Write("LEVEL: no level picker button named '" + buttonName + "'");
    });
}

}  // namespace game
