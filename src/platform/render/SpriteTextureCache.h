#pragma once
// Textures made from sprites' painted pixels, one per live sprite. The cache holds sprites weakly:
// a texture goes once its sprite has died.

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "platform/core/Sprite.h"

namespace engine {

/// Sprite textures for one renderer.
class SpriteTextureCache {
public:
    /// One sprite's texture and its size in pixels.
    struct Entry {
        /// The sprite the texture was made from, held weakly.
        std::weak_ptr<const Sprite> sprite;
        /// The uploaded pixels.
        SDL_Texture* texture = nullptr;
        /// Texture width in pixels.
        int width = 0;
        /// Texture height in pixels.
        int height = 0;
        /// The longest run of texel rows [opaqueTop, opaqueBottom) whose every texel is opaque.
        int opaqueTop = 0;
        int opaqueBottom = 0;
        /// The texel rows [shownTop, shownBottom) outside which every texel is clear.
        int shownTop = 0;
        int shownBottom = 0;
    };

    /// A cache creating textures on `renderer`.
    explicit SpriteTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    /// The sprite's texture, painting and uploading it on first use; nullptr when it cannot be made.
    const Entry* Get(const SpritePtr& sprite);
    /// Drops the textures of sprites that have died.
    void Sweep();
    /// Drops every texture (the renderer lost them); they are rebuilt on next use.
    void Clear();
    /// How many textures are held.
    std::size_t Size() const { return entries_.size(); }

private:
    Entry Upload(const SpritePtr& sprite);

    SDL_Renderer* renderer_;
    std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace engine
