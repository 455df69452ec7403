/*
 * Keeps the player's accessibility choices and carries them into the running scene: the pace to
 * the clock, reduced motion to the panels' animators, and both to the page's labels and switches.
 * Awake reads the stored choices and Start applies them. A button press changes a choice and goes
 * through Store, which saves and then applies. A change of language refreshes what the page shows,
 * through a subscription held from Start to OnDestroy.
 */
#include "game/access/AccessSettings.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/localization/LocalizationService.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

template <size_t N>
int Offered(int value, const int (&choices)[N]) {
    // A stored value that is not in the list, such as 90, becomes the first choice, 100.
    return std::find(std::begin(choices), std::end(choices), value) != std::end(choices) ? value : choices[0];
}

template <size_t N>
int NextOf(int value, const int (&choices)[N]) {
    const auto* at = std::find(std::begin(choices), std::end(choices), value);
    // The walk wraps round: 100 goes to 85, 85 to 70 and 70 back to 100. The test for a missing
    // value comes first, because stepping on from the end would leave the array.
    return at == std::end(choices) || at + 1 == std::end(choices) ? choices[0] : *(at + 1);
}

void ShowSwitch(const engine::Ref<engine::GameObject>& onLook, const engine::Ref<engine::GameObject>& offLook,
                bool on) {
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void Fill(std::string& line, const char* slot, const std::string& filling) {
    // The 3 is the length of "{0}", the slot both callers pass. A translation without the slot
    // stays as it is.
    if (const auto at = line.find(slot); at != std::string::npos) line.replace(at, 3, filling);
}

// "70 %", "70%": as the language writes a percentage.
std::string PercentText(int percent, const engine::LocalizationService* localization) {
    std::string line = engine::LocalizationService::Translate(localization, "{0}%");
    Fill(line, "{0}", std::to_string(percent));
    return line;
}

// "Assist 70 %": the game-over panel's mark of a slowed run.
std::string AssistMarkText(int percent, const engine::LocalizationService* localization) {
    std::string line = engine::LocalizationService::Translate(localization, "Assist {0}");
    Fill(line, "{0}", PercentText(percent, localization));
    return line;
}

}  // namespace

void AccessSettings::RegisterOperations(engine::Scene& scene) {
    auto on = [&scene](const char* name, void (AccessSettings::*call)()) {
        // The component is looked up when the operation runs, so a press in a scene without one
        // does nothing.
        scene.operations().Register(std::string("AccessSettings.") + name, [&scene, call](const std::string&) {
            if (AccessSettings* access = scene.Single<AccessSettings>()) (access->*call)();
        });
    };
    on("NextAssist", &AccessSettings::NextAssist);
    on("ToggleReducedMotion", &AccessSettings::ToggleReducedMotion);
}

void AccessSettings::Awake() {
    const engine::PreferencesStore* prefs = scene().services().prefs;
    if (!prefs) return;  // a scene without a store keeps the defaults
    assistPercent = Offered(prefs->GetInt(kAssistKey, 100), kAssistChoices);
    // Only a stored 1 means on; any other number reads as off.
    reducedMotion = prefs->GetInt(kReducedMotionKey, 0) == 1;
    assistedBests.Load(*prefs);
}

void AccessSettings::Start() {
    if (engine::LocalizationService* localization = scene().services().localization)
        localeSubscription_ = localization->Subscribe([this] { ShowChoices(); });
    Apply();
}

void AccessSettings::OnDestroy() {
    // The subscribed callback holds this object, so it must not outlive it. An id of 0 means that
    // Start did not subscribe.
    if (engine::LocalizationService* localization = scene().services().localization;
        localization && localeSubscription_)
        localization->Unsubscribe(localeSubscription_);
}

void AccessSettings::NextAssist() {
    assistPercent = NextOf(assistPercent, kAssistChoices);
    Store();
}

void AccessSettings::ToggleReducedMotion() {
    reducedMotion = !reducedMotion;
    Store();
}

bool AccessSettings::ScoreAssistedRun(int distance, int seconds) {
    return assistedBests.Offer(distance, seconds, scene().services().prefs);
}

void AccessSettings::Store() {
    // Without a store the choice still takes effect, but is not kept for the next start.
    if (engine::PreferencesStore* prefs = scene().services().prefs) {
        prefs->SetInt(kAssistKey, assistPercent);
        prefs->SetInt(kReducedMotionKey, reducedMotion ? 1 : 0);
    }
    Apply();
}

void AccessSettings::Apply() {
    scene().time().SetPace(Pace());
    StillPanels();
    ShowChoices();
}

void AccessSettings::StillPanels() {
    // The flag is set both ways, so switching reduced motion off lets the panels move again.
    // Animators that are not panel tweens keep their own setting.
    for (engine::Animator* animator : scene().FindObjectsOfType<engine::Animator>(true))
        if (animator->panelTween) animator->instant = reducedMotion;
}

void AccessSettings::ShowChoices() {
    const engine::LocalizationService* localization = scene().services().localization;
    if (assistLabel) assistLabel->SetText(PercentText(assistPercent, localization));
    if (assistBadge) assistBadge->SetActive(AssistOn());
    ShowSwitch(reducedMotionGO, reducedMotionGO2, reducedMotion);
    if (assistBadgeText) assistBadgeText->SetText(AssistMarkText(assistPercent, localization));
}

bool ReducedMotion(const engine::Scene& scene) {
    const AccessSettings* access = scene.Single<AccessSettings>();
    return access && access->reducedMotion;
}

}  // namespace game
