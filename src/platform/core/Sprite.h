#pragma once
// A sprite: a size in world units the game can read, and pixels painted on demand. Headless runs
// never ask for the pixels, so they pay nothing for art. Painting is thread-safe, so a window can
// have the sprites of its first frame painted side by side.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Image.h"
#include "platform/core/Math.h"

namespace engine {

/// An image with a world size and a pivot; shared by renderers and UI images.
class Sprite {
public:
    /// Paints the sprite's pixels when first needed.
    using Painter = std::function<Image()>;

    Sprite(std::string name, Vec2 worldSize, Painter painter, Vec2 pivot = {0.5f, 0.5f})
        : name_(std::move(name)), size_(worldSize), pivot_(pivot), painter_(std::move(painter)) {}

    /// The sprite's name, for logs and dumps.
    const std::string& Name() const { return name_; }
    /// Size in world units.
    Vec2 Size() const { return size_; }
    /// Pivot as a fraction of the size from the lower-left corner.
    Vec2 Pivot() const { return pivot_; }
    /// The pixels, painted on first use and kept (a caller on another thread painting them at the
    /// same time is waited for).
    const Image& Pixels() const;
    /// True once the pixels have been painted.
    bool Painted() const { return painted_.load(std::memory_order_acquire); }

private:
    std::string name_;
    Vec2 size_;
    Vec2 pivot_;
    Painter painter_;
    mutable std::unique_ptr<Image> pixels_;
    mutable std::once_flag painting_;
    mutable std::atomic<bool> painted_ = false;
};

/// Shared handle to a sprite; many renderers show the same one.
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
