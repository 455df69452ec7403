#pragma once
// How a line of text is fitted into its box: drawn at its size when it fits the box's width, else
// shrunk until it does, never below kMinTextPixels. The renderer and the content check share it, so
// the check measures exactly what a player sees.

#include <memory>
#include <string>

namespace engine {

class FontSet;

/// Measures lines of text with the game's font and fits them to a width.
class TextFit {
public:
    /// Smallest pixel size text shrinks to when fitting its box.
    static constexpr int kMinTextPixels = 6;

    /// Measures with the fonts of a renderer (not owned; they must outlive this).
    explicit TextFit(FontSet& fonts);
    /// Measures with fonts of its own, opened on first use (no renderer needed).
    TextFit();
    ~TextFit();
    TextFit(const TextFit&) = delete;
    TextFit& operator=(const TextFit&) = delete;

    /// True when the game's font can be opened.
    bool HasFont();
    /// Width in pixels of the line at a pixel size (0 when empty or no font can be opened).
    int Width(const std::string& text, int pixelSize);
    /// Height in pixels of a rendered line at a pixel size (0 when no font can be opened).
    int LineHeight(int pixelSize);
    /// The pixel size the line is drawn at in a box `maxWidth` pixels wide.
    int FittedPixelSize(const std::string& text, int pixelSize, float maxWidth);

private:
    std::unique_ptr<FontSet> owned_;
    FontSet& fonts_;
};

}  // namespace engine
