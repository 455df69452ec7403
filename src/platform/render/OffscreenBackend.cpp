/*
 * Renders draw lists with a software renderer into a surface it owns, from which screenshots and
 * single pixels are read back. The constructor builds surface, renderer and executor in that
 * order, each needing the one before, and Impl tears them down in reverse. Present must flush
 * before the surface holds the finished frame.
 */
#include "platform/render/OffscreenBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <stdexcept>

#include "platform/core/DebugLog.h"
#include "platform/render/CommandExecutor.h"

namespace engine {

struct OffscreenBackend::Impl {
    DebugLog* log = nullptr;
    PixelSize size;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<CommandExecutor> executor;

    ~Impl() {
        // Textures go before the renderer that made them.
        executor.reset();
        // Null checks matter because a constructor that throws halfway still destroys the Impl
        // built so far.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

OffscreenBackend::OffscreenBackend(DebugLog* log, PixelSize size) : impl_(std::make_unique<Impl>()) {
    impl_->log = log;
    impl_->size = size;
    // PixelAt relies on this exact format when it reads the pixels as 32-bit words.
    impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl_->surface) throw std::runtime_error(std::string("offscreen surface: ") + SDL_GetError());
    impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
    if (!impl_->renderer) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    impl_->executor.emplace(impl_->renderer, log);
}

// Defaulted here, where Impl is a complete type, as unique_ptr needs to delete it.
OffscreenBackend::~OffscreenBackend() = default;

void OffscreenBackend::Present(const DrawList& list) {
    impl_->executor->Execute(list, Letterbox(impl_->size));
    // Commands are batched; flushing writes them into the surface.
    SDL_RenderFlush(impl_->renderer);
}

bool OffscreenBackend::SaveScreenshot(const std::string& path) {
    // IMG_SavePNG returns 0 on success.
    if (IMG_SavePNG(impl_->surface, path.c_str()) == 0) return true;
    if (impl_->log) impl_->log->Warn("render: screenshot " + path + " failed: " + IMG_GetError());
    return false;
}

PixelSize OffscreenBackend::OutputSize() const { return impl_->size; }

std::uint32_t OffscreenBackend::PixelAt(int x, int y) const {
    const SDL_Surface* surface = impl_->surface;
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    // The surface is ARGB8888: one 32-bit word a pixel, alpha in the top byte.
    const auto* row =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    // Rows are stepped by pitch in bytes, since it may exceed width * 4; the mask then drops
    // alpha, so 0xFF336699 reads as 0x336699.
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

}  // namespace engine
