#pragma once
// Records one launch of a soak as a replay the app plays: the launch's seed, save and clock, every
// pointer write and lifecycle event frame by frame, and the button presses and time scale changes
// (which are no input) as script lines due in the frame they were made. A soak that
// finds a problem writes the launch it was found in, so the fault can be watched in a window.

#include <cstdint>
#include <optional>
#include <string>

#include "app/ReplayFile.h"
#include "platform/render/AppEventSource.h"
#include "support/GameHarness.h"

namespace soak {

/// The replay of the launch being played, and the launch's window: the lifecycle events it is
/// given reach the game at the start of the next frame, as a window's do.
class SoakRecorder : public engine::AppEventSource {
public:
    /// A new launch begins: `game` was just built from `seed` on a store holding `save`, with
    /// `startLog` the log's lines before it was built and `startTime` the clock's time then.
    void Start(game_test::GameHarness& game, uint64_t seed, const std::vector<std::string>& startLog,
               const std::vector<engine::PrefEntry>& save, const std::string& startTime);
    /// The launch ended (its harness is about to go).
    void Stop();
    /// The window reports this event to the next frame.
    void Event(engine::AppEvent event);
    std::vector<engine::AppEvent> Poll() override;
    /// A button is pressed by name at the start of the next frame, where the replay's script presses it.
    void Click(const std::string& objectName);
    /// The time scale was set before the next frame.
    void TimeScale(float scale);
    /// Writes the launch so far to `path`; an error text when it could not.
    std::optional<std::string> Write(const std::string& path);

private:
    app::ReplayFrame& NextFrame();
    void ScriptLine(const std::string& command);

    game_test::GameHarness* game_ = nullptr;
    app::ReplayFile replay_;
    std::vector<engine::AppEvent> pending_;
    std::vector<std::string> clicks_;
};

}  // namespace soak
