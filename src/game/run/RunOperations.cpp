// Named control operations. Each looks its component up when called, so the registry can be
// filled before the scene's objects exist and survives a runner change.

#include "game/run/RunOperations.h"

#include <charconv>
#include <functional>
#include <optional>
#include <string>

#include "game/economy/AdManager.h"
#include "game/persistence/SaveManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/GameManager.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// The whole text must be one decimal integer: from_chars skips no blanks and takes no plus sign,
// and the end check rejects leftovers. "1" gives 1 and "-1" gives -1, while "", " 1", "1x" and a
// number too large for int give no value, so a caller can tell bad text from a real 0.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Matching is exact and case-sensitive, so "True" or an empty text gives no value rather than
// false, and the caller can refuse it instead of switching something off.
std::optional<bool> ParseBool(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// A component of type T on the active object of that name, or nullptr (with a log line).
template <class T>
T* NamedComponent(engine::Scene& scene, const std::string& operation, const std::string& objectName) {
    engine::GameObject* object = scene.Find(objectName);
    // A missing object and an object without a T end the same way, in nullptr and one log line, so
    // callers need just a null check.
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (!found) scene.log().Write("UI: " + operation + " found nothing named '" + objectName + "'");
    return found;
}

void RegisterGameManager(engine::Scene& scene) {
    engine::OperationRegistry& ops = scene.operations();
    auto on = [&scene, &ops](const std::string& name, std::function<void(GameManager&, const std::string&)> op) {
        // The stored lambda outlives this function, so it holds its own copy of op. The scene is
        // held by reference and must still exist whenever an operation is called.
        ops.Register("GameManager." + name, [&scene, op](const std::string& argument) {
            // With no GameManager in the scene the call does nothing and logs nothing.
            if (GameManager* gm = GameManager::MyInstance(scene)) op(*gm, argument);
        });
    };
    on("GameStart", [](GameManager& gm, const std::string&) { gm.GameStart(); });
    on("GameOver", [](GameManager& gm, const std::string&) { gm.GameOver(); });
    on("PlayAgain", [](GameManager& gm, const std::string&) { gm.PlayAgain(); });
    on("_DeathNow", [](GameManager& gm, const std::string&) { gm._DeathNow(); });
    on("Ability", [](GameManager& gm, const std::string&) { gm.Ability(); });
    on("_DeleteChaser", [](GameManager& gm, const std::string&) { gm._DeleteChaser(); });
    on("_SetTimeScale", [&scene](GameManager& gm, const std::string& argument) {
        // The test asks whether a number was parsed, not whether it is nonzero, so "0" is passed
        // on as 0. "0.5" stops parsing at the point, gives no value and is logged without calling
        // the game manager.
        if (const std::optional<int> zeroOne = ParseInt(argument))
            gm._SetTimeScale(*zeroOne);
        else
            scene.log().Write("UI: GameManager._SetTimeScale needs 0 or 1, got '" + argument + "'");
    });
    on("PanelOff", [&scene](GameManager& gm, const std::string& argument) {
        if (auto* panel = NamedComponent<engine::Panel>(scene, "GameManager.PanelOff", argument)) gm.PanelOff(panel);
    });
    on("PanelOn", [&scene](GameManager& gm, const std::string& argument) {
        if (auto* panel = NamedComponent<engine::Panel>(scene, "GameManager.PanelOn", argument)) gm.PanelOn(panel);
    });
}

void RegisterUIManager(engine::Scene& scene) {
    engine::OperationRegistry& ops = scene.operations();
    auto on = [&scene, &ops](const std::string& name, std::function<void(UIManager&, const std::string&)> op) {
        ops.Register("UIManager." + name, [&scene, op](const std::string& argument) {
            if (UIManager* ui = UIManager::MyInstance(scene)) op(*ui, argument);
        });
    };
    using PanelOperation = void (UIManager::*)(engine::Ref<engine::Panel>);
    // Adds the panel lookup to operations that differ just in the member function they call. The
    // stored lambda copies name and op; on is borrowed by reference because it is needed only
    // while registering.
    auto onPanel = [&scene, &on](const std::string& name, PanelOperation op) {
        on(name, [&scene, name, op](UIManager& ui, const std::string& argument) {
            if (auto* panel = NamedComponent<engine::Panel>(scene, "UIManager." + name, argument)) (ui.*op)(panel);
        });
    };
    onPanel("_ShowCanvas", &UIManager::_ShowCanvas);
    onPanel("_HideCanvas", &UIManager::_HideCanvas);
    onPanel("_ShowAnimCanvas", &UIManager::_ShowAnimCanvas);
    onPanel("_HideAnimCanvas", &UIManager::_HideAnimCanvas);
    on("_HideIndexCanvases", [](UIManager& ui, const std::string&) { ui._HideIndexCanvases(); });
    on("_SetGameoverUI", [](UIManager& ui, const std::string& argument) { ui._SetGameoverUI(argument); });
    // The argument names an object carrying a UIText, not a Panel, so this one does its own lookup
    // instead of going through onPanel.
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
        // Both the component and a parsed value are needed; "false" passes this test because the
        // optional holds a value. A bad argument is logged even without a SaveManager, while a
        // missing SaveManager with a good argument stays silent.
        if (save && toggle) save->_ToggleUserAds(*toggle);
        if (!toggle) scene.log().Write("ADS: SaveManager._ToggleUserAds needs true or false, got '" + argument + "'");
    });
}

}  // namespace

// The three groups use different name prefixes, so their order does not matter.
void RegisterRunOperations(engine::Scene& scene) {
    RegisterGameManager(scene);
    RegisterUIManager(scene);
    RegisterAdOffers(scene);
}

}  // namespace game
