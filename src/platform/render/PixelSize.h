#pragma once
// A size in device pixels (a window, a renderer's output, a surface).

namespace engine {

/// Width and height in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

}  // namespace engine
