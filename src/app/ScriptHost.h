#pragma once
// The simulator's view of the running app (or a test's harness): script commands become input, named operations,
// UI clicks and lifecycle events on the real scene, in a window or headless.

#include <functional>

#include "sim/SimulatorHost.h"
#include "sim/StateDump.h"

namespace engine {
class Scene;
}

namespace app {

class FrameStepper;

/// Drives the app for a script.
class ScriptHost : public sim::SimulatorHost {
public:
    ScriptHost(engine::Scene& scene, FrameStepper& app, const sim::StateDump& dump)
        : scene_(scene), app_(app), dump_(dump) {}

    /// `listener` hears every named operation a script calls, before it runs.
    void SetCallListener(std::function<void(const std::string&)> listener) { callListener_ = std::move(listener); }

    bool Call(const std::string& operation, const std::string& argument) override;
    void Hold() override;
    void Release() override;
    void Tap() override;
    std::optional<std::string> Click(const std::string& objectName) override;
    void PressKey(const std::string& keyName) override;
    void Pause() override;
    void Resume() override;
    void Focus(bool focused) override;
    void Quit() override;
    nlohmann::json State() override;

private:
    engine::Scene& scene_;
    FrameStepper& app_;
    const sim::StateDump& dump_;
    std::function<void(const std::string&)> callListener_;
};

}  // namespace app
