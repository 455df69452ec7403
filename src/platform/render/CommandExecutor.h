#pragma once
// Executes a DrawList on an SDL renderer, letterboxed into its output. The window and the offscreen
// backends share it, so a screenshot shows exactly what the window shows.

#include <SDL.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/render/CoveredRows.h"
#include "platform/render/FontSet.h"
#include "platform/render/Letterbox.h"
#include "platform/render/SpriteTextureCache.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextFit.h"

namespace engine {

class DebugLog;

/// Draws commands on one SDL_Renderer and owns the textures made for it.
class CommandExecutor {
public:
    /// Smallest pixel size text shrinks to when fitting its box.
    static constexpr int kMinTextPixels = TextFit::kMinTextPixels;

    /// Draws on `renderer` (not owned; it must outlive the executor).
    explicit CommandExecutor(SDL_Renderer* renderer, DebugLog* log = nullptr);

    /// Clears the output to black and draws the list inside the letterbox (not presented).
    void Execute(const DrawList& list, const Letterbox& letterbox) {
        ExecuteFirst(list, letterbox, list.Commands().size());
    }
    /// Clears the output to black and draws the list's first `count` commands inside the letterbox.
    void ExecuteFirst(const DrawList& list, const Letterbox& letterbox, std::size_t count);
    /// Draws the list's commands from `first` on inside the letterbox, over what the target holds
    /// (a picture of the commands before them), as Execute would have drawn them; only inside
    /// `area` (output pixels) when one is given, leaving the rest as it was.
    void ExecuteFrom(const DrawList& list, const Letterbox& letterbox, std::size_t first,
                     const SDL_Rect* area = nullptr);
    /// Forgets every texture after the renderer lost them; they are rebuilt on next use.
    void DropTextures();
    /// Whether a large draw is left out of the rows that opaque draws after it cover (off at first).
    /// Only for renderers whose clip rectangle cuts pixels and leaves the rest as they were (a GPU's
    /// scissor); the software renderer re-aims a clipped stretched copy, so it always draws whole.
    void SkipCoveredRows(bool on) { skipCovered_ = on; }
    /// The sprite textures, for tests and statistics.
    SpriteTextureCache& SpriteTextures() { return sprites_; }
    /// The sprite textures, read only.
    const SpriteTextureCache& SpriteTextures() const { return sprites_; }
    /// The text textures, for tests and statistics.
    const TextCache& Texts() const { return texts_; }

private:
    /// Draws the commands [begin, end) clipped to the letterbox.
    void DrawCommands(const DrawList& list, const Letterbox& letterbox, std::size_t begin, std::size_t end,
                      const SDL_Rect* area = nullptr);
    /// Walks [begin, end) from the front to the back and notes, for each large draw, the rows of it
    /// that the opaque draws after it leave to be seen.
    void PlanLayers(const std::vector<DrawCommand>& commands, const Letterbox& letterbox, std::size_t begin,
                    std::size_t end);
    void DrawOne(const DrawCommand& command, const Letterbox& letterbox, bool solid = false);
    /// Draws a large draw in the rows [top, bottom) only, without blending in its opaque rows.
    void DrawRows(const DrawCommand& command, const Letterbox& letterbox, const SDL_Rect& clip, RowSpan rows,
                  RowSpan opaque);
    void FillRect(const DrawCommand& command, const Letterbox& letterbox);
    /// Draws a sprite; `solid` when every pixel it gives where the clip lets it draw is opaque,
    /// which then writes them without blending (the same pixels, without reading what is under them).
    void DrawSprite(const DrawCommand& command, const Letterbox& letterbox, bool solid = false);
    void DrawText(const DrawCommand& command, const Letterbox& letterbox);
    int FittedPixelSize(const std::string& text, int pixelSize, float maxWidth);
    void SetDrawColor(Color color);

    SDL_Renderer* renderer_;
    FontSet fonts_;
    TextFit fit_;
    SpriteTextureCache sprites_;
    TextCache texts_;
    // Pixel size each (text, size, box width) was shrunk to, so fitting measures once, not every frame.
    std::unordered_map<std::string, int> fittedSizes_;
    std::size_t framesSinceSweep_ = 0;
    bool skipCovered_ = false;
    // What PlanLayers found: a large draw's visible rows are rows_[first, first + count).
    struct LayerRows {
        std::size_t command = 0;
        std::size_t first = 0;
        std::size_t count = 0;
        // The rows it paints opaque itself.
        RowSpan opaque;
    };
    CoveredRows covered_;
    std::vector<LayerRows> layers_;
    std::vector<RowSpan> rows_;
};

}  // namespace engine
