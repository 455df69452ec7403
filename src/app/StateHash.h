#pragma once
// A digest of the game's state after every physics step: the runner's, the chaser's and the
// camera's positions, the bodies' velocities, the score, the coins, diamonds and hearts, and the
// live chunks. Two runs of one seed and one input give the same lines, step by step; the first
// line that differs says when they parted.

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/core/PrivateFile.h"

namespace engine {
class Scene;
}

namespace app {

/// The state digest of one moment of `scene`.
uint64_t HashState(engine::Scene& scene);

/// Writes "STEP DIGEST" after every physics step of a scene into a file.
class StateHashWriter {
public:
    /// Opens `path` for writing; Ok() says whether it could.
    explicit StateHashWriter(const std::string& path) : file_(engine::OpenPrivateOutput(path)) {}
    bool Ok() const { return static_cast<bool>(file_); }
    /// Hooks the writer to every physics step of `scene` (the writer must outlive its frames).
    void Attach(engine::Scene& scene);

private:
    std::ofstream file_;
    uint64_t step_ = 0;
};

}  // namespace app
