// The review prompts at fixed death counts and the one-time tutorial of the first run.

#include "game/persistence/SettingsManager.h"

#include "game/presentation/UIManager.h"
#include "game/run/GameManager.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// The tutorial starts a second into the run and stays up for nine.
constexpr float kTutorialDelaySeconds = 1.0f;
constexpr float kTutorialShownSeconds = 9.0f;

}  // namespace

UIManager* SettingsManager::Screens() {
    if (!ui) {
        if (!gameManager) gameManager = GameManager::MyInstance(scene());
        if (gameManager) ui = gameManager->ui;
    }
    return ui.Get();
}

void SettingsManager::PromptReview(int numberOfDeaths) {
    if (reviewed) return;
    if (numberOfDeaths == numberForPromptOne) {
        // An equal second number never gets its own prompt.
        if (promptReviewOne) return;
        promptReviewOne = true;
        StoreFlagSet("promptReviewOne");
        ShowReviewPrompt(true);
    } else if (numberOfDeaths == numberForPromptTwo && !promptReviewTwo) {
        promptReviewTwo = true;
        StoreFlagSet("promptReviewTwo");
        ShowReviewPrompt(false);
    }
}

void SettingsManager::ShowReviewPrompt(bool first) {
    UIManager* screens = Screens();
    if (!screens) return;
    if (screens->reviewOneGo) screens->reviewOneGo->SetActive(first);
    if (screens->reviewTwoGo) screens->reviewTwoGo->SetActive(!first);
    screens->_ShowCanvas(screens->canvasReview);
}

void SettingsManager::StoreFlagSet(const char* key) {
    if (engine::PreferencesStore* prefs = scene().services().prefs) prefs->SetInt(key, 1);
}

engine::Coroutine SettingsManager::NewTutorial() {
    co_await engine::WaitForSeconds(kTutorialDelaySeconds);
    UIManager* screens = Screens();
    if (!tutorialPlayed) {
        if (tutorialGO) tutorialGO->SetActive(true);
        if (screens) screens->_ShowCanvas(tutorialMaster);
    }
    co_await engine::WaitForSeconds(kTutorialShownSeconds);
    screens = Screens();
    if (screens) screens->_HideCanvas(tutorialMaster);
    if (tutorialGO) tutorialGO->SetActive(false);
    // Stored with the next save, not now.
    tutorialPlayed = true;
}

}  // namespace game
