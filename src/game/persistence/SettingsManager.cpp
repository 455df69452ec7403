// The player's switches with their stored values, the review prompts at fixed death counts and the
// one-time tutorial of the first run.

#include "game/persistence/SettingsManager.h"

#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "platform/device/DeviceServices.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// The tutorial starts a second into the run and stays up for nine, or until the runner dies.
constexpr float kTutorialDelaySeconds = 1.0f;
constexpr float kTutorialShownSeconds = 9.0f;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Only the values are set here. LoadSettings leaves the switch looks alone, so Start has to bring
// them in line afterwards.
void SettingsManager::Awake() {
    versionNumber->text = "v. " + engine::DeviceServices::AppVersion();
    LoadSettings();
}

// Meant to run once: InstantiateCredits appends to allCredits without clearing it, so a second
// call would list every name twice.
void SettingsManager::Start() {
    InstantiateCredits();
    ShowSwitch(soundGO, soundGO2, sound);
    ShowSwitch(musicGO, musicGO2, music);
    // Only the flag follows the loaded switch; no theme is started or stopped at this point.
    themePlaying = music;
    ShowSwitch(vibrationGO, vibrationGO2, vibration);
}

void SettingsManager::ShowSwitch(const engine::Ref<engine::GameObject>& onLook,
                                 const engine::Ref<engine::GameObject>& offLook, bool on) {
    onLook->SetActive(on);
    offLook->SetActive(!on);
}

// Reads the members, not the store, so after a load it shows how each value was understood: a
// stored Sound of 2 is reported as False.
std::string SettingsManager::Report(const char* heading) const {
    std::string text = std::string(heading) + ": Settings\n\n";
    text += std::string(" - Vibration = ") + TrueFalse(vibration) + "\n";
    text += std::string(" - Sound = ") + TrueFalse(sound) + "\n";
    text += std::string(" - Music = ") + TrueFalse(music) + "\n";
    text += std::string(" - Reviewed = ") + TrueFalse(reviewed) + "\n";
    text += std::string(" - Prompt review one = ") + TrueFalse(promptReviewOne) + "\n";
    text += std::string(" - Prompt review two = ") + TrueFalse(promptReviewTwo) + "\n";
    text += std::string(" - Tutorial played = ") + TrueFalse(tutorialPlayed) + "\n";
    return text;
}

// Writes all seven values whether or not they changed. This is also how a finished tutorial
// reaches the store, as NewTutorial sets only the member. tutorialAsked is not among them, so a
// request for the tutorial is gone once the app closes.
void SettingsManager::SaveSettings() {
    engine::PreferencesStore& prefs = *scene().services().prefs;
    prefs.SetInt(kVibrationKey, ResourceLedger::boolToInt(vibration));
    prefs.SetInt(kSoundKey, ResourceLedger::boolToInt(sound));
    prefs.SetInt(kMusicKey, ResourceLedger::boolToInt(music));
    prefs.SetInt(kReviewedKey, ResourceLedger::boolToInt(reviewed));
    prefs.SetInt(kPromptOneKey, ResourceLedger::boolToInt(promptReviewOne));
    prefs.SetInt(kPromptTwoKey, ResourceLedger::boolToInt(promptReviewTwo));
    prefs.SetInt(kTutorialKey, ResourceLedger::boolToInt(tutorialPlayed));
    Log(Report("SAVED"));
}

void SettingsManager::LoadSettings() {
    engine::PreferencesStore& prefs = *scene().services().prefs;
    // The switches are on only for exactly 1, so a stray value such as 2 reads as off.
    sound = prefs.GetInt(kSoundKey, 1) == 1;
    music = prefs.GetInt(kMusicKey, 1) == 1;
    vibration = prefs.GetInt(kVibrationKey, 1) == 1;
    // The default here is 0, against 1 for the switches: with nothing stored, no review prompt
    // counts as shown and the tutorial is due.
    tutorialPlayed = ResourceLedger::intToBool(prefs.GetInt(kTutorialKey, 0));
    reviewed = ResourceLedger::intToBool(prefs.GetInt(kReviewedKey, 0));
    promptReviewOne = ResourceLedger::intToBool(prefs.GetInt(kPromptOneKey, 0));
    promptReviewTwo = ResourceLedger::intToBool(prefs.GetInt(kPromptTwoKey, 0));
    Log(Report("LOADED"));
}

