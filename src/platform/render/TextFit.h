#pragma once
// How a line of text is fitted into its box: drawn at its size when it fits the box's width, else
// shrunk until it does, never below kMinTextPixels. The renderer and the content check share it, so
// the check measures exactly what a player sees.

#include <map>
#include <memory>
#include <string>
#include <utility>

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
    /// Width in pixels of the line at a pixel size (0 when empty or no font can be opened). Each
    /// line and size is measured once (shaping a line is the costly part of the content check);
    /// past kMostRemembered lines, further ones are measured every time.
    int Width(const std::string& text, int pixelSize);
    /// The most widths remembered.
    static constexpr std::size_t kMostRemembered = 8192;
    /// Height in pixels of a rendered line at a pixel size (0 when no font can be opened).
    int LineHeight(int pixelSize);
    /// The pixel size the line is drawn at in a box `maxWidth` pixels wide.
    int FittedPixelSize(const std::string& text, int pixelSize, float maxWidth);

    /// A line fitted to its box: the pixel size it is drawn at and its width at that size.
    struct FittedLine {
        int size = 0;
        int width = 0;
    };
    /// FittedPixelSize and the width at it, each size measured once.
    FittedLine Fit(const std::string& text, int pixelSize, float maxWidth);

    /// What every measurement depends on besides the text and the size: each face's file (path,
    /// size and time of its last change) and the versions of the libraries that shape and draw
    /// it. Two processes with the same identity measure every line alike.
    static std::string MeasuringIdentity();

private:
    /// Shrinks a line `width` pixels wide at `pixelSize` until it fits, or to kMinTextPixels.
    FittedLine ShrunkToFit(const std::string& text, int pixelSize, float maxWidth, int width);

    int Measure(const std::string& text, int pixelSize);

    std::unique_ptr<FontSet> owned_;
    FontSet& fonts_;
    std::map<std::pair<int, std::string>, int> widths_;
};

}  // namespace engine
