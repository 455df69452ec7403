#pragma once
// A recorded session: what the game started from (seed, content version, save, clock, script,
// bot) and, frame by frame, the frame's length, the input that reached the game from the window
// and the window's lifecycle events. Played back, it gives the same run to the last byte of the dump.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Input.h"
#include "platform/prefs/PrefEntry.h"
#include "platform/render/AppEvent.h"

namespace app {

/// One frame: its unscaled length, its input changes and lifecycle events, and how many frames in a
/// row it stands for (a file keeps a run of equal empty frames as one entry, and so does a replay read
/// from it, so a run costs memory as its entry does, not as its length).
struct ReplayFrame {
    float delta = 0.0f;
    std::vector<engine::InputWrite> inputs;
    std::vector<engine::AppEvent> events;
    std::size_t repeat = 1;
};

/// Everything a replay needs, and its file form (JSON).
struct ReplayFile {
    /// The file format; a file of another format is refused.
    static constexpr int kFormat = 1;
    /// The longest session a file may hold (about two days of frames at 60 a second).
    static constexpr size_t kMostFrames = 10'000'000;
    /// The most a replay file may hold. A windowed hour at 60 frames a second is about 7 MB (no two
    /// frames are quite the same length, so none share an entry) and a headless session of any length
    /// a few kilobytes: this is room for about five hours in a window, and reading a file this large
    /// takes some 400 MB while it is parsed.
    static constexpr size_t kMostBytes = 32 * 1024 * 1024;

    std::string contentVersion;
    uint64_t seed = 1;
    bool headless = true;
    bool autoplay = false;
    /// The session is a daily run's recording: its replay starts the day's run after the game's first
    /// frame, and its frames are that run's.
    bool startsDailyRun = false;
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

    /// How many frames the session has (each entry counts as often as it repeats).
    size_t FrameCount() const;

    /// The file's text; nothing, with `replay:PATH: field: reason` in `error`, when a number in it
    /// could not be read back (one beyond float range).
    std::optional<std::string> ToText(const std::string& path, std::string& error) const;
    /// Writes the file; an error text when it could not.
    std::optional<std::string> Write(const std::string& path) const;
    /// Reads a file; nothing, with `replay:PATH: ...` in `error`, when it cannot be read, is larger
    /// than kMostBytes or is not a replay of this format.
    static std::optional<ReplayFile> Read(const std::string& path, std::string& error);
    /// Reads the text of a file named `path`, as Read does.
    static std::optional<ReplayFile> Parse(std::string_view text, const std::string& path, std::string& error);
};

}  // namespace app
