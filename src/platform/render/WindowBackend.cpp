#include "platform/render/WindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <stdexcept>

#include "platform/core/DebugLog.h"
#include "platform/render/CommandExecutor.h"

namespace engine {

struct WindowBackend::Impl {
    DebugLog* log = nullptr;
    bool videoReady = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool accelerated = false;
    std::optional<CommandExecutor> executor;
    // Kept so a screenshot can redraw the frame on screen: the back buffer is undefined after a present.
    DrawList lastFrame;

    ~Impl() {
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
};

void WindowBackend::Impl::CreateRenderer() {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) impl_->Fail("video");
    impl_->videoReady = true;
    impl_->window = SDL_CreateWindow("Critter Dash", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initialSize.width,
                                     initialSize.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) impl_->Fail("window");
    impl_->CreateRenderer();
    impl_->executor.emplace(impl_->renderer, log);
}

WindowBackend::~WindowBackend() = default;

void WindowBackend::Present(const DrawList& list) {
    impl_->Draw(list);
    SDL_RenderPresent(impl_->renderer);
    impl_->lastFrame = list;
}

bool WindowBackend::SaveScreenshot(const std::string& path) {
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

Vec2 WindowBackend::WindowToReference(Vec2 windowPoint) const {
    return impl_->CurrentLetterbox().WindowToReference(windowPoint, WindowSize());
}

Vec2 WindowBackend::OutputToReference(Vec2 outputPoint) const {
    return impl_->CurrentLetterbox().ToReference(outputPoint);
}

void WindowBackend::Resize(PixelSize windowSize) {
    SDL_SetWindowSize(impl_->window, windowSize.width, windowSize.height);
}

void WindowBackend::ToggleFullscreen() {
    SDL_SetWindowFullscreen(impl_->window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool WindowBackend::Fullscreen() const {
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowBackend::ResetTextures() { impl_->executor->DropTextures(); }

std::size_t WindowBackend::TextureCount() const {
    return impl_->executor->SpriteTextures().Size() + impl_->executor->Texts().Size();
}

uint32_t WindowBackend::WindowId() const { return SDL_GetWindowID(impl_->window); }

bool WindowBackend::Accelerated() const { return impl_->accelerated; }

}  // namespace engine
