// Named control operations. Each looks its component up when called, so the registry can be
// filled before the scene's objects exist and survives a runner change.

#include "game/run/RunOperations.h"

#include <functional>
#include <optional>
#include <string>

#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/HubAccess.h"
#include "game/run/NamedComponent.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// Exactly these four spellings parse. "True", "yes" or an empty argument gives nullopt, which lets
// the caller tell a bad argument from a plain false.
std::optional<bool> ParseBool(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

void RegisterUIManager(engine::Scene& scene) {
    engine::OperationRegistry& ops = scene.operations();
    auto on = [&scene, &ops](const std::string& name, std::function<void(UIManager&, const std::string&)> op) {
        // The stored handler copies op, since both op and this helper are gone once registration
        // returns; the scene is held by reference and must outlive the handler. With no UIManager
        // the call is dropped without a log line.
        ops.Register("UIManager." + name, [&scene, op](const std::string& argument) {
            if (UIManager* ui = UIManager::MyInstance(scene)) op(*ui, argument);
        });
    };
    using PanelOperation = void (UIManager::*)(engine::Ref<engine::Panel>);
    // For these operations the argument is the name of the object that carries the panel. The
    // inner lambda copies name and op for the same lifetime reason, and name is needed again only
    // for the log line.
    auto onPanel = [&scene, &on](const std::string& name, PanelOperation op) {
        on(name, [&scene, name, op](UIManager& ui, const std::string& argument) {
            // A null panel has already been logged by NamedComponent, so the operation is just
            // skipped.
            if (auto* panel = NamedComponent<engine::Panel>(scene, "UIManager." + name, argument)) (ui.*op)(panel);
        });
    };
    onPanel("_ShowCanvas", &UIManager::_ShowCanvas);
    onPanel("_HideCanvas", &UIManager::_HideCanvas);
    onPanel("_ShowAnimCanvas", &UIManager::_ShowAnimCanvas);
    onPanel("_HideAnimCanvas", &UIManager::_HideAnimCanvas);
    on("_HideIndexCanvases", [](UIManager& ui, const std::string&) { ui._HideIndexCanvases(); });
    // Here the argument goes through as it is, not as an object name to look up.
    on("_SetGameoverUI", [](UIManager& ui, const std::string& argument) { ui._SetGameoverUI(argument); });
    on("_ChangeIndexTitleText", [&scene](UIManager& ui, const std::string& argument) {
        if (auto* text = NamedComponent<engine::UIText>(scene, "UIManager._ChangeIndexTitleText", argument))
            ui._ChangeIndexTitleText(text);
    });
    on("ShowSihlouette", [](UIManager& ui, const std::string&) { ui.ShowSihlouette(); });
    on("Fade", [](UIManager& ui, const std::string&) { ui.Fade(); });
    on("ResetAnimalChooser", [](UIManager& ui, const std::string&) { ui.ResetAnimalChooser(); });
}

void RegisterAdOffers(engine::Scene& scene) {
    scene.operations().Register("SaveManager._ToggleUserAds", [&scene](const std::string& argument) {
        SaveManager* save = scene.Single<SaveManager>();
        const std::optional<bool> toggle = ParseBool(argument);
        // This tests whether a value was parsed, not the value itself: "0" holds false and still
        // reaches the call, while "yes" holds nothing and is logged below.
        if (save && toggle) save->_ToggleUserAds(*toggle);
        if (!toggle) scene.log().Write("ADS: SaveManager._ToggleUserAds needs true or false, got '" + argument + "'");
    });
}

}  // namespace

void RegisterRunOperations(engine::Scene& scene) {
    RegisterHubOperations(scene);
    RegisterUIManager(scene);
    RegisterAdOffers(scene);
}

}  // namespace game
