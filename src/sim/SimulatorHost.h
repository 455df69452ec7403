#pragma once
// What a simulator script drives: the game behind the headless app.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sim {

/// The game as the script runner sees it; the app implements it over the real scene.
class SimulatorHost {
public:
    virtual ~SimulatorHost() = default;

    /// Runs a named operation ("GameManager.GameStart"); false when no such operation exists.
    virtual bool Call(const std::string& operation, const std::string& argument) = 0;
    /// Presses the pointer and keeps it down.
    virtual void Hold() = 0;
    /// Lets the pointer go.
    virtual void Release() = 0;
    /// Presses and releases the pointer within one frame.
    virtual void Tap() = 0;
    /// Clicks the UI button on the named object; nothing when it was clicked, else why not.
    virtual std::optional<std::string> Click(const std::string& objectName) = 0;
    /// Presses and releases a key (or gamepad button) within one frame; the name is one the script
    /// parser accepted ("Escape", "P", "GamepadStart").
    virtual void PressKey(const std::string& keyName) = 0;
    /// Sends the application to the background.
    virtual void Pause() = 0;
    /// Brings the application back from the background.
    virtual void Resume() = 0;
    /// Gives the application focus or takes it away.
    virtual void Focus(bool focused) = 0;
    /// Asks the application to quit.
    virtual void Quit() = 0;
    /// The current state dump.
    virtual nlohmann::json State() = 0;
};

}  // namespace sim
