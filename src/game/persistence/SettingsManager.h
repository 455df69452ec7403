#pragma once
// The settings controller: the player's switches, the review prompts and the one-time tutorial.
// Only what a run needs is declared so far.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Coroutine.h"
#include "platform/ui/Panel.h"

namespace game {

class GameManager;
class UIManager;

/// Settings, review prompts and the tutorial.
class SettingsManager : public engine::Component {
public:
    /// The hub.
    engine::Ref<GameManager> gameManager;
    /// Screens controller, taken from the hub.
    engine::Ref<UIManager> ui;
    /// The player has opened the store review page.
    bool reviewed = false;
    /// The first review prompt has been shown.
    bool promptReviewOne = false;
    /// The second review prompt has been shown.
    bool promptReviewTwo = false;
    /// All-time death count that shows the first review prompt (scene value).
    int numberForPromptOne = 5;
    /// All-time death count that shows the second review prompt (scene value).
    int numberForPromptTwo = 15;
    /// Sound effects on.
    bool sound = true;
    /// The tutorial has been played.
    bool tutorialPlayed = false;
    /// The tutorial's content.
    engine::Ref<engine::GameObject> tutorialGO;
    /// The tutorial panel.
    engine::Ref<engine::Panel> tutorialMaster;

    /// Shows a review prompt when the all-time death count reaches one of the prompt numbers.
    void PromptReview(int numberOfDeaths);
    /// Plays the tutorial at the start of the first run.
    engine::Coroutine NewTutorial();

private:
    /// The screens controller, taken from the hub when not wired.
    UIManager* Screens();
    /// Shows the review panel with one of its two messages.
    void ShowReviewPrompt(bool first);
    /// Writes a flag to the preferences store as 1.
    void StoreFlagSet(const char* key);
};

}  // namespace game
