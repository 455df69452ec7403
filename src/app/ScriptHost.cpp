#include "app/ScriptHost.h"

#include "app/FrameStepper.h"
#include "platform/core/KeyNames.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UISystem.h"

namespace app {

namespace {
// Where scripted presses land: the middle of the play field, away from the corner buttons.
constexpr engine::Vec2 kScriptPointer{640.0f, 420.0f};
}  // namespace

bool ScriptHost::Call(const std::string& operation, const std::string& argument) {
    if (callListener_) callListener_(operation);
    return scene_.operations().Call(operation, argument);
}

void ScriptHost::Hold() { scene_.input().PointerDown(kScriptPointer); }

void ScriptHost::Release() { scene_.input().PointerUp(); }

void ScriptHost::Tap() {
    // Down and up before the next frame: the input latch makes the next physics step see it held.
    scene_.input().PointerDown(kScriptPointer);
    scene_.input().PointerUp();
}

std::optional<std::string> ScriptHost::Click(const std::string& objectName) {
    return scene_.System<engine::UISystem>().Press(objectName);
}

void ScriptHost::PressKey(const std::string& keyName) {
    const std::optional<engine::Key> key = engine::KeyFromName(keyName);
    if (!key) return;
    // Down and up before the next frame: the key counts as pressed in that frame.
    scene_.input().SetKey(*key, true);
    scene_.input().SetKey(*key, false);
}

void ScriptHost::Pause() { app_.SetPaused(true); }

void ScriptHost::Resume() { app_.SetPaused(false); }

void ScriptHost::Focus(bool focused) { app_.SetFocused(focused); }

void ScriptHost::Quit() { app_.QuitThroughGame(); }

nlohmann::json ScriptHost::State() { return dump_.Build(); }

}  // namespace app
