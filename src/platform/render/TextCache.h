#pragma once
// Rendered lines of text as textures, keyed by text, pixel size and colour, least recently used
// dropped first so a changing score cannot grow it without bound.

#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/render/FontSet.h"

namespace engine {

/// A bounded cache of text textures for one renderer.
class TextCache {
public:
    /// One rendered line.
    struct Entry {
        /// The rendered glyphs.
        SDL_Texture* texture = nullptr;
        /// Width of the line in pixels.
        int width = 0;
        /// Height of the line in pixels.
        int height = 0;
    };

    /// Caches at most `capacity` lines drawn with the fonts of `fonts` on `renderer`.
    TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t capacity = 256);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The line rendered at a pixel size and colour, or nullptr when it cannot be (empty, no font).
    const Entry* Get(const std::string& text, int pixelSize, Color color);
    /// Drops every texture (the renderer lost them, or shutdown).
    void Clear();
    /// How many lines are cached.
    std::size_t Size() const { return order_.size(); }

private:
    struct Node {
        std::string key;
        Entry entry;
    };
    static std::string MakeKey(const std::string& text, int pixelSize, Color color);
    Entry Render(const std::string& text, int pixelSize, Color color);
    void EvictOverflow();

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::size_t capacity_;
    std::list<Node> order_;
    std::unordered_map<std::string, std::list<Node>::iterator> index_;
};

}  // namespace engine
