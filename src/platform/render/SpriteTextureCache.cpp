#include "platform/render/SpriteTextureCache.h"

#include <algorithm>

namespace engine {
namespace {

// Same control block: the entry really belongs to this sprite, not to a dead one at the same address.
bool SameOwner(const std::weak_ptr<const Sprite>& a, const SpritePtr& b) {
    // Ownership order can be compared even when the weak pointer has expired, with no need to lock
    // it.
    return !a.owner_before(b) && !b.owner_before(a);
}

// Notes which rows of the image are wholly opaque and which hold anything at all, so a drawer can
// leave out what a layer covers and the clear rows of a layer.
void MeasureRows(const Image& image, SpriteTextureCache::Entry& entry) {
    int runStart = 0;
    entry.shownTop = image.Height();
    for (int y = 0; y < image.Height(); ++y) {
        bool opaque = true, shown = false;
        for (int x = 0; x < image.Width(); ++x) {
            const uint32_t alpha = image.Pixels()[static_cast<std::size_t>(y * image.Width() + x)] & 0xffu;
            opaque = opaque && alpha == 0xffu;
            shown = shown || alpha != 0u;
        }
        if (shown) {
            entry.shownTop = std::min(entry.shownTop, y);
            entry.shownBottom = y + 1;
        }
        if (!opaque) runStart = y + 1;
        if (y + 1 - runStart > entry.opaqueBottom - entry.opaqueTop) {
            entry.opaqueTop = runStart;
            entry.opaqueBottom = y + 1;
        }
    }
}

}  // namespace

SpriteTextureCache::~SpriteTextureCache() { Clear(); }

const SpriteTextureCache::Entry* SpriteTextureCache::Get(const SpritePtr& sprite) {
    if (!sprite) return nullptr;
    auto found = entries_.find(sprite.get());
    if (found != entries_.end() && SameOwner(found->second.sprite, sprite)) return &found->second;
    if (found != entries_.end()) {
        SDL_DestroyTexture(found->second.texture);
        entries_.erase(found);
    }
    Entry entry = Upload(sprite);
    // A failed upload is not stored, so the next Get tries again.
    if (!entry.texture) return nullptr;
    return &entries_.emplace(sprite.get(), std::move(entry)).first->second;
}

SpriteTextureCache::Entry SpriteTextureCache::Upload(const SpritePtr& sprite) {
    const Image& image = sprite->Pixels();
    if (image.Width() <= 0 || image.Height() <= 0) return {};
    // Image pixels are packed 0xRRGGBBAA words, which is exactly SDL's RGBA8888.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    if (!texture) return {};
    SDL_UpdateTexture(texture, nullptr, image.Pixels().data(), image.Width() * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Entry entry{sprite, texture, image.Width(), image.Height()};
    MeasureRows(image, entry);
    return entry;
}

void SpriteTextureCache::Sweep() {
    std::erase_if(entries_, [](auto& item) {
        if (!item.second.sprite.expired()) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

void SpriteTextureCache::Clear() {
    for (auto& [sprite, entry] : entries_) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

}  // namespace engine
