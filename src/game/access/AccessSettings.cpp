#include "game/access/AccessSettings.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/localization/LocalizationService.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UISystem.h"

namespace game {

namespace {

// A stored choice the page no longer offers counts as `fallback`.
template <class Choices>
int Offered(int value, const Choices& choices, int fallback) {
    return std::find(std::begin(choices), std::end(choices), value) != std::end(choices) ? value : fallback;
}

template <class Choices>
int NextOf(int value, const Choices& choices) {
    const auto at = std::find(std::begin(choices), std::end(choices), value);
    return at == std::end(choices) || std::next(at) == std::end(choices) ? *std::begin(choices) : *std::next(at);
}

void ShowSwitch(const engine::Ref<engine::GameObject>& onLook, const engine::Ref<engine::GameObject>& offLook,
                bool on) {
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}

void Fill(std::string& line, const char* slot, const std::string& filling) {
    if (const auto at = line.find(slot); at != std::string::npos) line.replace(at, 3, filling);
}

// "70 %", "70%": as the language writes a percentage.
std::string PercentText(int percent, const engine::LocalizationService* localization) {
    std::string line = engine::LocalizationService::Translate(localization, "{0}%");
    Fill(line, "{0}", std::to_string(percent));
    return line;
}

// "1.2 s", "1,2 s": an interval as the language writes it, to a tenth of a second.
std::string SecondsText(int milliseconds, const engine::LocalizationService* localization) {
    std::string line = engine::LocalizationService::Translate(localization, "{0}.{1} s");
    Fill(line, "{0}", std::to_string(milliseconds / 1000));
    Fill(line, "{1}", std::to_string(milliseconds % 1000 / 100));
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
        scene.operations().Register(std::string("AccessSettings.") + name, [&scene, call](const std::string&) {
            if (AccessSettings* access = scene.Single<AccessSettings>()) (access->*call)();
        });
    };
    on("NextAssist", &AccessSettings::NextAssist);
    on("ToggleReducedMotion", &AccessSettings::ToggleReducedMotion);
    on("ToggleLargerText", &AccessSettings::ToggleLargerText);
    on("ToggleOneSwitch", &AccessSettings::ToggleOneSwitch);
    on("NextScanInterval", &AccessSettings::NextScanInterval);
}

void AccessSettings::Awake() {
    scanMs = defaultScanMs;
    const engine::PreferencesStore* prefs = scene().services().prefs;
    if (!prefs) return;  // a scene without a store keeps the defaults
    assistPercent = Offered(prefs->GetInt(kAssistKey, 100), kAssistChoices, kAssistChoices[0]);
    reducedMotion = prefs->GetInt(kReducedMotionKey, 0) == 1;
    largerText = prefs->GetInt(kLargerTextKey, 0) == 1;
    oneSwitch = prefs->GetInt(kOneSwitchKey, 0) == 1;
    scanMs = Offered(prefs->GetInt(kScanKey, defaultScanMs), scanChoicesMs, defaultScanMs);
    assistedBests.Load(*prefs);
}

void AccessSettings::Start() {
    if (engine::LocalizationService* localization = scene().services().localization)
        localeSubscription_ = localization->Subscribe([this] { ShowChoices(); });
    Apply();
}

void AccessSettings::OnDestroy() {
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

void AccessSettings::ToggleLargerText() {
    largerText = !largerText;
    Store();
}

void AccessSettings::ToggleOneSwitch() {
    oneSwitch = !oneSwitch;
    Store();
}

void AccessSettings::NextScanInterval() {
    scanMs = NextOf(scanMs, scanChoicesMs);
    Store();
}

bool AccessSettings::ScoreAssistedRun(int distance, int seconds) {
    return assistedBests.Offer(distance, seconds, scene().services().prefs);
}

void AccessSettings::Store() {
    if (engine::PreferencesStore* prefs = scene().services().prefs) {
        prefs->SetInt(kAssistKey, assistPercent);
        prefs->SetInt(kReducedMotionKey, reducedMotion ? 1 : 0);
        prefs->SetInt(kLargerTextKey, largerText ? 1 : 0);
        prefs->SetInt(kOneSwitchKey, oneSwitch ? 1 : 0);
        prefs->SetInt(kScanKey, scanMs);
    }
    Apply();
}

void AccessSettings::Apply() {
    scene().time().SetPace(Pace());
    // Texts are fitted to their boxes as they are drawn: every screen, one already open too, follows.
    scene().System<engine::UISystem>().SetTextScale(largerText ? largerTextScale : 1.0f);
    scene().System<engine::UISystem>().SetScanInterval(oneSwitch ? ScanSeconds() : 0.0f);
    StillPanels();
    ShowChoices();
}

void AccessSettings::StillPanels() {
    for (engine::Animator* animator : scene().FindObjectsOfType<engine::Animator>(true))
        if (animator->panelTween) animator->instant = reducedMotion;
}

void AccessSettings::ShowChoices() {
    const engine::LocalizationService* localization = scene().services().localization;
    if (assistLabel) assistLabel->SetText(PercentText(assistPercent, localization));
    if (assistBadge) assistBadge->SetActive(AssistOn());
    ShowSwitch(reducedMotionGO, reducedMotionGO2, reducedMotion);
    ShowSwitch(largerTextGO, largerTextGO2, largerText);
    ShowSwitch(oneSwitchGO, oneSwitchGO2, oneSwitch);
    if (scanLabel) scanLabel->SetText(SecondsText(scanMs, localization));
    if (assistBadgeText) assistBadgeText->SetText(AssistMarkText(assistPercent, localization));
}

bool ReducedMotion(const engine::Scene& scene) {
    const AccessSettings* access = scene.Single<AccessSettings>();
    return access && access->reducedMotion;
}

float ParallaxShare(const engine::Scene& scene) {
    const AccessSettings* access = scene.Single<AccessSettings>();
    return access ? access->ParallaxShare() : 1.0f;
}

}  // namespace game
