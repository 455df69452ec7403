#pragma once
// Records a session as it is played: wraps the frame's event source (none when headless), hears
// every input the window writes while its events are handled, and keeps each frame's length and
// lifecycle events. Input the script or the bot writes is not recorded: the replay runs them again.

#include <string>

#include "app/ReplayFile.h"
#include "platform/render/AppEventSource.h"

namespace engine {
class Input;
}

namespace app {

/// The frame's event source, recording on the way.
class SessionRecorder : public engine::AppEventSource {
public:
    /// Records what `inner` (may be null) writes into `input`, after the session's start in `start`.
    SessionRecorder(engine::AppEventSource* inner, engine::Input& input, ReplayFile start);

    /// A new frame of `delta` seconds begins.
    void BeginFrame(float delta);
    std::vector<engine::AppEvent> Poll() override;
    /// The session so far.
    const ReplayFile& Recording() const { return recording_; }

private:
    engine::AppEventSource* inner_;
    engine::Input& input_;
    ReplayFile recording_;
};

}  // namespace app
