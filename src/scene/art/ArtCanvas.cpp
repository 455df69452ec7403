/*
 * Turns shapes given in design units into pixels. Primitives multiply their coordinates by one
 * scale, then either pass them to the image's own fill calls or walk a bounding box and test each
 * pixel's centre. Both axes share the scale taken from the width, so circles stay round and a
 * non-square image is simply more or less than 100 units tall. The static helpers work on whole
 * images in pixels, which lets a painter draw large and then shrink the result for smooth edges.
 */
#include "scene/art/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace scene {

using engine::Color;
using engine::Image;
using engine::Vec2;

// An image 200 pixels wide gives a scale of 2, so a radius of 30 units covers 60 pixels.
ArtCanvas::ArtCanvas(Image& target) : target_(target), scale_(static_cast<float>(target.Width()) / kUnits) {}

void ArtCanvas::Ellipse(Vec2 c, float rx, float ry, Color col) {
    target_.FillEllipse(c.x * scale_, c.y * scale_, rx * scale_, ry * scale_, col);
}

void ArtCanvas::Ellipse(Vec2 c, float rx, float ry, float angleDegrees, Color col) {
    if (angleDegrees == 0.0f) return Ellipse(c, rx, ry, col);
    if (rx <= 0 || ry <= 0) return;
    const float a = angleDegrees * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
    const float cx = c.x * scale_, cy = c.y * scale_, px = rx * scale_, py = ry * scale_;
    // The larger radius bounds the ellipse at any angle, so the box built from it cannot clip a
    // turned one.
    const float reach = std::max(px, py);
    for (int y = static_cast<int>(std::floor(cy - reach)); y <= static_cast<int>(std::ceil(cy + reach)); ++y)
        for (int x = static_cast<int>(std::floor(cx - reach)); x <= static_cast<int>(std::ceil(cx + reach)); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // Into the ellipse's own axes.
            const float u = (dx * cs + dy * sn) / px, v = (-dx * sn + dy * cs) / py;
            if (u * u + v * v <= 1.0f) target_.Blend(x, y, col);
        }
}

void ArtCanvas::Capsule(Vec2 a, Vec2 b, float ra, float rb, Color col) {
    const Vec2 pa = a * scale_, pb = b * scale_;
    const float qa = ra * scale_, qb = rb * scale_, reach = std::max(qa, qb);
    const Vec2 d = pb - pa;
    const float len2 = d.x * d.x + d.y * d.y;
    const int x0 = static_cast<int>(std::floor(std::min(pa.x, pb.x) - reach));
    const int x1 = static_cast<int>(std::ceil(std::max(pa.x, pb.x) + reach));
    const int y0 = static_cast<int>(std::floor(std::min(pa.y, pb.y) - reach));
    const int y1 = static_cast<int>(std::ceil(std::max(pa.y, pb.y) + reach));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const Vec2 ap = p - pa;
            // t says how far along the segment the nearest point lies. Clamping it makes pixels
            // past an end measure to the endpoint, which forms the round caps. When both ends
            // coincide, t = 0 avoids dividing by zero and leaves a disc of radius ra.
            const float t = len2 > 0 ? std::clamp((ap.x * d.x + ap.y * d.y) / len2, 0.0f, 1.0f) : 0.0f;
            const Vec2 nearest = pa + d * t;
            // The radius follows t linearly: between ends of 8 and 10 pixels, the limit halfway
            // along is 9.
            const float r = qa + (qb - qa) * t;
            if ((p - nearest).Length() <= r) target_.Blend(x, y, col);
        }
}

