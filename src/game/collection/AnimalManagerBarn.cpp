// The barn of the start screen: closed while only the starter animal is owned, opened by a check on
// the start screen once two animals are, and closed again when the saved game is erased.

#include "game/collection/AnimalManager.h"
#include "game/hub/RunState.h"
#include "game/presentation/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"

namespace game {

namespace {

UIManager& Screens(engine::Scene& scene) { return *scene.Single<UIManager>(); }

}  // namespace

void AnimalManager::FindBarn() {
    if (!barnObject) barnObject = scene().FindWithTag(kBarnTag);  // the barn is found by its tag when first needed
}

void AnimalManager::CheckForBarnDoors() {
    if (!scene().Single<RunState>()->StartScreen() || barnUnlocked) return;
    GetAllUnlocked();
    if (!barnObject) {
        // Looked up now; the next check goes on from here.
        FindBarn();
        return;
    }
    auto* renderer = barnObject->GetComponent<engine::SpriteRenderer>();
    barnAnim = barnObject->GetComponent<engine::Animator>();
    if (animalsUnlocked.size() <= 1) {
        if (renderer) renderer->sprite = barnClosed;
        return;
    }
    BarnOpenDoors();
}

void AnimalManager::BarnOpenDoors() {
    barnUnlocked = true;
    FindBarn();
    if (barnObject) {
        barnAnim = barnObject->GetComponent<engine::Animator>();
        if (barnAnim) barnAnim->SetTrigger("OPEN");
    }
    UIManager& screens = Screens(scene());
    screens._ShowCanvas(screens.canvasBarnPicker);
    BarnArrows();
}

void AnimalManager::BarnArrows() {
    FindBarn();
    if (!barnAnim) return;  // a scene built without the barn has no arrows to show
    const bool fullyShown = Screens(scene()).canvasBarnPicker->opacity == 1.0f;
    barnAnim->SetBool("ARROW", fullyShown);
}

void AnimalManager::ResetBarn() {
    barnUnlocked = false;
    FindBarn();
    if (barnObject) {
        barnAnim = barnObject->GetComponent<engine::Animator>();
        if (barnAnim) {
            barnAnim->SetTrigger("RESET");
            barnAnim->SetBool("ARROW", false);
        }
    }
    CheckForBarnDoors();
    UIManager& screens = Screens(scene());
    screens._HideCanvas(screens.canvasBarnPicker);
}

}  // namespace game
