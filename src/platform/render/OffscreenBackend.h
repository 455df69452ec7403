#pragma once
// Draws frames into a surface in memory with SDL's software renderer: no display, no window, the
// same drawing code as the window. Headless screenshots use it.

#include <cstdint>
#include <memory>

#include "platform/render/RenderBackend.h"

namespace engine {

class DebugLog;

/// A 1280 x 720 (by default) frame in memory.
class OffscreenBackend : public RenderBackend {
public:
    /// Creates the surface and renderer; throws std::runtime_error when SDL cannot.
    explicit OffscreenBackend(DebugLog* log = nullptr, PixelSize size = {1280, 720});
    ~OffscreenBackend() override;

    /// Draws the list into the surface.
    void Present(const DrawList& list) override;
    /// Writes the surface as a PNG.
    bool SaveScreenshot(const std::string& path) override;
    /// The surface size.
    PixelSize OutputSize() const override;
    /// The colour of one pixel of the last frame as 0xRRGGBB (0 outside the surface).
    std::uint32_t PixelAt(int x, int y) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
