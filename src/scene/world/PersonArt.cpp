/*
 * Draws a standing figure from flat rectangles, ellipses and triangles. A theme and variant are
 * first turned into a set of colours plus a headwear kind, and that kind then steers both the
 * clothing details and the head. Positions are fractions of the image, turned into pixels at the
 * moment of drawing, with y growing downwards. Layers go on back to front, so the order of the
 * calls is part of the picture. The child shares the body layer but has a head of its own.
 */
#include "scene/world/PersonArt.h"

#include <array>

namespace scene {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

// Stands for more than the hat: PaintAccent also picks the clothing detail by it, so an outfit's
// headwear and clothes have to belong together. A new value needs a case in both PaintAccent and
// PaintHead.
enum class Headwear { StrawHat, Hood, Helmet, CowboyHat, SlickHair, HardHat };

struct Outfit {
    Headwear headwear;
    Color hat;
    Color skin;
    Color shirt;
    Color pants;
    Color shoes;
    Color accent;  // tabard, vest, tie, visor or overall straps
};

Color Hex(uint32_t rgb) { return Color::FromHex(rgb); }

// Scales the three colour channels and keeps the alpha. A factor below 1 darkens: 0.8 turns a
// channel of 0.5 into 0.4.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The size matches the % 3 in OutfitOf and PersonArt::kLooksPerTheme, so a change to one of them
// has to be made in all three.
const std::array<Color, 3> kSkins{Hex(0xF2C9A0), Hex(0xC68E5E), Hex(0x8D5A3B)};

// The remainder of variant by 3 picks the skin and the theme's varying colour together, so variant
// 1 gets the second of both and variant 4 looks the same as 1. The variant must not be negative:
// its remainder would be negative too, and the cast to size_t would make it an index far outside
// the arrays.
Outfit OutfitOf(game::ThemeTall theme, int variant) {
    const Color skin = kSkins[static_cast<size_t>(variant % 3)];
    switch (theme) {
        case game::ThemeTall::Farmer: {
            const std::array<Color, 3> shirts{Hex(0xC8433A), Hex(0x4E7FC1), Hex(0x5BA35A)};
            return {Headwear::StrawHat, Hex(0xE8C86A), skin,         shirts[static_cast<size_t>(variant % 3)],
                    Hex(0x3B5C9A),      Hex(0x5A3A22), Hex(0x2F4A80)};
        }
        case game::ThemeTall::Hazmat: {
            const std::array<Color, 3> suits{Hex(0xF2D23C), Hex(0xF29A2E), Hex(0x9BD14B)};
            // One colour fills the hat, shirt and trousers slots, which makes the suit read as a
            // single piece.
            const Color suit = suits[static_cast<size_t>(variant % 3)];
            return {Headwear::Hood, suit, skin, suit, suit, Hex(0x2A2A2A), Hex(0x30424F)};
        }
        case game::ThemeTall::MedievalRed:
        case game::ThemeTall::MedievalBlue: {
            const bool red = theme == game::ThemeTall::MedievalRed;
            // Both sides share one formula: variants 0, 1 and 2 keep 100, 88 and 76 percent of the
            // base colour's brightness.
            const Color tabard = Shade(red ? Hex(0xB8322E) : Hex(0x2E55B8), 1.0f - 0.12f * (variant % 3));
            return {Headwear::Helmet, Hex(0xA9B0B8), skin, Hex(0x8C939B), Hex(0x6E747B), Hex(0x4A4038), tabard};
        }
        case game::ThemeTall::Western: {
            const std::array<Color, 3> vests{Hex(0x7A4B2A), Hex(0x3E3A36), Hex(0x9C6B3C)};
            return {Headwear::CowboyHat,
                    Hex(0x6B4424),
                    skin,
                    Hex(0xE9DFC8),
                    Hex(0x36507A),
                    Hex(0x4A2C17),
                    vests[static_cast<size_t>(variant % 3)]};
        }
        case game::ThemeTall::Agent: {
            const std::array<Color, 3> ties{Hex(0x1C1C1C), Hex(0xA0242A), Hex(0x24407A)};
            return {Headwear::SlickHair,
                    Hex(0x231A14),
                    skin,
                    Hex(0x1E2126),
                    Hex(0x1E2126),
                    Hex(0x111111),
                    ties[static_cast<size_t>(variant % 3)]};
        }
        case game::ThemeTall::Miner: {
            const std::array<Color, 3> overalls{Hex(0xE07B2A), Hex(0x3D6FA8), Hex(0x6B6B6B)};
            // The varying colour goes in the trousers slot because PaintAccent paints the bib from
            // there; the accent is the colour of the lamp on the hat.
            return {Headwear::HardHat, Hex(0xF4C531), skin, Hex(0x6A5646), overalls[static_cast<size_t>(variant % 3)],
                    Hex(0x3A2C20),     Hex(0xFFF3B0)};
        }
    }
    // Reached only by a theme value that matches no case. It repeats the farmer's first look,
    // though the skin still follows the variant.
    return {Headwear::StrawHat, Hex(0xE8C86A), skin, Hex(0xC8433A), Hex(0x3B5C9A), Hex(0x5A3A22), Hex(0x2F4A80)};
}

// Proportions are fractions of the image, so every size of person looks the same.
struct Frame {
    float w;
    float h;
    // X and Y drop the fraction instead of rounding, so 0.35 of a width of 30 is 10, and a strip
    // 0.02 high in an image 40 high comes out as 0 pixels.
    int X(float f) const { return static_cast<int>(f * w); }
    int Y(float f) const { return static_cast<int>(f * h); }
};

// Uses only the clothes and skin of the outfit, not its headwear, which is why PaintKid can share
// it. The torso goes on after the legs and ends at 0.62 of the height while they begin at 0.60, so
// no gap opens at the waist.
void PaintBody(Image& img, const Frame& f, const Outfit& o) {
    const Color outline = Hex(0x2B2118);
    // Legs, the back one darker so the figure has depth.
    img.FillRect(f.X(0.30f), f.Y(0.60f), f.X(0.18f), f.Y(0.34f), Shade(o.pants, 0.8f));
    img.FillRect(f.X(0.52f), f.Y(0.60f), f.X(0.18f), f.Y(0.34f), o.pants);
    img.FillRect(f.X(0.22f), f.Y(0.93f), f.X(0.28f), f.Y(0.07f), o.shoes);
    img.FillRect(f.X(0.46f), f.Y(0.93f), f.X(0.28f), f.Y(0.07f), o.shoes);
    // Torso with a darker outline.
    img.FillRect(f.X(0.22f), f.Y(0.27f), f.X(0.56f), f.Y(0.35f), outline);
    // Smaller than the rectangle beneath it, leaving an outline 0.03 of the width at each side and
    // 0.01 of the height at top and bottom.
    img.FillRect(f.X(0.25f), f.Y(0.28f), f.X(0.50f), f.Y(0.33f), o.shirt);
    // Front arm hanging down, the hand showing.
    img.FillRect(f.X(0.14f), f.Y(0.30f), f.X(0.14f), f.Y(0.26f), Shade(o.shirt, 0.85f));
    // Centred under the arm and reaching up to 0.545 of the height, just above the sleeve's end at
    // 0.56, so hand and sleeve join.
    img.FillEllipse(f.w * 0.21f, f.h * 0.58f, f.w * 0.08f, f.h * 0.035f, o.skin);
}

// Must run after PaintBody, since these details lie over the shirt it paints.
void PaintAccent(Image& img, const Frame& f, const Outfit& o) {
    switch (o.headwear) {
        case Headwear::StrawHat:  // overall bib and straps
            // The bib has the trousers' colour and reaches 0.62 of the height, past the top of the
            // legs, so both read as one garment.
            img.FillRect(f.X(0.30f), f.Y(0.42f), f.X(0.40f), f.Y(0.20f), o.pants);
            img.FillRect(f.X(0.32f), f.Y(0.28f), f.X(0.06f), f.Y(0.14f), o.accent);
            img.FillRect(f.X(0.62f), f.Y(0.28f), f.X(0.06f), f.Y(0.14f), o.accent);
            break;
        case Headwear::Helmet:  // tabard with a pale cross
            // Ends at 0.70 of the height, below the torso, so the cloth hangs over the top of the
            // legs.
            img.FillRect(f.X(0.28f), f.Y(0.30f), f.X(0.44f), f.Y(0.40f), o.accent);
            img.FillRect(f.X(0.47f), f.Y(0.33f), f.X(0.06f), f.Y(0.30f), Hex(0xF1E7C8));
            img.FillRect(f.X(0.34f), f.Y(0.40f), f.X(0.32f), f.Y(0.05f), Hex(0xF1E7C8));
            break;
        case Headwear::CowboyHat:  // open vest and a belt buckle
            img.FillRect(f.X(0.25f), f.Y(0.28f), f.X(0.15f), f.Y(0.33f), o.accent);
            img.FillRect(f.X(0.60f), f.Y(0.28f), f.X(0.15f), f.Y(0.33f), o.accent);
            img.FillRect(f.X(0.25f), f.Y(0.58f), f.X(0.50f), f.Y(0.04f), Hex(0x3A2414));
            // Slightly taller than the belt, so it stands out above and below it; it has to follow
            // the belt.
            img.FillRect(f.X(0.45f), f.Y(0.575f), f.X(0.10f), f.Y(0.05f), Hex(0xE6C35C));
            break;
        case Headwear::SlickHair:  // white shirt collar and tie
            img.FillTriangle({f.w * 0.38f, f.h * 0.28f}, {f.w * 0.62f, f.h * 0.28f}, {f.w * 0.5f, f.h * 0.40f},
                             Hex(0xF4F4F4));
            img.FillRect(f.X(0.47f), f.Y(0.30f), f.X(0.06f), f.Y(0.20f), o.accent);
            break;
        case Headwear::HardHat:  // overall over a work shirt
            img.FillRect(f.X(0.28f), f.Y(0.40f), f.X(0.44f), f.Y(0.22f), o.pants);
            img.FillRect(f.X(0.28f), f.Y(0.46f), f.X(0.44f), f.Y(0.03f), Hex(0xE8E8E8));
            break;
        case Headwear::Hood:  // chest badge
            img.FillRect(f.X(0.52f), f.Y(0.34f), f.X(0.14f), f.Y(0.07f), Hex(0x222222));
            break;
    }
}

void PaintHead(Image& img, const Frame& f, const Outfit& o) {
    const float cx = f.w * 0.46f, cy = f.h * 0.17f, rx = f.w * 0.22f, ry = f.h * 0.10f;
    // A hood hides the whole face, so this branch paints a visor with a glint on it and leaves
    // before any skin, eye or nose is drawn.
    if (o.headwear == Headwear::Hood) {
        img.FillEllipse(cx, cy, rx * 1.15f, ry * 1.2f, o.hat);
        img.FillRect(f.X(0.22f), f.Y(0.13f), f.X(0.34f), f.Y(0.08f), o.accent);
        img.FillRect(f.X(0.25f), f.Y(0.14f), f.X(0.10f), f.Y(0.02f), Hex(0x9FD4F0));
        return;
    }
    // Skin and face come first because the hats below are meant to cover part of them.
    img.FillEllipse(cx, cy, rx, ry, o.skin);
    img.FillRect(f.X(0.30f), f.Y(0.15f), f.X(0.05f), f.Y(0.025f), Hex(0x1E1E1E));               // eye, facing left
    img.FillEllipse(f.w * 0.24f, f.h * 0.19f, f.w * 0.05f, f.h * 0.02f, Shade(o.skin, 0.85f));  // nose
    switch (o.headwear) {
        case Headwear::StrawHat:
            img.FillRect(f.X(0.05f), f.Y(0.08f), f.X(0.86f), f.Y(0.035f), o.hat);
            img.FillEllipse(cx, f.h * 0.075f, rx * 0.9f, f.h * 0.05f, o.hat);
            img.FillRect(f.X(0.26f), f.Y(0.085f), f.X(0.40f), f.Y(0.015f), Hex(0xB8452E));
            break;
        case Headwear::Helmet:
            // Large enough to cover the eye painted above; the darker strip that follows lies
            // across the same place.
            img.FillEllipse(cx, f.h * 0.13f, rx * 1.1f, ry * 0.85f, o.hat);
            img.FillRect(f.X(0.22f), f.Y(0.15f), f.X(0.50f), f.Y(0.02f), Shade(o.hat, 0.6f));
            img.FillRect(f.X(0.44f), f.Y(0.02f), f.X(0.08f), f.Y(0.05f), o.accent);  // plume
            break;
        case Headwear::CowboyHat:
            img.FillRect(f.X(0.02f), f.Y(0.085f), f.X(0.92f), f.Y(0.03f), o.hat);
            img.FillRect(f.X(0.26f), f.Y(0.02f), f.X(0.42f), f.Y(0.07f), o.hat);
            img.FillRect(f.X(0.26f), f.Y(0.065f), f.X(0.42f), f.Y(0.015f), Hex(0x2A1A0E));
            break;
        case Headwear::SlickHair:
            img.FillEllipse(cx + f.w * 0.03f, f.h * 0.10f, rx * 0.95f, ry * 0.5f, o.hat);
            // Laid over the eye, which spans 0.30 to 0.35 of the width, and hides it.
            img.FillRect(f.X(0.22f), f.Y(0.145f), f.X(0.22f), f.Y(0.03f), Hex(0x0E0E0E));  // sunglasses
            break;
        case Headwear::HardHat:
            img.FillEllipse(cx, f.h * 0.10f, rx * 1.1f, ry * 0.7f, o.hat);
            img.FillRect(f.X(0.12f), f.Y(0.11f), f.X(0.70f), f.Y(0.02f), Shade(o.hat, 0.8f));
            img.FillEllipse(f.w * 0.26f, f.h * 0.085f, f.w * 0.06f, f.h * 0.025f, o.accent);  // lamp
            break;
        // Hoods have already returned above; the case keeps the switch complete for the enum.
        case Headwear::Hood:
            break;
    }
}

}  // namespace

