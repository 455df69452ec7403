// What the settings screen's controls do: the three switches, vibration, the outside links and the
// store review page, the credits list and the tutorial on demand.

#include <functional>

#include "game/hub/ResourceLedger.h"
#include "game/hub/StoredProgress.h"
#include "game/persistence/Credits.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "platform/device/DeviceServices.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

// Each operation looks the controller up when it is called, not when it is registered, so
// registering needs no controller yet and a call without one does nothing. The text argument
// passed to an operation is ignored.
void SettingsManager::RegisterOperations(engine::Scene& scene) {
    auto on = [&scene](const std::string& name, std::function<void(SettingsManager&)> op) {
        // op is copied into the stored function because the parameter is gone once this helper
        // returns. The scene is held by reference and has to outlive the operation.
        scene.operations().Register("SettingsManager." + name, [&scene, op](const std::string&) {
            if (SettingsManager* settings = scene.Single<SettingsManager>()) op(*settings);
        });
    };
    on("ToggleSound", &SettingsManager::ToggleSound);
    on("ToggleMusic", &SettingsManager::ToggleMusic);
    on("ToggleVibration", &SettingsManager::ToggleVibration);
    on("VibrateNow", &SettingsManager::VibrateNow);
    on("OpenReview", &SettingsManager::OpenReview);
    on("OpenPrivacyPolicy", &SettingsManager::OpenPrivacyPolicy);
    on("OpenTermsOfService", &SettingsManager::OpenTermsOfService);
    on("OpenDiscord", &SettingsManager::OpenDiscord);
    on("OpenPatreon", &SettingsManager::OpenPatreon);
    on("OpenSocials", &SettingsManager::OpenSocials);
    on("_RandomFirstCredit", &SettingsManager::_RandomFirstCredit);
    on("StartTutorial", &SettingsManager::StartTutorial);
}

// Writes this one key only; the other settings wait for SaveSettings.
void SettingsManager::StoreSwitch(const char* key, bool on) {
    scene().services().prefs->SetInt(key, ResourceLedger::boolToInt(on));
}

void SettingsManager::ToggleSound() {
    sound = !sound;
    ShowSwitch(soundGO, soundGO2, sound);
    StoreSwitch(kSoundKey, sound);
}

void SettingsManager::ToggleVibration() {
    vibration = !vibration;
    ShowSwitch(vibrationGO, vibrationGO2, vibration);
    StoreSwitch(kVibrationKey, vibration);
}

// The switch is flipped before AudioManager is called, so code that reads music during the stop or
// start already sees the new value.
void SettingsManager::ToggleMusic() {
    music = !music;
    ShowSwitch(musicGO, musicGO2, music);
    AudioManager& audio = *scene().Single<AudioManager>();
    if (!music) {
        themePlaying = false;
        audio.StopThemes();
    } else {
        audio.PlayNewTheme();
    }
    StoreSwitch(kMusicKey, music);
}

// StoredProgress is read first, even with vibration off, so the scene must hold one whenever this
// is called. Without a device service the call does nothing.
void SettingsManager::VibrateNow() {
    if (scene().Single<StoredProgress>()->ITCHIO.webVersion || !vibration) return;
    if (engine::DeviceServices* device = scene().services().device) device->Vibrate();
}

void SettingsManager::OpenLink(const std::string& url) {
    if (engine::DeviceServices* device = scene().services().device) device->OpenUrl(url);
}

// Only an iPhone gets the App Store address; any other platform takes the Play Store branch.
void SettingsManager::OpenReview() {
    engine::DeviceServices* device = scene().services().device;
    if (device && device->Platform() == engine::PlatformKind::IPhone) {
        Log("REVIEW: We send them to the App Store");
        OpenLink(links.reviewAppStore);
    } else {
        Log("REVIEW: We send them to the Play Store");
        OpenLink(links.reviewPlayStore);
    }
    // reviewed alone already stops PromptReview at its first line. Members and store are set
    // together, so a later load or save keeps the same answer.
    reviewed = promptReviewOne = promptReviewTwo = true;
    for (const char* key : {kReviewedKey, kPromptOneKey, kPromptTwoKey}) StoreFlagSet(key);
}

void SettingsManager::OpenPrivacyPolicy() { OpenLink(links.privacyPolicy); }
void SettingsManager::OpenTermsOfService() { OpenLink(links.termsOfService); }
void SettingsManager::OpenDiscord() { OpenLink(links.discord); }
void SettingsManager::OpenPatreon() { OpenLink(links.patreon); }
void SettingsManager::OpenSocials() { OpenLink(links.socials); }

// The template is dereferenced for each entry, so it must be set unless creditedEntries is empty.
// Lines are cloned in entry order, which allCredits keeps.
void SettingsManager::InstantiateCredits() {
    for (const int64_t entry : creditedEntries) {
        engine::GameObject& line = scene().Instantiate(*creditTemplate, {}, creditParent.Get());
        // The line's binding shows its entry in the player's language, and again at a change.
        if (auto* words = line.GetComponent<engine::LocalizeStringEvent>()) words->SetEntry("String Table", entry);
        // Added even when the clone has no Credits component, which is why _RandomFirstCredit
        // checks the entry before using it.
        allCredits.emplace_back(line.GetComponent<Credits>());
    }
}

// The pick is used directly as an index, so it must stay below the size: with three lines, 0, 1 or
// 2. Only the order on screen changes; allCredits stays in cloning order.
void SettingsManager::_RandomFirstCredit() {
    if (allCredits.empty()) return;
    const int pick = scene().random().Range(0, static_cast<int>(allCredits.size()));
    if (Credits* line = allCredits[pick].Get()) line->gameObject().SetAsFirstSibling();
}

// The card teaches a run's controls, so it waits for the next run rather than covering the menus.
void SettingsManager::StartTutorial() { tutorialAsked = true; }

// TutorialDue is asked here and again after the delay in NewTutorial, since the answer can change
// while the sequence waits.
void SettingsManager::OnRunStart() {
    if (TutorialDue()) StartCoroutine(NewTutorial());
}

}  // namespace game
