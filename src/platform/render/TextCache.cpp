/*
 * Turns lines of text into textures and keeps the recently used ones. The list order_ runs from
 * latest use to oldest and index_ maps each key to its list node, so the two must change together.
 * Get moves a hit to the front, or renders a miss, puts it there and evicts from the back. The
 * returned pointer holds only until that entry is evicted or the cache cleared.
 */
#include "platform/render/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// At least one line is kept, so the entry Get has just put in front survives EvictOverflow.
TextCache::TextCache(SDL_Renderer* renderer, FontSet& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(capacity, 1)) {}

TextCache::~TextCache() { Clear(); }

std::string TextCache::MakeKey(const std::string& text, int pixelSize, Color color) {
    std::string key = text;
    // Separates text from size: without it "A1" at 20 and "A" at 120 would both begin "A120".
    key += '\0';
    key += std::to_string(pixelSize);
    key += ':';
    // Alpha is no part of the key: a fading line is one texture whose alpha changes as it is drawn.
    color.a = 1.0f;
    key += std::to_string(color.ToRgba8());
    return key;
}

const TextCache::Entry* TextCache::Get(const std::string& text, int pixelSize, Color color) {
    if (text.empty()) return nullptr;
    std::string key = MakeKey(text, pixelSize, color);
    const auto found = index_.find(key);
    if (found != index_.end()) {
        // Splicing relinks the node in place, so the iterator held in index_ stays valid.
        order_.splice(order_.begin(), order_, found->second);
    } else {
        const Entry entry = Render(text, pixelSize, color);
        if (!entry.texture) return nullptr;
        order_.push_front({std::move(key), entry});
        index_.emplace(order_.front().key, order_.begin());
        EvictOverflow();
    }
    // The alpha belongs to the shared texture, so a line drawn at two alphas needs a Get before
    // each draw; 0.5 becomes 128.
    SDL_SetTextureAlphaMod(order_.front().entry.texture, ToByte(color.a));
    return &order_.front().entry;
}

TextCache::Entry TextCache::Render(const std::string& text, int pixelSize, Color color) {
    TTF_Font* font = fonts_.Get(pixelSize);
    if (!font) return {};
    // Glyphs are rendered opaque and faded by the texture's alpha, so translucent text blends once.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, text.c_str(), {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255});
    if (!surface) return {};
    Entry entry{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

void TextCache::EvictOverflow() {
    while (order_.size() > capacity_) {
        Node& oldest = order_.back();
        SDL_DestroyTexture(oldest.entry.texture);
        // The key is read from the node, so this must precede pop_back.
        index_.erase(oldest.key);
        order_.pop_back();
    }
}

void TextCache::Clear() {
    for (Node& node : order_) SDL_DestroyTexture(node.entry.texture);
    order_.clear();
    index_.clear();
}

}  // namespace engine
