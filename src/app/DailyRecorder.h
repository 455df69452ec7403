#pragma once
// Records a daily run while it is played, and nothing at any other time: from the frame the run
// starts in to its end, each frame's length, the input that reached the game from the window and the
// script, and the window's lifecycle events. The save and the clock are taken when the run starts, so
// the recording, replayed from a fresh start of the game into the day's run, runs the same try.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "app/ReplayFile.h"
#include "game/daily/DailyTape.h"
#include "platform/render/AppEventSource.h"

namespace app {

/// The frame's event source, recording a daily run on the way.
class DailyRecorder : public engine::AppEventSource, public game::DailyTape {
public:
    /// The most frames a daily run keeps (about 36 minutes in a window at 60 frames a second, some 4 MB
    /// of text, as much as a shared file may hold); a longer run is not recorded further, and its best
    /// cannot be shared.
    static constexpr std::size_t kMostFrames = 130'000;

    /// Records what `inner` (may be null) hands over; `start` gives the session's state as a daily run
    /// starts (its content version, seed, clock and save).
    DailyRecorder(engine::AppEventSource* inner, std::function<ReplayFile()> start);

    /// A new frame of `delta` seconds begins.
    void BeginFrame(float delta);
    /// Hears an input write of the frame's input phase (the window's events and the script's commands).
    void Hear(const engine::InputWrite& write);
    std::vector<engine::AppEvent> Poll() override;

    void Begin() override;
    void End() override;
    TextMaker Snapshot(std::string& error) const override;
    /// The recording from the run's start to now as a replay's text, made at once.
    std::optional<std::string> Text(std::string& error) const;
    bool TooLong() const override { return overflowed_; }
    std::size_t Frames() const override { return recording_.frames.size(); }
    /// Whether a daily run is being recorded.
    bool Recording() const { return active_; }
    /// Something other than input changed the run being recorded (a script's call, ad or time-scale
    /// command): its replay would run another try, so this run's recording cannot be kept.
    void Spoil(const std::string& why);

private:
    engine::AppEventSource* inner_;
    std::function<ReplayFile()> start_;
    ReplayFile recording_;
    bool active_ = false;
    bool overflowed_ = false;
    std::string spoiled_;
    float frameDelta_ = 0.0f;
};

}  // namespace app
