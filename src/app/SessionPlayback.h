#pragma once
// Plays a recorded session back: each frame gets its recorded length, its input is written again
// where the window wrote it, and its lifecycle events are handed over. In a window, the window's own
// events are still pumped (so it stays alive) but only its close is heard.

#include "app/ReplayFile.h"
#include "platform/render/AppEventSource.h"

namespace engine {
class Input;
}

namespace app {

/// The frame's event source during a replay.
class SessionPlayback : public engine::AppEventSource {
public:
    /// Plays `replay` into `input`; `window` (may be null) is the live window's event source.
    SessionPlayback(const ReplayFile& replay, engine::Input& input, engine::AppEventSource* window);

    /// True once every recorded frame was played.
    bool Finished() const { return next_ >= replay_.frames.size() && repeatsLeft_ == 0; }
    /// The next frame begins; returns its recorded length.
    float BeginFrame();
    std::vector<engine::AppEvent> Poll() override;

private:
    const ReplayFile& replay_;
    engine::Input& input_;
    engine::AppEventSource* window_;
    size_t next_ = 0;
    // How many more times the current entry plays after this frame.
    size_t repeatsLeft_ = 0;
    const ReplayFrame* current_ = nullptr;
};

}  // namespace app
