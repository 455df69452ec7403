/*
 * Assembles the state dump of a scene from named sections, each a callback that reads the scene
 * when it is called, not when the dump is made. The stored values and the screen focus are turned
 * into JSON by helpers here, while the game's own sections are added last to the same dump.
 */
#include "app/AppDump.h"

#include "app/GameDump.h"
#include "platform/core/DebugLog.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UISystem.h"
#include "sim/StateDump.h"

namespace app {

namespace {

nlohmann::json PrefsJson(const engine::PreferencesStore* prefs) {
    nlohmann::json out = nlohmann::json::object();
    // Without a store the section is an empty object, not null.
    if (!prefs) return out;
    for (const auto& e : prefs->Entries()) {
        switch (e.type) {
            case engine::PrefEntry::Type::Int:
                out[e.key] = e.intValue;
                break;
            case engine::PrefEntry::Type::Float:
                out[e.key] = e.floatValue;
                break;
            case engine::PrefEntry::Type::String:
                out[e.key] = e.stringValue;
                break;
        }
    }
    return out;
}

// The screen on top that takes the presses and the button the keys focused (null: none).
nlohmann::json FocusJson(const engine::UISystem& ui) {
    const engine::Panel* top = ui.TopScreen();
    const engine::UIButton* focused = ui.FocusedButton();
    // Both arms are wrapped as JSON so that a missing screen or button comes out as null beside a
    // name that is text.
    return {{"screenOnTop", top ? nlohmann::json(top->gameObject().name) : nlohmann::json(nullptr)},
            {"focused", focused ? nlohmann::json(focused->gameObject().name) : nlohmann::json(nullptr)}};
}

}  // namespace

std::unique_ptr<sim::StateDump> MakeStateDump(engine::Scene& scene) {
    auto dump = std::make_unique<sim::StateDump>(scene.time());
    // The callbacks capture the scene by reference, so it must still exist whenever the dump is
    // read.
    dump->AddSection("prefs", [&scene] { return PrefsJson(scene.services().prefs); });
    dump->AddSection("panels", [&scene] { return scene.System<engine::UISystem>().VisiblePanels(); });
    dump->AddSection("focus", [&scene] { return FocusJson(scene.System<engine::UISystem>()); });
    dump->AddSection("log", [&scene] { return scene.log().Recent(); });
    AddGameDumpSections(scene, *dump);
    return dump;
}

}  // namespace app
