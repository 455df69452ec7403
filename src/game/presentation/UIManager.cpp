// Switching panels: plain and animated show and hide, the silhouette backdrop, the game-over
// panel's two forms and its "New best!", the start text's animation, a lost heart's break and the
// collection book's title.

#include "game/presentation/UIManager.h"

#include <iterator>

#include "platform/animation/Animator.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// How long the silhouette waits before fading, so a closing panel's animation starts first.
constexpr float kFadeDelaySeconds = 0.05f;
// "String Table" entries of the end-of-run title: after a scored run and after a level test.
constexpr int64_t kGameoverTitleEntry = 101;
constexpr int64_t kFinishedTitleEntry = 102;

void Trigger(engine::Animator* animator, const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

engine::Animator* PanelAnimator(const engine::Panel& panel) {
    return panel.gameObject().GetComponent<engine::Animator>();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) { object->SetActive(active); }

}  // namespace

UIManager* UIManager::MyInstance(engine::Scene& scene) { return scene.Single<UIManager>(); }

void UIManager::_ShowCanvas(engine::Ref<engine::Panel> panel) {
    if (!panel) return;  // a control may name no panel
    panel->opacity = 1.0f;
    panel->blocksInput = true;
}

void UIManager::_HideCanvas(engine::Ref<engine::Panel> panel) {
    if (!panel) return;  // a control may name no panel
    panel->opacity = 0.0f;
    panel->blocksInput = false;
}

void UIManager::_ShowAnimCanvas(engine::Ref<engine::Panel> panel) {
    ShowSihlouette();
    if (!panel) return;  // a control may name no panel
    panel->opacity = 1.0f;
    panel->blocksInput = true;
    Trigger(PanelAnimator(*panel), "START");
}

void UIManager::_HideAnimCanvas(engine::Ref<engine::Panel> panel) {
    if (!panel) return;  // a control may name no panel
    // The panel's "END" animation owns the fade-out; only the input is released at once.
    Trigger(PanelAnimator(*panel), "END");
    panel->blocksInput = false;
}

void UIManager::ShowSihlouette() { Trigger(animatorSihlouette.Get(), "SHOW"); }

void UIManager::Fade() { StartCoroutine(FadeSihlouette(kFadeDelaySeconds)); }

engine::Coroutine UIManager::FadeSihlouette(float delay) {
    co_await engine::WaitForSeconds(delay);
    Trigger(animatorSihlouette.Get(), "FADE");
}

void UIManager::_HideIndexCanvases() {
    for (const engine::Ref<engine::Panel>& page : indexCanvases) _HideCanvas(page);
}

void UIManager::_SetGameoverUI(const std::string& gameoverYESNO) {
    const bool scoredRun = gameoverYESNO == "YES";
    if (!scoredRun && gameoverYESNO != "NO") return;
    SetActive(backLevelPickerButton, !scoredRun);
    SetActive(mainMenuButton, scoredRun);
    SetActive(rewardedAdButton, scoredRun);
    // A bound title follows later language changes too; an unbound one is translated once.
    if (auto* bound = gameoverTitleText->gameObject().GetComponent<engine::LocalizeStringEvent>())
        bound->SetEntry("String Table", scoredRun ? kGameoverTitleEntry : kFinishedTitleEntry);
    else
        gameoverTitleText->SetText(engine::LocalizationService::Translate(scene().services().localization,
                                                                          scoredRun ? "Gameover" : "Finished"));
}

void UIManager::TriggerStartTextAnim(const std::string& CAPS) { Trigger(animatorStartText.Get(), CAPS); }

void UIManager::ShowRunScreens() {
    _HideCanvas(canvasBarnPicker);
    _ShowCanvas(canvasBottom);
    _HideCanvas(canvasTop);
}

void UIManager::OnRunStart() { TriggerStartTextAnim("VANISH"); }

void UIManager::ResetAnimalChooser() {}

void UIManager::BreakHeart(int heartIndex) {
    const engine::Ref<engine::Animator> looks[] = {heartBreak1, heartBreak2, heartBreak3};
    if (heartIndex < 0 || heartIndex >= static_cast<int>(std::size(looks))) return;
    Trigger(looks[heartIndex].Get(), "BREAK");
}

void UIManager::ShowNewBest(bool shown) { SetActive(newBestBadge, shown); }

void UIManager::_ChangeIndexTitleText(engine::Ref<engine::UIText> newText) {
    if (newText && indexGroupText) indexGroupText->SetText(newText->text);
}

}  // namespace game
