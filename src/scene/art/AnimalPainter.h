#pragma once
// Paints an animal from its look recipe: side view, facing right, feet on the bottom edge. Parts go
// on in layers (things behind the body, legs, body and head as one outlined silhouette, markings
// clipped to the body, face, eyes, then what the animal wears), drawn at twice the size and
// averaged down for smooth edges. A run shows it in poses: legs swung, lifted, or dead on its back.

#include <vector>

#include "platform/core/Image.h"
#include "scene/animals/AnimalLook.h"
#include "scene/art/AnimalLayout.h"
#include "scene/art/ArtCanvas.h"
#include "scene/art/ArtShape.h"

namespace scene {

/// Turns a look recipe into pixels.
class AnimalPainter {
public:
    /// Default image side in pixels.
    static constexpr int kDefaultSize = 96;
    /// Painting happens at this many times the size, then is averaged down.
    static constexpr int kSupersample = 2;

    /// A size x size picture of the look (transparent background), standing or in a run's pose.
    static engine::Image Paint(const AnimalLook& look, int size = kDefaultSize, Pose pose = Pose::Stand);

private:
    AnimalPainter(const AnimalLook& look, Pose pose, engine::Image& target);

    void PaintAll();
    void AddCoatToTorso();
    void PaintBehind();
    void PaintLegs(bool far);
    void PaintBirdLegs();
    void PaintSilhouette();
    void PaintArm();
    void PaintClaw(engine::Vec2 from, engine::Vec2 to, float direction, engine::Color col);
    void PaintMarkings();
    void PaintPattern(ArtCanvas& layer);
    void PaintBelly(ArtCanvas& layer);
    void PaintCoatShine();
    void PaintBodyExtras();

    // Tails (AnimalPainterTail.cpp).
    void PaintTail();
    void PaintFanTail();
    void PaintBushyTail();

    // Head parts (AnimalPainterHead.cpp).
    void PaintEarsBehind();
    void PaintEarsFront();
    void PaintHornsBehind();
    void PaintHornsFront();
    void PaintAntlers(engine::Vec2 base, engine::Color col);
    void PaintFace();
    void PaintHeadMask();
    void PaintEyes();
    void PaintEye(engine::Vec2 at, float e);
    void PaintDeadEye();

    // Accessories (AnimalPainterWear.cpp and AnimalPainterExtras.cpp).
    void PaintAccessoriesBehind();
    void PaintAccessoriesFront();
    void PaintHeadwear(Accessory a);
    void PaintEyewear(Accessory a);
    void PaintNeckwear(Accessory a);
    void PaintBodywear(Accessory a);
    void PaintFaceExtras(Accessory a);
    void PaintMane(bool rainbow);
    void PaintWings();
    void PaintSpikes();
    void PaintEggShell();
    void PaintCarapace();
    void PaintSpiralShell();
    void PaintStinkLines();

    void Outlined(const ArtShape& part);
    void Outlined(const std::vector<ArtShape>& parts);
    /// The eye's size unit: larger heads get larger eyes.
    float EyeUnit() const;
    /// A length relative to the head's half-height.
    float H(float f) const { return lay_.headRy * f; }

    const AnimalLook& look_;
    Pose pose_;
    AnimalLayout lay_;
    engine::Image& target_;
    ArtCanvas canvas_;
    float line_;
};

}  // namespace scene
