// floor_sprites [SECONDS]: the floor a run's frame is measured against. In a window opened the way
// the game opens its own, 60 times a second: a clear, then 300 sprites grouped by texture (eight
// textures, one bound per run of draws), 64 x 64 pixels each with soft edges that blend, scrolling
// as the course does. Together they cover about 1.3 screens, close to what a run's frame must cover
// beyond its sky (ground, scenery, the runner, pickups, the interface).
#include <cmath>
#include <vector>

#include "FloorWindow.h"

namespace {

constexpr int kTextures = 8;
constexpr int kSprites = 300;
constexpr int kTexels = 32;
constexpr float kSide = 64.0f;

// A disc of one colour with a soft rim, so the edges blend as the game's sprites do.
SDL_Texture* PaintTexture(SDL_Renderer* renderer, int index) {
    std::vector<Uint32> pixels(kTexels * kTexels);
    const Uint32 rgb = 0x305070u + 0x1f2b11u * static_cast<Uint32>(index);
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x) {
            const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
            const float edge = 16.0f - std::sqrt(dx * dx + dy * dy);
            const Uint32 alpha = edge >= 2.0f ? 255u : edge <= 0.0f ? 0u : static_cast<Uint32>(edge * 127.0f);
            pixels[static_cast<size_t>(y * kTexels + x)] = ((rgb & 0xffffffu) << 8) | alpha;
        }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, kTexels, kTexels);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kTexels * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    floor_bench::FloorWindow floor;
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < kTextures; ++i) textures.push_back(PaintTexture(floor.renderer, i));
    floor.Run(floor_bench::SecondsFromArgs(argc, argv), [&](long frame) {
        SDL_SetRenderDrawColor(floor.renderer, 0x8f, 0xd3, 0xf4, 255);
        SDL_RenderClear(floor.renderer);
        const float scroll = std::fmod(static_cast<float>(frame) * 5.6f, 1280.0f + kSide);
        for (int i = 0; i < kSprites; ++i) {
            // Sprite i belongs to texture i % kTextures; drawing texture by texture keeps one bound per run.
            const int texture = i / (kSprites / kTextures + 1);
            const int slot = i % 20, row = i / 20;
            const float x = std::fmod(static_cast<float>(slot) * 67.0f - scroll + 2560.0f, 1280.0f + kSide) - kSide;
            const SDL_FRect box{x, static_cast<float>(row) * 46.0f, kSide, kSide};
            SDL_RenderCopyF(floor.renderer, textures[static_cast<size_t>(texture)], nullptr, &box);
        }
    });
    for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
    return 0;
}
