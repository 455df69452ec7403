#pragma once
// The settings controller: the player's three switches (sound effects, music, vibration), the review
// prompts, the one-time tutorial, and the saving, loading and resetting of all of them.

#include <string>
#include <vector>

#include "game/hub/Vibration.h"
#include "game/presentation/SoundSwitches.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/time/Coroutine.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIText.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class Credits;
class UIManager;

/// Settings, review prompts and the tutorial.
class SettingsManager : public engine::Component, public SoundSwitches, public Vibration {
public:
    /// Stored key of the sound effects switch (1 = on).
    static constexpr const char* kSoundKey = "Sound";
    /// Stored key of the music switch (1 = on).
    static constexpr const char* kMusicKey = "Music";
    /// Stored key of the vibration switch (1 = on).
    static constexpr const char* kVibrationKey = "Vibration";
    /// Stored key of the review page having been opened.
    static constexpr const char* kReviewedKey = "reviewed";
    /// Stored key of the first review prompt having been shown.
    static constexpr const char* kPromptOneKey = "promptReviewOne";
    /// Stored key of the second review prompt having been shown.
    static constexpr const char* kPromptTwoKey = "promptReviewTwo";
    /// Stored key of the tutorial having been played.
    static constexpr const char* kTutorialKey = "tutorialPlayed";
    /// A key an older build wrote; the reset deletes it, nothing reads or writes it.
    static constexpr const char* kNotificationKey = "Notification";

    /// Shows the app version ("v. 1.2.3").
    engine::Ref<engine::UIText> versionNumber;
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
    /// Vibration on.
    bool vibration = true;
    /// The on look of the music switch.
    engine::Ref<engine::GameObject> musicGO;
    /// The off look of the music switch.
    engine::Ref<engine::GameObject> musicGO2;
    /// The on look of the sound switch.
    engine::Ref<engine::GameObject> soundGO;
    /// The off look of the sound switch.
    engine::Ref<engine::GameObject> soundGO2;
    /// The on look of the vibration switch.
    engine::Ref<engine::GameObject> vibrationGO;
    /// The off look of the vibration switch.
    engine::Ref<engine::GameObject> vibrationGO2;
    /// One credits line (carries a Credits component).
    const engine::Template* creditTemplate = nullptr;
    /// Where the credits lines are cloned.
    engine::Ref<engine::GameObject> creditParent;
    /// The cloned lines, in cloning order.
    std::vector<engine::Ref<Credits>> allCredits;
    /// The string table entries of the credited names, in order (scene value).
    std::vector<int64_t> creditedEntries;
    /// The tutorial has been played.
    bool tutorialPlayed = false;
    /// "How to play" was pressed: the next run shows the tutorial even though it was played.
    bool tutorialAsked = false;
    /// The tutorial's content.
    engine::Ref<engine::GameObject> tutorialGO;
    /// The tutorial panel.
    engine::Ref<engine::Panel> tutorialMaster;

    /// The outside pages the settings screen opens (scene values, from the game's fixed list).
    struct Links {
        std::string privacyPolicy;
        std::string termsOfService;
        std::string discord;
        std::string patreon;
        std::string socials;
        std::string reviewAppStore;
        std::string reviewPlayStore;
    };
    /// The outside pages.
    Links links;

    /// Registers the settings screen's operations ("SettingsManager.ToggleSound", ...).
    static void RegisterOperations(engine::Scene& scene);

    /// Shows the version and loads the stored settings.
    void Awake() override;
    /// Shows each switch in its stored state.
    void Start() override;

    /// Flips the sound effects switch, shows its look and stores it at once.
    void ToggleSound();
    /// Flips the music switch (stopping or starting the theme), shows its look and stores it at once.
    void ToggleMusic();
    /// Flips the vibration switch, shows its look and stores it at once.
    void ToggleVibration();
    /// Vibrates once when vibration is on, never in the web build.
    void VibrateNow() override;
    /// Opens the store review page for this platform and ends the review prompts for good.
    void OpenReview();
    /// Opens the privacy policy page.
    void OpenPrivacyPolicy();
    /// Opens the terms of service page.
    void OpenTermsOfService();
    /// Opens the invitation to the game's chat server.
    void OpenDiscord();
    /// Opens the maker's supporter page.
    void OpenPatreon();
    /// Opens the maker's link page.
    void OpenSocials();
    /// Clones one credits line per credited name under creditParent.
    void InstantiateCredits();
    /// Moves one random credits line to the top of the list.
    void _RandomFirstCredit();
    /// "How to play": the next run started shows the tutorial, whether or not it was played.
    void StartTutorial();
    /// True when a run starting now should play the tutorial: never played, or asked for.
    bool TutorialDue() const { return !tutorialPlayed || tutorialAsked; }
    /// A run starts: the tutorial plays when it is due.
    void OnRunStart();

    /// Shows a review prompt when the all-time death count reaches one of the prompt numbers.
    void PromptReview(int numberOfDeaths);
    /// Plays the tutorial a second into a run; the card goes after nine seconds or at the runner's death.
    engine::Coroutine NewTutorial();
    /// Stores the three switches, the review flags and the tutorial flag.
    void SaveSettings();
    /// Reads the three switches, the review flags and the tutorial flag (the looks stay as they are).
    void LoadSettings();
    /// Turns every switch on (a new theme starts), clears the review and tutorial flags, deletes their keys.
    void ResetSettings();

private:
    /// The screens controller (wired by the scene builder).
    UIManager& Screens();
    /// Shows the review panel with one of its two messages.
    void ShowReviewPrompt(bool first);
    /// Writes a flag to the preferences store as 1.
    void StoreFlagSet(const char* key);
    /// Writes a switch to the preferences store as 1 or 0.
    void StoreSwitch(const char* key, bool on);
    /// Opens one address of the fixed list through the device.
    void OpenLink(const std::string& url);
    /// Shows a switch's on look (and hides its off look) or the reverse.
    static void ShowSwitch(const engine::Ref<engine::GameObject>& onLook,
                           const engine::Ref<engine::GameObject>& offLook, bool on);
    /// The seven values, one per line, for the save and load reports.
    std::string Report(const char* heading) const;
    /// True while the runner runs: a run started, and no death since.
    bool RunnerRunning();
    /// Takes the tutorial's card down.
    void HideTutorial();

    /// Counts the tutorial sequences started, so an older one left waiting ends quietly.
    int tutorialSequences_ = 0;
};

}  // namespace game