engine::Image PersonArt::PaintTall(game::ThemeTall theme, int variant, int width, int height) {
    Image img(width, height);
    const Frame frame{static_cast<float>(width), static_cast<float>(height)};
    const Outfit outfit = OutfitOf(theme, variant);
    // The body has to come first: the accent lies on the shirt, and a hood reaches down to 0.29 of
    // the height, over the top of the torso.
    PaintBody(img, frame, outfit);
    PaintAccent(img, frame, outfit);
    PaintHead(img, frame, outfit);
    return img;
}

engine::Image PersonArt::PaintKid(int width, int height) {
    Image img(width, height);
    const Frame f{static_cast<float>(width), static_cast<float>(height)};
    // PaintBody takes the clothes and skin from here; the head, cap and face are painted below
    // with colours of their own.
    const Outfit o{Headwear::SlickHair, Hex(0x6B3E1F), kSkins[0],    Hex(0xF08A24),
                   Hex(0x3564A8),       Hex(0xE24B4B), Hex(0xFFFFFF)};
    PaintBody(img, f, o);
    // A big head and a cap with its peak forward: a child, not a small adult.
    img.FillEllipse(f.w * 0.48f, f.h * 0.16f, f.w * 0.28f, f.h * 0.13f, o.skin);
    img.FillEllipse(f.w * 0.50f, f.h * 0.07f, f.w * 0.26f, f.h * 0.06f, Hex(0xD8332F));
    img.FillRect(f.X(0.08f), f.Y(0.08f), f.X(0.30f), f.Y(0.03f), Hex(0xB02622));
    img.FillRect(f.X(0.30f), f.Y(0.15f), f.X(0.07f), f.Y(0.03f), Hex(0x1E1E1E));
    img.FillEllipse(f.w * 0.40f, f.h * 0.22f, f.w * 0.08f, f.h * 0.02f, Hex(0xA8483C));  // smile
    return img;
}

}  // namespace scene