// Members, looks and stored keys change together. If the members kept their old values, the next
// SaveSettings would write them straight back under the deleted keys.
void SettingsManager::ResetSettings() {
    sound = true;
    ShowSwitch(soundGO, soundGO2, true);
    music = true;
    ShowSwitch(musicGO, musicGO2, true);
    scene().Single<AudioManager>()->PlayNewTheme();
    vibration = true;
    ShowSwitch(vibrationGO, vibrationGO2, true);
    reviewed = promptReviewOne = promptReviewTwo = false;
    tutorialPlayed = false;
    engine::PreferencesStore& prefs = *scene().services().prefs;
    // Deleting is enough because LoadSettings falls back to the values set above: 1 for the
    // switches and 0 for the flags.
    for (const char* key : {kSoundKey, kMusicKey, kVibrationKey, kNotificationKey, kReviewedKey, kPromptOneKey,
                            kPromptTwoKey, kTutorialKey})
        prefs.DeleteKey(key);
}

UIManager& SettingsManager::Screens() { return *ui; }

// The count must match exactly. With 5 and 15 as the numbers, a count of 5 shows the first prompt
// and 15 the second, while 6 shows nothing even if the first never appeared.
void SettingsManager::PromptReview(int numberOfDeaths) {
    if (reviewed) return;
    if (numberOfDeaths == numberForPromptOne) {
        // An equal second number never gets its own prompt.
        if (promptReviewOne) return;
        // Set and stored before the panel opens, without waiting for SaveSettings, so reaching the
        // same count again does not repeat the prompt.
        promptReviewOne = true;
        StoreFlagSet(kPromptOneKey);
        ShowReviewPrompt(true);
    } else if (numberOfDeaths == numberForPromptTwo && !promptReviewTwo) {
        promptReviewTwo = true;
        StoreFlagSet(kPromptTwoKey);
        ShowReviewPrompt(false);
    }
}

// Both messages share one canvas, so one is switched off as the other goes on, before the canvas
// is shown.
void SettingsManager::ShowReviewPrompt(bool first) {
    UIManager& screens = Screens();
    screens.reviewOneGo->SetActive(first);
    screens.reviewTwoGo->SetActive(!first);
    screens._ShowCanvas(screens.canvasReview);
}

void SettingsManager::StoreFlagSet(const char* key) { scene().services().prefs->SetInt(key, 1); }

engine::Coroutine SettingsManager::NewTutorial() {
    // Each start takes a new number, and only the latest may go on. If a runner dies at 0.5
    // seconds and a new run starts at 0.8, the first sequence wakes at 1.0, finds 2 instead of its
    // own 1 and ends, rather than showing the card 0.2 seconds into the new run.
    const int sequence = ++tutorialSequences_;
    co_await engine::WaitForSeconds(kTutorialDelaySeconds);
    // A death in the first second leaves the tutorial due for the next run.
    if (sequence != tutorialSequences_ || !RunnerRunning() || !TutorialDue()) co_return;
    // Cleared only once the card is really coming up, so a request survives a run that ended
    // during the delay.
    tutorialAsked = false;
    tutorialGO->SetActive(true);
    Screens()._ShowCanvas(tutorialMaster);
    // The card never covers the game-over panel: it goes at a death.
    for (float shown = 0.0f; shown < kTutorialShownSeconds && RunnerRunning();) {
        // The runner is checked again after each frame, so a death ends the loop without waiting
        // for the rest of the time.
        co_await engine::NextFrame();
        shown += scene().time().DeltaTime();
    }
    // Reached when the time is up and after a death alike, so a card cut short still counts as
    // played.
    HideTutorial();
    // Stored with the next save, not now.
    tutorialPlayed = true;
}

// With no RunState in the scene the answer is false, which makes a waiting tutorial end instead of
// showing its card.
bool SettingsManager::RunnerRunning() {
    const RunState* run = scene().Single<RunState>();
    return run && !run->StartScreen() && !run->DeathScreen() && !run->IsGameOver();
}

void SettingsManager::HideTutorial() {
    Screens()._HideCanvas(tutorialMaster);
    tutorialGO->SetActive(false);
}

}  // namespace game
