#pragma once
// What each frame of a session cost, a line a frame, for measuring the game as a player runs it:
// the main thread's CPU time for the frame in microseconds, to a tenth. Waiting (for the display's
// rate, or for a swap held to vsync) uses none, so a paced window's frames count only their work.

#include <fstream>
#include <string>

#include "platform/core/PrivateFile.h"

namespace app {

/// Writes one line per frame into a file.
class FrameTimeLog {
public:
    /// Opens `path` for writing; Ok() says whether it could.
    explicit FrameTimeLog(const std::string& path) : file_(engine::OpenPrivateOutput(path)) {}
    bool Ok() const { return static_cast<bool>(file_); }

    /// Notes the start of a frame.
    void BeginFrame();
    /// Writes the frame begun last.
    void EndFrame();

private:
    std::ofstream file_;
    double cpuStart_ = 0.0;
};

}  // namespace app