void ArtCanvas::EllipseCut(Vec2 c, float rx, float ry, float cutY, bool below, Color col) {
    if (rx <= 0 || ry <= 0) return;
    const float cx = c.x * scale_, cy = c.y * scale_, px = rx * scale_, py = ry * scale_, cut = cutY * scale_;
    for (int y = static_cast<int>(std::floor(cy - py)); y <= static_cast<int>(std::ceil(cy + py)); ++y) {
        const float py0 = y + 0.5f;
        // Since y grows downwards, "below" skips rows with a smaller y than the cut. A row centred
        // exactly on the cut is kept either way.
        if (below ? py0 < cut : py0 > cut) continue;
        for (int x = static_cast<int>(std::floor(cx - px)); x <= static_cast<int>(std::ceil(cx + px)); ++x) {
            const float dx = (x + 0.5f - cx) / px, dy = (py0 - cy) / py;
            if (dx * dx + dy * dy <= 1.0f) target_.Blend(x, y, col);
        }
    }
}

void ArtCanvas::Ring(Vec2 c, float rx, float ry, float width, Color col) {
    const float half = width * 0.5f;
    // Such a ring has no hole left, so it becomes a filled ellipse. Returning here also keeps ix
    // and iy above zero for the divisions below.
    if (rx <= half || ry <= half) return Ellipse(c, rx + half, ry + half, col);
    const float cx = c.x * scale_, cy = c.y * scale_;
    const float ox = (rx + half) * scale_, oy = (ry + half) * scale_, ix = (rx - half) * scale_,
                iy = (ry - half) * scale_;
    for (int y = static_cast<int>(std::floor(cy - oy)); y <= static_cast<int>(std::ceil(cy + oy)); ++y)
        for (int x = static_cast<int>(std::floor(cx - ox)); x <= static_cast<int>(std::ceil(cx + ox)); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float outer = (dx / ox) * (dx / ox) + (dy / oy) * (dy / oy);
            const float inner = (dx / ix) * (dx / ix) + (dy / iy) * (dy / iy);
            if (outer <= 1.0f && inner >= 1.0f) target_.Blend(x, y, col);
        }
}

void ArtCanvas::Triangle(Vec2 a, Vec2 b, Vec2 c, Color col) {
    target_.FillTriangle(a * scale_, b * scale_, c * scale_, col);
}

void ArtCanvas::Box(float x, float y, float w, float h, Color col) {
    const int px = static_cast<int>(std::lround(x * scale_)), py = static_cast<int>(std::lround(y * scale_));
    // The size is the difference of two rounded edges, so boxes that share an edge meet without a
    // gap or overlap. At scale 0.5, spans 0 to 3 and 3 to 6 get edges 0, 2 and 3, hence widths 2
    // and 1.
    const int pw = static_cast<int>(std::lround((x + w) * scale_)) - px;
    const int ph = static_cast<int>(std::lround((y + h) * scale_)) - py;
    target_.FillRect(px, py, pw, ph, col);
}

Image ArtCanvas::Downsample(const Image& image, int factor) {
    if (factor <= 1) return image;
    Image out(image.Width() / factor, image.Height() / factor);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i) {
                    const Color c = image.Get(x * factor + i, y * factor + j);
                    // Weighting by alpha keeps transparent pixels from darkening the edges.
                    r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
                }
            if (a <= 0) continue;
            // Colour is divided by the summed alpha, but alpha by the block's pixel count. With
            // factor 2, one opaque red pixel among three clear ones gives pure red at alpha 0.25.
            out.Set(x, y, {r / a, g / a, b / a, a / static_cast<float>(factor * factor)});
        }
    return out;
}

void ArtCanvas::BlendMasked(Image& target, const Image& layer, const Image& mask) {
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            // Layer and mask are read at the target's own coordinates, so the three images must
            // line up pixel for pixel.
            const float m = mask.Get(x, y).a;
            if (m <= 0) continue;
            Color c = layer.Get(x, y);
            if (c.a <= 0) continue;
            c.a *= m;
            target.Blend(x, y, c);
        }
}

void ArtCanvas::Fade(Image& image, float alpha) {
    if (alpha >= 1.0f) return;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            Color c = image.Get(x, y);
            if (c.a <= 0) continue;
            c.a *= alpha;
            image.Set(x, y, c);
        }
}

}  // namespace scene
