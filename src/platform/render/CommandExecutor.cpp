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

// A draw covering at least 1/kLayerShare of the frame is drawn only in the rows left to be seen.
constexpr int kLayerShare = 16;

PixelBox PixelsOf(const SDL_FRect& r) {
    const int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
    return {x0, y0, x0 + static_cast<int>(r.w), y0 + static_cast<int>(r.h)};
}

// Output row r of a texture stretched over the box's rows is sampled at texel row
// v = (r + 0.5 - y0) * texels / height - 0.5, which linear filtering reads with the row after it;
// this is r for a given v.
float OutputRow(const PixelBox& box, int texels, float texel) {
    return (texel + 0.5f) * static_cast<float>(box.y1 - box.y0) / static_cast<float>(texels) +
           static_cast<float>(box.y0) - 0.5f;
}

// The rows of the box in which every pixel the texture gives is opaque: both texel rows read lie in
// its opaque run. A row more is left out at each end against rounding.
PixelBox OpaqueRows(const PixelBox& box, const SpriteTextureCache::Entry& texture) {
    if (texture.opaqueBottom - texture.opaqueTop < 3 || box.Empty()) return {};
    const int top =
        static_cast<int>(std::ceil(OutputRow(box, texture.height, static_cast<float>(texture.opaqueTop)))) + 1;
    const int bottom =
        static_cast<int>(std::floor(OutputRow(box, texture.height, static_cast<float>(texture.opaqueBottom - 2))));
    return {box.x0, std::max(top, box.y0), box.x1, std::min(bottom, box.y1)};
}

