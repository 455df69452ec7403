#include "FrameSheet.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>

#include "platform/core/Image.h"
#include "platform/render/OffscreenBackend.h"

namespace tools {

namespace {

// Rows under each cell for its name, and the sheet's title strip, in sheet pixels.
constexpr int kLabel = 30;
constexpr int kTitle = 44;
constexpr int kGap = 6;
// A frame showing fewer colours than this is blank (the start screen alone shows hundreds).
constexpr size_t kFewestColours = 8;
// The largest sheet side drawn: beyond it the offscreen surface cannot be made.
constexpr int kLargestSide = 16384;

const engine::Color kBackground = engine::Color::FromHex(0x2A2F3A);
const engine::Color kInk = engine::Color::FromHex(0xF2F6F9);
const engine::Color kBlankMark = engine::Color::FromHex(0xE8424A);

}  // namespace

bool FrameSheet::Add(const TourFrame& frame) {
    const int w = cellWidth_, h = cellWidth_ * 9 / 16;
    engine::OffscreenBackend backend(nullptr, {w, h});
    backend.Present(frame.frame);
    auto pixels = std::make_shared<engine::Image>(w, h);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t rgb = backend.PixelAt(x, y);
            if (colours.size() < kFewestColours) colours.insert(rgb);
            pixels->Set(x, y, engine::Color::FromHex(rgb));
        }
    // A frame's name is one word in its script; its dashes are spaces on the sheet.
    std::string label = frame.name;
    std::replace(label.begin(), label.end(), '-', ' ');
    Cell cell{label, std::make_shared<engine::Sprite>("tour " + frame.name, engine::Vec2{16.0f, 9.0f},
                                                            [pixels] { return *pixels; }),
              colours.size() < kFewestColours};
    cells_.push_back(std::move(cell));
    return !cells_.back().blank;
}

bool FrameSheet::SaveFrame(const TourFrame& frame, const std::string& file) {
    engine::OffscreenBackend backend(nullptr, {static_cast<int>(engine::kReferenceWidth), static_cast<int>(engine::kReferenceHeight)});
    backend.Present(frame.frame);
    return backend.SaveScreenshot(file);
}

bool FrameSheet::Save(const std::string& title, const std::string& file) const {
    const int cw = cellWidth_, ch = cellWidth_ * 9 / 16;
    const int rows = static_cast<int>((cells_.size() + static_cast<size_t>(columns_) - 1) / static_cast<size_t>(columns_));
    int width = columns_ * (cw + kGap) + kGap, height = kTitle + rows * (ch + kLabel + kGap) + kGap;
    // The backend shows a 16:9 reference frame: the sheet is widened or heightened to that shape,
    // and laid out in sheet pixels scaled to the frame's 1280 columns.
    if (height * 16 > width * 9)
        width = (height * 16 + 8) / 9;
    else
        height = width * 9 / 16;
    if (width > kLargestSide || height > kLargestSide) {
        std::cerr << "screen_tour: a sheet of " << cells_.size() << " frames in " << columns_ << " columns of "
                  << cw << " pixels would be " << width << "x" << height << " pixels, more than " << kLargestSide
                  << " a side: use more --columns or a smaller --cell-width\n";
        return false;
    }
    const float s = engine::kReferenceWidth / static_cast<float>(width);
    engine::DrawList list;
    list.FillRect({0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, kBackground);
    list.DrawText(title, {0, 4 * s, static_cast<float>(width) * s, (kTitle - 8) * s}, (kTitle - 16) * s, kInk);
    for (size_t i = 0; i < cells_.size(); ++i) {
        const int col = static_cast<int>(i) % columns_, row = static_cast<int>(i) / columns_;
        const float x = static_cast<float>(kGap + col * (cw + kGap));
        const float y = static_cast<float>(kTitle + row * (ch + kLabel + kGap));
        const Cell& cell = cells_[i];
        if (cell.blank) list.FillRect({(x - 3) * s, (y - 3) * s, (cw + 6) * s, (ch + 6) * s}, kBlankMark);
        list.DrawSprite(cell.picture, {x * s, y * s, cw * s, ch * s});
        list.DrawText(cell.name + (cell.blank ? "  (BLANK)" : ""), {x * s, (y + ch) * s, cw * s, kLabel * s},
                      (kLabel - 10) * s, cell.blank ? kBlankMark : kInk);
    }
    engine::OffscreenBackend backend(nullptr, {width, height});
    backend.Present(list);
    return backend.SaveScreenshot(file);
}

}  // namespace tools
