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

std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& after) {
    const std::vector<DrawCommand>& a = before.Commands();
    const std::vector<DrawCommand>& b = after.Commands();
    if (a.size() != b.size()) return std::nullopt;
    std::vector<Rect> areas;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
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
