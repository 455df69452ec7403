#pragma once
// A recorded session: what the game started from (seed, content version, save, clock, script,
// bot) and, frame by frame, the frame's length, the input that reached the game from the window
// and the window's lifecycle events. Played back, it gives the same run to the last byte of the dump.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/prefs/PrefEntry.h"
#include "platform/render/AppEvent.h"

namespace app {

/// One frame: its unscaled length, its input changes and lifecycle events.
struct ReplayFrame {
    float delta = 0.0f;
    std::vector<engine::InputWrite> inputs;
    std::vector<engine::AppEvent> events;
};

/// Everything a replay needs, and its file form (JSON).
struct ReplayFile {
    /// The file format; a file of another format is refused.
    static constexpr int kFormat = 1;
    /// The longest session a file may hold (about two days of frames at 60 a second).
    static constexpr size_t kMostFrames = 10'000'000;

    std::string contentVersion;
    uint64_t seed = 1;
    bool headless = true;
    bool autoplay = false;
    /// The script's name (for its messages) and its whole text; empty without a script.
    std::string scriptName;
    std::string scriptText;
    /// The wall clock when the session started, in its text form.
    std::string startTime;
    /// The save as it was when the session started.
    std::vector<engine::PrefEntry> save;
    /// The log's lines when the session started (where the save and the devices were opened).
    std::vector<std::string> startLog;
    std::vector<ReplayFrame> frames;

    /// Writes the file; an error text when it could not.
    std::optional<std::string> Write(const std::string& path) const;
    /// Reads a file; an error text when it cannot be read or is not a replay of this format.
    static std::optional<ReplayFile> Read(const std::string& path, std::string& error);
};

}  // namespace app
