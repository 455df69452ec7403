#pragma once
// The recording of a daily run while it is played: the app records its frames (their lengths, the
// input that reached the game and the window's events) from the run's start to its end, and nothing
// at any other time. A best try keeps the recording so far, which replayed from the run's start
// runs that try again.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace game {

/// What the daily run asks of the session's recorder.
class DailyTape {
public:
    virtual ~DailyTape() = default;
    /// A daily run starts in this frame: the save and the clock are taken now, and the frames from this one on.
    virtual void Begin() = 0;
    /// The daily run is over: the frames held are let go and no more are recorded.
    virtual void End() = 0;
    /// Writes a recording's replay text; nothing, with the reason in its argument, when it cannot.
    using TextMaker = std::function<std::optional<std::string>(std::string& error)>;
    /// The recording from the run's start to now, taken now, as a maker of its text that may run on
    /// another thread (the text of a long run takes a while); an empty maker, with the reason in `error`,
    /// when there is no recording to take (none under way, or the run went past the recorder's cap).
    virtual TextMaker Snapshot(std::string& error) const = 0;
    /// Whether the run went past the recorder's cap (so its recording was let go).
    virtual bool TooLong() const = 0;
    /// How many frames are held now (0 outside a daily run).
    virtual std::size_t Frames() const = 0;
};

}  // namespace game
