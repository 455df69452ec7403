#include "platform/render/ChangedAreas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Filtering and edge snapping reach a little past a box (reference pixels).
constexpr float kMargin = 3.0f;
// Beyond this many separate boxes, or this share of the frame, one full redraw is cheaper.
constexpr std::size_t kMostAreas = 8;
constexpr float kMostShare = 0.4f;

float Area(const Rect& r) { return r.w * r.h; }

bool Overlap(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Joins overlapping boxes until none overlap, so no pixel is drawn twice.
void Merge(std::vector<Rect>& areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (Overlap(areas[i], areas[j])) {
                    areas[i] = Union(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The commands that paint every pixel of their box with no blending: opaque, unturned fills.
std::vector<std::size_t> OpaqueFills(const std::vector<DrawCommand>& commands) {
    std::vector<std::size_t> fills;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == DrawCommand::Kind::FillRect && c.color.a >= 1.0f && c.rotation == 0.0f) fills.push_back(i);
    }
    return fills;
}

// True when a later opaque fill paints over everything command `index` can touch (a menu over the
// start screen), so nothing it does can be seen.
bool HiddenLater(const std::vector<DrawCommand>& commands, std::size_t index, const std::vector<std::size_t>& fills) {
    const Rect reach = ReachOf(commands[index]);
    for (auto it = fills.rbegin(); it != fills.rend() && *it > index; ++it)
        if (Inside(reach, commands[*it].box)) return true;
    return false;
}

}  // namespace

Rect ReachOf(const DrawCommand& command) {
    Rect r = command.box;
    if (command.rotation != 0.0f) {
        // Any turn stays inside the circle through the corners.
        const float side = std::hypot(r.w, r.h);
        r = {r.x + (r.w - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, side};
    }
    if (command.kind == DrawCommand::Kind::Text && command.fontSize * 1.5f > r.h) {
        // A line is centred on its box and may stand taller than it.
        const float grow = command.fontSize * 1.5f - r.h;
        r.y -= grow * 0.5f;
        r.h += grow;
    }
    return {r.x - kMargin, r.y - kMargin, r.w + 2.0f * kMargin, r.h + 2.0f * kMargin};
}

bool OnlyColoursDiffer(const DrawList& before, const DrawList& after) {
    const std::vector<DrawCommand>& a = before.Commands();
    const std::vector<DrawCommand>& b = after.Commands();
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        DrawCommand recoloured = a[i];
        recoloured.color = b[i].color;
        if (!(recoloured == b[i])) return false;
    }
    return true;
}

std::size_t FirstChange(const DrawList& before, const DrawList& after) {
    const std::vector<DrawCommand>& a = before.Commands();
    const std::vector<DrawCommand>& b = after.Commands();
    const std::size_t shorter = std::min(a.size(), b.size());
    return static_cast<std::size_t>(
        std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(shorter), b.begin()).first - a.begin());
}

std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& after) {
    const std::vector<DrawCommand>& a = before.Commands();
    const std::vector<DrawCommand>& b = after.Commands();
    if (a.size() != b.size()) return std::nullopt;
    const std::vector<std::size_t> fillsBefore = OpaqueFills(a), fillsAfter = OpaqueFills(b);
    std::vector<Rect> areas;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        // Hidden in both frames, a change shows nowhere; a change of the cover itself is seen on its own.
        if (HiddenLater(a, i, fillsBefore) && HiddenLater(b, i, fillsAfter)) continue;
        areas.push_back(ReachOf(a[i]));
        areas.push_back(ReachOf(b[i]));
        Merge(areas);
        if (areas.size() > kMostAreas) return std::nullopt;
    }
    float covered = 0.0f;
    for (const Rect& r : areas) covered += Area(r);
    if (covered > kMostShare * kReferenceWidth * kReferenceHeight) return std::nullopt;
    return areas;
}

}  // namespace engine
