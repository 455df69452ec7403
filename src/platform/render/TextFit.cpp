/*
 * Measures lines of text and finds a pixel size at which a line fits a given width. Width
 * remembers measurements by size and text; FittedPixelSize and Fit both start from it and leave
 * the search for a smaller size to ShrunkToFit. The fonts come from the caller's FontSet or from
 * one the object owns. MeasuringIdentity stands apart and describes the font files and library
 * versions that measuring depends on.
 */
#include "platform/render/TextFit.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/render/FontLocator.h"
#include "platform/render/FontSet.h"

namespace engine {

TextFit::TextFit(FontSet& fonts) : fonts_(fonts) {}

// The reference binds to the set owned_ has just made, so owned_ must be initialised first, which
// depends on the members' declaration order.
TextFit::TextFit() : owned_(std::make_unique<FontSet>()), fonts_(*owned_) {}

TextFit::~TextFit() = default;

bool TextFit::HasFont() { return fonts_.Get(kMinTextPixels) != nullptr; }

int TextFit::Width(const std::string& text, int pixelSize) {
    auto key = std::make_pair(pixelSize, text);
    if (const auto found = widths_.find(key); found != widths_.end()) return found->second;
    const int width = Measure(text, pixelSize);
    // Once full, the table keeps what it has and further lines are measured on each call.
    if (widths_.size() < kMostRemembered) widths_.emplace(std::move(key), width);
    return width;
}

int TextFit::Measure(const std::string& text, int pixelSize) {
    TTF_Font* font = fonts_.Get(pixelSize);
    int width = 0;
    // A failure counts as width 0, which ShrunkToFit accepts as fitting, so the size stays as
    // asked.
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

int TextFit::LineHeight(int pixelSize) {
    TTF_Font* font = fonts_.Get(pixelSize);
    return font ? TTF_FontHeight(font) : 0;
}

int TextFit::FittedPixelSize(const std::string& text, int pixelSize, float maxWidth) {
    // A maxWidth of zero or less means no limit, and a size already at or below the minimum is
    // returned unchanged, not raised.
    if (pixelSize <= kMinTextPixels || maxWidth <= 0.0f) return pixelSize;
    return ShrunkToFit(text, pixelSize, maxWidth, Width(text, pixelSize)).size;
}

TextFit::FittedLine TextFit::Fit(const std::string& text, int pixelSize, float maxWidth) {
    const int width = Width(text, pixelSize);
    if (pixelSize <= kMinTextPixels || maxWidth <= 0.0f) return {pixelSize, width};
    return ShrunkToFit(text, pixelSize, maxWidth, width);
}

TextFit::FittedLine TextFit::ShrunkToFit(const std::string& text, int pixelSize, float maxWidth, int width) {
    if (width <= maxWidth) return {pixelSize, width};
    // Width grows about linearly with size: jump close, then step down until it fits.
    int fitted = std::max(kMinTextPixels, static_cast<int>(pixelSize * maxWidth / width));
    // Size 40 at width 300 for a maxWidth of 200 jumps to 26 (26.67 cut off), if the minimum
    // allows it. At the minimum the line may still be too wide, and its real width is returned.
    width = Width(text, fitted);
    while (fitted > kMinTextPixels && width > maxWidth) width = Width(text, --fitted);
    return {fitted, width};
}

std::string TextFit::MeasuringIdentity() {
    // The font library reports its version only while it is started.
    const FontSet started;
    std::string identity;
    for (const bool bold : {false, true}) {
        const std::string& path = FontLocator::Find(bold);
        // With an error_code a missing file does not throw; its path is followed by two zeros.
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        const auto changed = std::filesystem::last_write_time(path, error).time_since_epoch().count();
        identity += path + ' ' + std::to_string(error ? 0 : size) + ' ' + std::to_string(error ? 0 : changed) + '\n';
    }
    const SDL_version* ttf = TTF_Linked_Version();
    int freetype[3] = {}, harfbuzz[3] = {};
    TTF_GetFreeTypeVersion(&freetype[0], &freetype[1], &freetype[2]);
    TTF_GetHarfBuzzVersion(&harfbuzz[0], &harfbuzz[1], &harfbuzz[2]);
    for (const int part : {int(ttf->major), int(ttf->minor), int(ttf->patch), freetype[0], freetype[1], freetype[2],
                           harfbuzz[0], harfbuzz[1], harfbuzz[2]})
        identity += std::to_string(part) + '.';
    return identity;
}

}  // namespace engine
