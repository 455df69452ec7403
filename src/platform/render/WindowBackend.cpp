#include "platform/render/WindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/core/DebugLog.h"
#include "platform/render/ChangedAreas.h"
#include "platform/render/CommandExecutor.h"

namespace engine {

namespace {

// The whole output pixels a box (output pixels) touches.
SDL_Rect OutputPixelsOf(Rect box) {
    const int x0 = static_cast<int>(std::floor(box.x)), y0 = static_cast<int>(std::floor(box.y));
    return {x0, y0, static_cast<int>(std::ceil(box.x + box.w)) - x0, static_cast<int>(std::ceil(box.y + box.h)) - y0};
}

}  // namespace

struct WindowBackend::Impl {
    DebugLog* log = nullptr;
    bool videoReady = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool accelerated = false;
    std::optional<CommandExecutor> executor;
    // Kept so a screenshot can redraw the frame on screen: the back buffer is undefined after a present.
    DrawList lastFrame;
    // The output size lastFrame was drawn at, and whether the window still shows it.
    PixelSize lastOutput;
    bool shown = false;
    // When PresentIfChanged last presented (seconds on the caller's clock).
    double lastChangedAt = -1.0e9;
    // A picture of lastFrame's first baseCount commands (the backdrop under a menu whose prompt
    // pulses), kept between frames: a frame whose changes all lie above them copies it and draws
    // only the rest, as the back buffer is undefined after each present. No base while baseCount is
    // 0, or when the renderer cannot draw into textures.
    SDL_Texture* base = nullptr;
    PixelSize baseSize;
    std::size_t baseCount = 0;
    bool baseUnsupported = false;
    // The whole of lastFrame as presented, when pictureHolds: a frame that changes only a little
    // redraws its changed areas alone in it (the base there, and the commands above the base
    // clipped to them) and is shown as a copy of it. Only on an accelerated renderer, whose clip
    // rectangle cuts pixels and leaves the rest as they were.
    SDL_Texture* picture = nullptr;
    bool pictureHolds = false;

    ~Impl() {
        DropBase();
        executor.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoReady) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void Fail(const std::string& what) const { throw std::runtime_error(what + ": " + SDL_GetError()); }
    void CreateRenderer();
    Letterbox CurrentLetterbox() const;
    void Draw(const DrawList& list) { executor->Execute(list, CurrentLetterbox()); }
    bool WritePng(const std::string& path) const;
    SDL_Texture* TargetTexture(PixelSize output);
    bool BaseTextureReady(PixelSize output);
    void DropBase();
    bool BuildBase(const DrawList& list, std::size_t count, PixelSize output);
    void DrawOverBase(const DrawList& list);
    bool RedrawAreas(const DrawList& list, const std::vector<Rect>& areas);
};

// A picture the size of the output, copied pixel for pixel (no blending, no filtering).
SDL_Texture* WindowBackend::Impl::TargetTexture(PixelSize output) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output.width, output.height);
    if (!texture) {
        baseUnsupported = true;
        if (log) log->Warn(std::string("render: no base texture (") + SDL_GetError() + "), every frame is drawn whole");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return texture;
}

bool WindowBackend::Impl::BaseTextureReady(PixelSize output) {
    if (base && baseSize == output) return true;
    DropBase();
    if (baseUnsupported || !SDL_RenderTargetSupported(renderer)) return false;
    base = TargetTexture(output);
    if (!base) return false;
    if (accelerated) picture = TargetTexture(output);
    baseSize = output;
    return true;
}

void WindowBackend::Impl::DropBase() {
    if (base) SDL_DestroyTexture(base);
    if (picture) SDL_DestroyTexture(picture);
    base = picture = nullptr;
    baseCount = 0;
    pictureHolds = false;
}

bool WindowBackend::Impl::BuildBase(const DrawList& list, std::size_t count, PixelSize output) {
    baseCount = 0;
    pictureHolds = false;
    if (count == 0 || !BaseTextureReady(output)) return false;
    SDL_SetRenderTarget(renderer, base);
    executor->ExecuteFirst(list, CurrentLetterbox(), count);
    SDL_SetRenderTarget(renderer, nullptr);
    baseCount = count;
    return true;
}

void WindowBackend::Impl::DrawOverBase(const DrawList& list) {
    // The base is copied pixel for pixel (no blending, no filtering), so what is drawn over it meets
    // the same pixels it would meet in a whole redraw.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, base, nullptr, nullptr);
    executor->ExecuteFrom(list, CurrentLetterbox(), baseCount);
}

