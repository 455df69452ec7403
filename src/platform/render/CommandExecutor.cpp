#include "platform/render/CommandExecutor.h"

#include <algorithm>
#include <cmath>

#include "platform/render/TextFit.h"

namespace engine {
namespace {

// Dead sprites' textures are dropped this often (in frames); a scan every frame would be waste.
constexpr std::size_t kSweepInterval = 120;
// Entries kept in the text-fitting table before it is emptied.
constexpr std::size_t kFitMemoLimit = 1024;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// How far (output pixels) each box grows on every side before its edges are snapped.
constexpr float kSeamOverlap = 0.1f;

// Edges are snapped to whole output pixels. Two boxes that share an edge (tiles) reach it by
// different sums, so float error can put the shared edge on either side of a pixel's middle and
// open a one-pixel seam; growing each box by a little more than that error makes them overlap
// instead. The growth moves an edge by a pixel only when it lies within a tenth of a pixel's middle.
SDL_FRect ToSdl(Rect r) {
    // An empty box (a fill at zero) stays empty.
    if (!(r.w > 0.0f) || !(r.h > 0.0f)) return {std::round(r.x), std::round(r.y), 0.0f, 0.0f};
    const float x0 = std::round(r.x - kSeamOverlap), y0 = std::round(r.y - kSeamOverlap);
    return {x0, y0, std::round(r.x + r.w + kSeamOverlap) - x0, std::round(r.y + r.h + kSeamOverlap) - y0};
}

SDL_Rect Rounded(Rect r) {
    const int x0 = static_cast<int>(std::lround(r.x));
    const int y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0, static_cast<int>(std::lround(r.y + r.h)) - y0};
}

}  // namespace

CommandExecutor::CommandExecutor(SDL_Renderer* renderer, DebugLog* log)
    : renderer_(renderer), fonts_(log), fit_(fonts_), sprites_(renderer), texts_(renderer, fonts_) {}

void CommandExecutor::ExecuteFirst(const DrawList& list, const Letterbox& letterbox, std::size_t count) {
    if (++framesSinceSweep_ >= kSweepInterval) {
        framesSinceSweep_ = 0;
        sprites_.Sweep();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    DrawCommands(list, letterbox, 0, count);
}

void CommandExecutor::ExecuteFrom(const DrawList& list, const Letterbox& letterbox, std::size_t first) {
    DrawCommands(list, letterbox, first, list.Commands().size());
}

void CommandExecutor::DrawCommands(const DrawList& list, const Letterbox& letterbox, std::size_t begin,
                                   std::size_t end) {
    // Nothing may spill into the bars.
    const SDL_Rect clip = Rounded(letterbox.Viewport());
    SDL_RenderSetClipRect(renderer_, &clip);
    const std::vector<DrawCommand>& commands = list.Commands();
    end = std::min(end, commands.size());
    for (std::size_t i = begin; i < end; ++i) {
        const DrawCommand& command = commands[i];
        switch (command.kind) {
            case DrawCommand::Kind::FillRect:
                FillRect(command, letterbox);
                break;
            case DrawCommand::Kind::Sprite:
                DrawSprite(command, letterbox);
                break;
            case DrawCommand::Kind::Text:
                DrawText(command, letterbox);
                break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void CommandExecutor::DropTextures() {
    sprites_.Clear();
    texts_.Clear();
}

void CommandExecutor::SetDrawColor(Color color) {
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

void CommandExecutor::FillRect(const DrawCommand& command, const Letterbox& letterbox) {
    if (command.color.a <= 0.0f) return;
    SetDrawColor(command.color);
    const SDL_FRect box = ToSdl(letterbox.ToOutput(command.box));
    SDL_RenderFillRectF(renderer_, &box);
}

void CommandExecutor::DrawSprite(const DrawCommand& command, const Letterbox& letterbox) {
    if (command.color.a <= 0.0f) return;
    const SpriteTextureCache::Entry* entry = sprites_.Get(command.sprite);
    if (!entry) return;
    SDL_SetTextureColorMod(entry->texture, ToByte(command.color.r), ToByte(command.color.g), ToByte(command.color.b));
    SDL_SetTextureAlphaMod(entry->texture, ToByte(command.color.a));
    const Rect& s = command.source;
    const SDL_Rect source = Rounded({s.x * entry->width, s.y * entry->height, s.w * entry->width, s.h * entry->height});
    const SDL_FRect box = ToSdl(letterbox.ToOutput(command.box));
    if (command.rotation == 0.0f && !command.flipX) {
        SDL_RenderCopyF(renderer_, entry->texture, &source, &box);
        return;
    }
    // SDL turns clockwise on screen; commands turn counter-clockwise.
    SDL_RenderCopyExF(renderer_, entry->texture, &source, &box, -command.rotation, nullptr,
                      command.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void CommandExecutor::DrawText(const DrawCommand& command, const Letterbox& letterbox) {
    if (command.text.empty() || command.color.a <= 0.0f) return;
    const Rect box = letterbox.ToOutput(command.box);
    // Fonts open at the size actually shown, so text stays sharp at any window size.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(command.fontSize * letterbox.Scale())));
    const TextCache::Entry* line =
        texts_.Get(command.text, FittedPixelSize(command.text, pixelSize, box.w), command.color);
    if (!line) return;
    float x = box.x;
    if (command.align == TextAlign::Center) x += (box.w - line->width) * 0.5f;
    if (command.align == TextAlign::Right) x += box.w - line->width;
    const SDL_FRect target{std::round(x), std::round(box.y + (box.h - line->height) * 0.5f),
                           static_cast<float>(line->width), static_cast<float>(line->height)};
    SDL_RenderCopyF(renderer_, line->texture, nullptr, &target);
}

int CommandExecutor::FittedPixelSize(const std::string& text, int pixelSize, float maxWidth) {
    if (pixelSize <= kMinTextPixels || maxWidth <= 0.0f) return pixelSize;
    std::string key = text;
    key += '\0';
    key += std::to_string(pixelSize) + ':' + std::to_string(static_cast<int>(maxWidth));
    const auto found = fittedSizes_.find(key);
    if (found != fittedSizes_.end()) return found->second;
    const int fitted = fit_.FittedPixelSize(text, pixelSize, maxWidth);
    // Texts that change every frame (timers) would grow the table forever; start over now and then.
    if (fittedSizes_.size() >= kFitMemoLimit) fittedSizes_.clear();
    fittedSizes_.emplace(std::move(key), fitted);
    return fitted;
}

}  // namespace engine
