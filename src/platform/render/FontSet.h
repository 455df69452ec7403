#pragma once
// The open fonts, one per face and pixel size actually drawn, opened on first use.

#include <SDL_ttf.h>

#include <map>
#include <utility>

namespace engine {

class DebugLog;

/// Opens DejaVu Sans (regular and bold) at the pixel sizes asked for and keeps them.
class FontSet {
public:
    /// Starts SDL_ttf (reference counted); the log, if any, hears about a missing font once.
    explicit FontSet(DebugLog* log = nullptr);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    /// The font at a pixel size (clamped to at least 1), or nullptr when no font can be opened.
    TTF_Font* Get(int pixelSize, bool bold = false);
    /// How many fonts are open.
    std::size_t OpenCount() const { return fonts_.size(); }

private:
    TTF_Font* Open(int pixelSize, bool bold);

    DebugLog* log_;
    bool ttfReady_ = false;
    bool reportedMissing_ = false;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
};

}  // namespace engine
