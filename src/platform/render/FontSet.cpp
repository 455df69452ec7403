/*
 * Opens fonts lazily and keeps them in a map keyed by weight and pixel size, which owns them until
 * destruction. Get answers from the map and calls Open only for a new key, and Open takes the file
 * path from FontLocator.
 */
#include "platform/render/FontSet.h"

#include <algorithm>
#include <string>

#include "platform/core/DebugLog.h"
#include "platform/render/FontLocator.h"

namespace engine {

FontSet::FontSet(DebugLog* log) : log_(log) {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_ && log_) log_->Warn(std::string("render: TTF_Init failed: ") + TTF_GetError());
}

// Fonts are closed while SDL_ttf is still running, and TTF_Quit only balances an init that
// succeeded.
FontSet::~FontSet() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontSet::Get(int pixelSize, bool bold) {
    // Clamping before the key is built makes sizes 0 and -3 share the entry for size 1.
    pixelSize = std::max(pixelSize, 1);
    const auto key = std::make_pair(bold, pixelSize);
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    // A failed open is remembered as nullptr so it is not retried every frame.
    TTF_Font* font = Open(pixelSize, bold);
    fonts_.emplace(key, font);
    return font;
}

TTF_Font* FontSet::Open(int pixelSize, bool bold) {
    if (!ttfReady_) return nullptr;
    const std::string& path = FontLocator::Find(bold);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    // One flag covers both faces and all sizes, so a missing font is logged once.
    if (!font && !reportedMissing_ && log_) {
        reportedMissing_ = true;
        log_->Warn("render: no usable DejaVu Sans font (" + path + "); text is not drawn");
    }
    return font;
}

}  // namespace engine