// The rows of the box that can get a pixel that is not clear, with two rows to spare at each end.
PixelBox ShownRows(const PixelBox& box, const SpriteTextureCache::Entry& texture) {
    if (texture.shownBottom <= texture.shownTop) return {};
    const int top =
        static_cast<int>(std::floor(OutputRow(box, texture.height, static_cast<float>(texture.shownTop) - 1.0f))) - 2;
    const int bottom =
        static_cast<int>(std::ceil(OutputRow(box, texture.height, static_cast<float>(texture.shownBottom)))) + 2;
    return {box.x0, std::max(top, box.y0), box.x1, std::min(bottom, box.y1)};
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

void CommandExecutor::ExecuteFrom(const DrawList& list, const Letterbox& letterbox, std::size_t first,
                                  const SDL_Rect* area) {
    DrawCommands(list, letterbox, first, list.Commands().size(), area);
}

void CommandExecutor::DrawCommands(const DrawList& list, const Letterbox& letterbox, std::size_t begin, std::size_t end,
                                   const SDL_Rect* area) {
    const std::vector<DrawCommand>& commands = list.Commands();
    end = std::min(end, commands.size());
    PlanLayers(commands, letterbox, begin, end);
    // Nothing may spill into the bars, nor out of the area being redrawn.
    SDL_Rect clip = Rounded(letterbox.Viewport());
    if (area && !SDL_IntersectRect(&clip, area, &clip)) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    // The plan lists the large draws from the front, so the next one to meet is at its back.
    auto layer = layers_.rbegin();
    for (std::size_t i = begin; i < end; ++i) {
        if (layer == layers_.rend() || layer->command != i) {
            DrawOne(commands[i], letterbox);
            continue;
        }
        for (std::size_t r = layer->first; r < layer->first + layer->count; ++r)
            DrawRows(commands[i], letterbox, clip, rows_[r], layer->opaque);
        SDL_RenderSetClipRect(renderer_, &clip);
        ++layer;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void CommandExecutor::DrawRows(const DrawCommand& command, const Letterbox& letterbox, const SDL_Rect& clip,
                               RowSpan rows, RowSpan opaque) {
    // Above its opaque rows, those rows, and below them.
    const RowSpan parts[] = {{rows.top, std::min(rows.bottom, opaque.top)},
                             {std::max(rows.top, opaque.top), std::min(rows.bottom, opaque.bottom)},
                             {std::max(rows.top, opaque.bottom), rows.bottom}};
    for (int part = 0; part < 3; ++part) {
        SDL_Rect band{clip.x, parts[part].top, clip.w, parts[part].bottom - parts[part].top};
        if (band.h <= 0 || !SDL_IntersectRect(&band, &clip, &band)) continue;
        SDL_RenderSetClipRect(renderer_, &band);
        DrawOne(command, letterbox, part == 1);
    }
}

void CommandExecutor::DrawOne(const DrawCommand& command, const Letterbox& letterbox, bool solid) {
    switch (command.kind) {
        case DrawCommand::Kind::FillRect:
            FillRect(command, letterbox);
            break;
        case DrawCommand::Kind::Sprite:
            DrawSprite(command, letterbox, solid);
            break;
        case DrawCommand::Kind::Text:
            DrawText(command, letterbox);
            break;
    }
}

void CommandExecutor::PlanLayers(const std::vector<DrawCommand>& commands, const Letterbox& letterbox,
                                 std::size_t begin, std::size_t end) {
    covered_.Clear();
    layers_.clear();
    rows_.clear();
    if (!skipCovered_) return;
    const SDL_Rect clip = Rounded(letterbox.Viewport());
    const int largest = clip.w * clip.h / kLayerShare;
    for (std::size_t i = end; i-- > begin;) {
        const DrawCommand& command = commands[i];
        if (command.color.a <= 0.0f || command.kind == DrawCommand::Kind::Text || command.rotation != 0.0f) continue;
        const PixelBox box = PixelsOf(ToSdl(letterbox.ToOutput(command.box)));
        const SpriteTextureCache::Entry* texture =
            command.kind == DrawCommand::Kind::Sprite && command.source == Rect{0, 0, 1, 1}
                ? sprites_.Get(command.sprite)
                : nullptr;
        if (command.kind == DrawCommand::Kind::Sprite && !texture) continue;
        const int area = (box.x1 - box.x0) * (box.y1 - box.y0);
        if (area >= largest) {
            PixelBox shown = texture ? ShownRows(box, *texture) : box;
            shown = {std::max(shown.x0, clip.x), std::max(shown.y0, clip.y), std::min(shown.x1, clip.x + clip.w),
                     std::min(shown.y1, clip.y + clip.h)};
            const std::vector<RowSpan> visible = covered_.Visible(shown);
            // Seen whole, it is drawn as it always is.
            const bool whole = visible.size() == 1 && visible[0] == RowSpan{box.y0, box.y1};
            const PixelBox opaque = texture && command.color.a >= 1.0f ? OpaqueRows(box, *texture) : PixelBox{};
            if (!whole || !opaque.Empty()) {
                layers_.push_back(
                    {i, rows_.size(), visible.size(), {opaque.y0, opaque.Empty() ? opaque.y0 : opaque.y1}});
                rows_.insert(rows_.end(), visible.begin(), visible.end());
            }
        }
        if (command.color.a < 1.0f) continue;
        if (command.kind == DrawCommand::Kind::FillRect) covered_.AddCover(box);
        if (texture) covered_.AddCover(OpaqueRows(box, *texture));
    }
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

void CommandExecutor::DrawSprite(const DrawCommand& command, const Letterbox& letterbox, bool solid) {
    if (command.color.a <= 0.0f) return;
    const SpriteTextureCache::Entry* entry = sprites_.Get(command.sprite);
    if (!entry) return;
    // An opaque pixel blended over another is that pixel: writing it is the same, without the read.
    const bool opaqueTexture = entry->opaqueTop == 0 && entry->opaqueBottom == entry->height;
    const bool write = skipCovered_ && command.color.a >= 1.0f && (solid || opaqueTexture);
    SDL_SetTextureBlendMode(entry->texture, write ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