bool WindowBackend::Impl::RedrawAreas(const DrawList& list, const std::vector<Rect>& areas) {
    if (!picture) return false;
    SDL_SetRenderTarget(renderer, picture);
    const Letterbox letterbox = CurrentLetterbox();
    if (!pictureHolds) {
        DrawOverBase(list);
    } else {
        for (const Rect& area : areas) {
            const SDL_Rect pixels = OutputPixelsOf(letterbox.ToOutput(area));
            SDL_RenderSetClipRect(renderer, &pixels);
            SDL_RenderCopy(renderer, base, &pixels, &pixels);
            executor->ExecuteFrom(list, letterbox, baseCount, &pixels);
        }
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    pictureHolds = true;
    return true;
}

void WindowBackend::Impl::CreateRenderer() {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Recorded before the software fallback, which fills in renderer as well.
    accelerated = renderer != nullptr;
    if (!renderer) {
        if (log) log->Warn(std::string("render: no accelerated renderer (") + SDL_GetError() + "), using software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) Fail("renderer");
}

Letterbox WindowBackend::Impl::CurrentLetterbox() const {
    PixelSize output;
    SDL_GetRendererOutputSize(renderer, &output.width, &output.height);
    return Letterbox(output);
}

// Reads the current render target, so the picture must be drawn there first and not yet presented.
// The surface is freed whether or not reading and saving succeed.
bool WindowBackend::Impl::WritePng(const std::string& path) const {
    const Letterbox box = CurrentLetterbox();
    const PixelSize size = box.Output();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0 &&
        IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

WindowBackend::WindowBackend(DebugLog* log, PixelSize initialSize) : impl_(std::make_unique<Impl>()) {
    impl_->log = log;
    // Windows scales an unaware window's pixels up, blurring them; an aware one gets its real pixels.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) impl_->Fail("video");
    impl_->videoReady = true;
    impl_->window = SDL_CreateWindow("Critter Dash", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initialSize.width,
                                     initialSize.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) impl_->Fail("window");
    impl_->CreateRenderer();
    impl_->executor.emplace(impl_->renderer, log);
    impl_->executor->SkipCoveredRows(impl_->accelerated);
}

WindowBackend::~WindowBackend() = default;

void WindowBackend::Present(const DrawList& list) {
    // Drawn whole: the next frame drawn over a base builds one of its own.
    impl_->baseCount = 0;
    impl_->pictureHolds = false;
    impl_->Draw(list);
    Show(list);
}

bool WindowBackend::PresentIfChanged(const DrawList& list, double now) {
    const PixelSize output = OutputSize();
    const bool same = impl_->shown && impl_->lastOutput == output;
    if (same && impl_->lastFrame == list) return false;
    const bool fadeTooSoon = now - impl_->lastChangedAt < kFadeInterval;
    if (same && fadeTooSoon && OnlyColoursDiffer(impl_->lastFrame, list)) return false;
    // A frame that changes only a little (a pulsing prompt) is drawn over the picture of what stayed
    // the same below the change; one that changes all over (the run scrolling) is drawn whole.
    std::optional<std::vector<Rect>> areas;
    if (same) areas = ChangedAreas(impl_->lastFrame, list);
    // Every change lies under an opaque cover (a menu over the start screen): the picture is the same.
    if (areas && areas->empty()) return false;
    impl_->lastChangedAt = now;
    if (!areas) {
        Present(list);
        return true;
    }
    const std::size_t unchanged = FirstChange(impl_->lastFrame, list);
    if (unchanged < impl_->baseCount || impl_->baseCount == 0) impl_->BuildBase(list, unchanged, output);
    if (impl_->baseCount == 0) {
        Present(list);
        return true;
    }
    if (!impl_->RedrawAreas(list, *areas)) impl_->DrawOverBase(list);
    Show(list);
    return true;
}

void WindowBackend::Show(const DrawList& list) {
    SDL_RenderPresent(impl_->renderer);
    impl_->lastFrame = list;
    impl_->lastOutput = OutputSize();
    impl_->shown = true;
}

void WindowBackend::Invalidate() {
    impl_->shown = false;
    impl_->baseCount = 0;
    impl_->pictureHolds = false;
}

bool WindowBackend::SaveScreenshot(const std::string& path) {
    // Drawn the way the window drew it, so the picture is the one on screen.
    if (impl_->pictureHolds)
        SDL_RenderCopy(impl_->renderer, impl_->picture, nullptr, nullptr);
    else if (impl_->baseCount > 0)
        impl_->DrawOverBase(impl_->lastFrame);
    else
        impl_->Draw(impl_->lastFrame);
    const bool ok = impl_->WritePng(path);
    SDL_RenderPresent(impl_->renderer);
    if (!ok && impl_->log) impl_->log->Warn("render: screenshot " + path + " failed: " + SDL_GetError());
    return ok;
}

PixelSize WindowBackend::OutputSize() const { return impl_->CurrentLetterbox().Output(); }

PixelSize WindowBackend::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(impl_->window, &size.width, &size.height);
    return size;
}

// Both sizes are needed because window units and output pixels can differ, as with a 1280-wide
// window whose output is 2560 wide.
Vec2 WindowBackend::WindowToReference(Vec2 windowPoint) const {
    return impl_->CurrentLetterbox().WindowToReference(windowPoint, WindowSize());
}

Vec2 WindowBackend::OutputToReference(Vec2 outputPoint) const {
    return impl_->CurrentLetterbox().ToReference(outputPoint);
}

void WindowBackend::Resize(PixelSize windowSize) {
    SDL_SetWindowSize(impl_->window, windowSize.width, windowSize.height);
}

void WindowBackend::ToggleFullscreen() { SetFullscreen(!Fullscreen()); }

void WindowBackend::SetFullscreen(bool on) {
    if (on == Fullscreen()) return;
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0 && impl_->log)
        impl_->log->Warn(std::string("render: cannot switch fullscreen: ") + SDL_GetError());
    Invalidate();
}

bool WindowBackend::Fullscreen() const {
    // The desktop flag includes the plain fullscreen bit, so the whole mask is compared; a
    // non-zero test would also accept ordinary fullscreen.
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowBackend::ResetTextures() {
    impl_->executor->DropTextures();
    impl_->DropBase();
    Invalidate();
}

void WindowBackend::SkipCoveredRows(bool on) {
    impl_->executor->SkipCoveredRows(on && impl_->accelerated);
    Invalidate();
}

std::size_t WindowBackend::TextureCount() const {
    return impl_->executor->SpriteTextures().Size() + impl_->executor->Texts().Size();
}

uint32_t WindowBackend::WindowId() const { return SDL_GetWindowID(impl_->window); }

bool WindowBackend::Accelerated() const { return impl_->accelerated; }

bool WindowBackend::VsyncAsked() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// SDL keeps the rate as a whole number, so fractions of a hertz are lost.
double WindowBackend::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0;
    return mode.refresh_rate;
}

}  // namespace engine
