// The farmer, drawn from parts placed in fractions of the picture (u across, v up from the feet).

#include "scene/art/ChaserPainter.h"

#include "scene/art/ArtCanvas.h"
#include "scene/art/ArtColor.h"
#include "scene/art/ArtShape.h"

namespace scene {

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {

// Leg swing of each pose: front and back leg offsets across, and how far the body is lifted.
struct Stride {
    float front = 0.0f;
    float back = 0.0f;
    float lift = 0.0f;
};

Stride StrideOf(Pose pose) {
    switch (pose) {
        case Pose::RunA:
            return {0.07f, -0.07f, 0.02f};
        case Pose::RunB:
            return {-0.05f, 0.05f, 0.0f};
        case Pose::Air:
            return {0.09f, -0.09f, 0.04f};
        case Pose::Stand:
        case Pose::Dead:
            return {};
    }
    return {};
}

// Places parts given in fractions of the picture on a canvas in design units.
class FarmerSheet {
public:
    explicit FarmerSheet(Image& image)
        : canvas_(image), height_(ArtCanvas::kUnits * static_cast<float>(image.Height()) / image.Width()) {}

    void Ellipse(float u, float v, float ru, float rv, Color c) { canvas_.Ellipse(At(u, v), W(ru), H(rv), c); }
    // An ellipse with an outline, the look every body part shares.
    void Outlined(float u, float v, float ru, float rv, Color c) {
        DrawOutlined(canvas_, ArtShape::Oval(At(u, v), W(ru), H(rv), c), kOutlinePixels / canvas_.Scale());
    }
    void Box(float u0, float v0, float u1, float v1, Color c) {
        canvas_.Box(W(u0), height_ - H(v1), W(u1 - u0), H(v1 - v0), c);
    }
    void Eye(float u, float v, float r) {
        Ellipse(u, v, r, r, Rgb(0xFFFFFF));
        Ellipse(u + r * 0.3f, v, r * 0.55f, r * 0.55f, kInk);
    }

    static constexpr float kOutlinePixels = 1.5f;
    inline static const Color kInk = Rgb(0x2B2B33);

private:
    Vec2 At(float u, float v) const { return {W(u), height_ - H(v)}; }
    float W(float u) const { return u * ArtCanvas::kUnits; }
    float H(float v) const { return v * height_; }

    ArtCanvas canvas_;
    float height_;
};

}  // namespace

Image ChaserPainter::Paint(Pose pose, int width, int height) {
    Image img(width, height);
    FarmerSheet c(img);
    const Stride s = StrideOf(pose);
    const Color skin = Rgb(0xE8B48A);
    const Color denim = Rgb(0x3A5FA8);
    const Color shirt = Rgb(0xC8453A);
    const Color boots = Rgb(0x5A3A22);
    const Color straw = Rgb(0xE9C46A);
    const float y = s.lift;
    c.Box(0.36f + s.back, 0.02f, 0.46f + s.back, 0.36f + y, denim);    // back leg
    c.Box(0.50f + s.front, 0.02f, 0.60f + s.front, 0.36f + y, denim);  // front leg
    c.Box(0.34f + s.back, 0.0f, 0.50f + s.back, 0.05f, boots);
    c.Box(0.48f + s.front, 0.0f, 0.66f + s.front, 0.05f, boots);
    c.Outlined(0.48f, 0.50f + y, 0.17f, 0.18f, shirt);
    c.Box(0.36f, 0.32f + y, 0.60f, 0.56f + y, denim);  // overalls bib
    c.Ellipse(0.66f, 0.66f + y, 0.05f, 0.05f, skin);   // raised fist
    c.Box(0.60f, 0.52f + y, 0.66f, 0.64f + y, shirt);
    c.Outlined(0.52f, 0.78f + y, 0.12f, 0.11f, skin);
    c.Ellipse(0.52f, 0.87f + y, 0.24f, 0.035f, straw);  // hat brim
    c.Ellipse(0.52f, 0.92f + y, 0.12f, 0.06f, straw);
    c.Eye(0.58f, 0.79f + y, 0.025f);
    c.Box(0.54f, 0.72f + y, 0.64f, 0.735f + y, FarmerSheet::kInk);  // shouting mouth
    return img;
}

}  // namespace scene
