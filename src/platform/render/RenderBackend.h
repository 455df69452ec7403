#pragma once
// Where a frame's DrawList ends up: a window on screen or a surface in memory.

#include <string>

#include "platform/core/DrawList.h"
#include "platform/render/PixelSize.h"

namespace engine {

/// Executes frames and captures the last one.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Draws the list letterboxed into the output and shows it.
    virtual void Present(const DrawList& list) = 0;
    /// Writes the last presented frame as a PNG; false (with a log line) when that fails.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    /// Size of the output in device pixels.
    virtual PixelSize OutputSize() const = 0;
};

}  // namespace engine
