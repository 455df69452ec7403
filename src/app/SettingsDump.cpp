/*
 * Turns the scene's settings, language and accessibility state into JSON for the state dump.
 * AddSettingsDumpSections registers one callback per section, and the callbacks look their
 * components up when the dump runs them, so the values are those of that moment. The sections read
 * the state and change nothing. A missing component does not stop the dump: its section becomes
 * null, or its keys are left out or get placeholder values.
 */
#include "app/SettingsDump.h"

#include "game/access/AccessSettings.h"
#include "game/access/ControlBindings.h"
#include "game/persistence/Credits.h"
#include "game/persistence/DisplaySettings.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/LocalizationManager.h"
#include "platform/core/KeyNames.h"
#include "platform/device/DeviceServices.h"
#include "platform/localization/LocalizationService.h"
#include "platform/scene/Scene.h"
#include "sim/StateDump.h"

namespace app {

namespace {

using nlohmann::json;

// Which look a switch shows: "on", "off", or what is odd about it ("both", "none").
json SwitchLook(const engine::Ref<engine::GameObject>& onLook, const engine::Ref<engine::GameObject>& offLook) {
    // A look that is not there counts as hidden, so a switch with neither object reads "none".
    const bool on = onLook && onLook->ActiveSelf();
    const bool off = offLook && offLook->ActiveSelf();
    // The two looks should be opposites. When exactly one is active, the on look decides the word;
    // when they agree, both are active or neither is, and testing one of them is enough to tell
    // which.
    if (on != off) return on ? "on" : "off";
    return on ? "both" : "none";
}

// The display switch: what it holds, what it shows and the mode the device is in.
json FullscreenSection(engine::Scene& scene) {
    auto* display = scene.Single<game::DisplaySettings>();
    if (!display) return nullptr;
    const engine::DeviceServices* device = scene.services().device;
    // The stored choice and the device's own mode stand side by side, so a dump shows when they
    // disagree. Without device services the mode is null, which keeps it apart from a false that
    // the device reported.
    return {{"on", display->fullscreen},
            {"look", SwitchLook(display->fullscreenGO, display->fullscreenGO2)},
            {"device", device ? json(device->Fullscreen()) : json(nullptr)}};
}

json SettingsSection(engine::Scene& scene) {
    auto* settings = scene.Single<game::SettingsManager>();
    if (!settings) return nullptr;
    json credits = json::array();
    // Children without a Credits component are skipped, while a credit without its name text stays
    // in the list as null, so the list still has one entry per credit.
    if (settings->creditParent)
        for (const engine::GameObject* line : settings->creditParent->Children())
            if (const auto* credit = line->GetComponent<game::Credits>())
                credits.push_back(credit->creditNameText ? json(credit->creditNameText->text) : json(nullptr));
    // The tutorial counts as shown by its panel's opacity: 0 is hidden, and a value such as 0.1 is
    // already shown. A missing panel gives false.
    return {{"sound", settings->sound},
            {"music", settings->music},
            {"vibration", settings->vibration},
            {"reviewed", settings->reviewed},
            {"promptReviewOne", settings->promptReviewOne},
            {"promptReviewTwo", settings->promptReviewTwo},
            {"tutorialPlayed", settings->tutorialPlayed},
            {"tutorialAsked", settings->tutorialAsked},
            {"themePlaying", settings->themePlaying},
            {"soundLook", SwitchLook(settings->soundGO, settings->soundGO2)},
            {"musicLook", SwitchLook(settings->musicGO, settings->musicGO2)},
            {"vibrationLook", SwitchLook(settings->vibrationGO, settings->vibrationGO2)},
            {"tutorialShown", settings->tutorialMaster && settings->tutorialMaster->opacity > 0.0f},
            {"numberForPromptOne", settings->numberForPromptOne},
            {"numberForPromptTwo", settings->numberForPromptTwo},
            {"versionNumber", settings->versionNumber ? json(settings->versionNumber->text) : json(nullptr)},
            {"credits", credits},
            {"fullscreen", FullscreenSection(scene)}};
}

json SlotName(const std::optional<game::BindingSlot>& slot) {
    if (!slot) return nullptr;
    // The words are picked by the enum's value, so they must stay in the order Jump, Ability,
    // Pause. The slot of Ability with pad set gives "abilityPad".
    constexpr const char* kActions[] = {"jump", "ability", "pause"};
    return std::string(kActions[static_cast<int>(slot->action)]) + (slot->pad ? "Pad" : "Key");
}

json KeyList(const std::vector<engine::Key>& keys) {
    json out = json::array();
    for (engine::Key key : keys) out.push_back(std::string(engine::KeyName(key)));
    return out;
}

// The accessibility page: every binding and choice, and what the input and the clock do with them.
json AccessSection(engine::Scene& scene) {
    json out = json::object();
    if (const auto* controls = scene.Single<game::ControlBindings>()) {
        json bindings = json::object();
        for (game::ControlAction action : game::kControlActions)
            for (bool pad : {false, true}) {
                const game::BindingSlot slot{action, pad};
                // The slot passed here is never empty, so SlotName returns text and not null, and
                // taking it as a string cannot fail.
                bindings[SlotName(slot).get<std::string>()] =
                    std::string(engine::KeyName(controls->Table().Bound(slot)));
            }
        out["bindings"] = bindings;
        out["jumpKeys"] = KeyList(controls->Table().KeysOf(game::ControlAction::Jump));
        out["abilityKeys"] = KeyList(controls->Table().KeysOf(game::ControlAction::Ability));
        out["pauseKeys"] = KeyList(controls->Table().KeysOf(game::ControlAction::Pause));
        // Both are null while no question is open. ControlBindings keeps at most one of them set.
        out["listening"] = SlotName(controls->Listening());
        out["askingToSwap"] = SlotName(controls->AskingToSwap());
    }
    // These are read from the input, not from the bindings. ControlBindings::Apply hands the jump
    // keys to the input, so a difference from "jumpKeys" shows that the two have parted.
    out["pointerKeys"] = KeyList(scene.input().PointerKeys());
    if (const auto* access = scene.Single<game::AccessSettings>()) {
        out["assistPercent"] = access->assistPercent;
        out["reducedMotion"] = access->reducedMotion;
        out["reducedMotionLook"] = SwitchLook(access->reducedMotionGO, access->reducedMotionGO2);
        out["assistedBests"] = {{"distance", access->assistedBests.distance},
                                {"time", access->assistedBests.seconds}};
    }
    // The pace comes from the clock itself, so it tells whether the assist choice was applied: at
    // 85 percent AccessSettings sets a pace of 0.85.
    out["pace"] = scene.time().Pace();
    return out;
}

json LocaleSection(engine::Scene& scene) {
    auto* languages = scene.Single<game::LocalizationManager>();
    const engine::LocalizationService* service = scene.services().localization;
    json out = json::object();
    if (languages) {
        out["localeNumber"] = languages->localeNumber;
        out["changingLocale"] = languages->changingLocale;
    }
    json codes = json::array();
    if (service) {
        for (const engine::LocaleInfo& locale : service->Locales()) codes.push_back(locale.code);
        out["position"] = service->SelectedIndex();
        out["code"] = service->SelectedCode();
        out["initialized"] = service->IsInitialized();
    } else {
        // The same keys are written with or without a service, so a reader of the dump need not
        // test for them; -1 stands for no position.
        out["position"] = -1;
        out["code"] = nullptr;
        out["initialized"] = false;
    }
    out["codes"] = codes;
    return out;
}

}  // namespace

void AddSettingsDumpSections(engine::Scene& scene, sim::StateDump& dump) {
    // The callbacks keep a reference to the scene, so the scene must still exist whenever the dump
    // runs them.
    dump.AddSection("settings", [&scene] { return SettingsSection(scene); });
    dump.AddSection("locale", [&scene] { return LocaleSection(scene); });
    dump.AddSection("access", [&scene] { return AccessSection(scene); });
}

}  // namespace app
