#pragma once
// The game's window: "Critter Dash", resizable and high-DPI aware, the 1280 x 720 frame letterboxed
// into whatever size it has, fullscreen on demand.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/RenderBackend.h"

namespace engine {

class DebugLog;

/// An SDL window with an accelerated renderer (vsync) or, failing that, a software one.
class WindowBackend : public RenderBackend {
public:
    /// Opens the window; throws std::runtime_error when no window or renderer can be made.
    explicit WindowBackend(DebugLog* log = nullptr, PixelSize initialSize = {1280, 720});
    ~WindowBackend() override;

    /// Draws the list letterboxed into the window and shows it.
    void Present(const DrawList& list) override;
    /// A frame that only fades colours is shown at most this often (seconds): a fade at 30 frames
    /// a second looks like one at 60, and a still screen with a pulsing prompt costs half.
    static constexpr double kFadeInterval = 1.0 / 30.0;

    /// Presents the list only when the picture would change: other commands than the frame on
    /// screen, another output size, or contents the window system lost; a fade waits until
    /// kFadeInterval has passed since the last present. `now` is in seconds on any steady clock.
    /// True when it presented.
    bool PresentIfChanged(const DrawList& list, double now);
    /// The window's contents are gone (uncovered, resized, textures lost): the next frame is drawn.
    void Invalidate();
    /// Writes the last presented frame (at output resolution, bars included) as a PNG.
    bool SaveScreenshot(const std::string& path) override;
    /// The renderer's output size in pixels (larger than the window size on high-DPI screens).
    PixelSize OutputSize() const override;

    /// The window size in window units (points on high-DPI screens).
    PixelSize WindowSize() const;
    /// A window position (mouse coordinates) in reference pixels.
    Vec2 WindowToReference(Vec2 windowPoint) const;
    /// An output pixel position in reference pixels.
    Vec2 OutputToReference(Vec2 outputPoint) const;
    /// Asks for a new window size (takes effect once the window system agrees).
    void Resize(PixelSize windowSize);
    /// Switches between a window and desktop fullscreen.
    void ToggleFullscreen();
    /// Desktop fullscreen (true) or a window.
    void SetFullscreen(bool on);
    /// True in desktop fullscreen.
    bool Fullscreen() const;
    /// Forgets every texture after the renderer lost them; they are rebuilt on next use.
    void ResetTextures();
    /// Whether large draws are left out of the rows that later opaque draws cover: on for an
    /// accelerated renderer, whose clip rectangle leaves the rest of a draw as it was. Off draws
    /// every command whole, to compare pictures.
    void SkipCoveredRows(bool on);
    /// How many sprite and text textures the window holds.
    std::size_t TextureCount() const;
    /// SDL's id of the window, which its events carry.
    uint32_t WindowId() const;
    /// True when the renderer is hardware accelerated.
    bool Accelerated() const;
    /// True when the renderer was made to wait for the display's refresh (it may still not wait).
    bool VsyncAsked() const;
    /// The refresh rate of the window's display in Hz; 0 when the display does not say.
    double RefreshRate() const;

private:
    /// Shows the drawn frame and remembers it as the one on screen.
    void Show(const DrawList& list);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
