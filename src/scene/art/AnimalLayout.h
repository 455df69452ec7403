#pragma once
// Where an animal's parts go, by body shape family, in design units (100 across, y down, feet on
// the ground line, facing right). Painters place ears, faces, tails and accessories relative to it.

#include <vector>

#include "scene/animals/AnimalLook.h"
#include "scene/art/ArtShape.h"
#include "scene/art/Pose.h"

namespace scene {

/// One leg: a stroke from hip to foot.
struct LegPlacement {
    /// Hip.
    engine::Vec2 top;
    /// Foot.
    engine::Vec2 bottom;
    /// Stroke radius.
    float radius = 3.0f;
    /// A far-side leg, drawn darker behind the body.
    bool far = false;
};

/// The placement of every part of one look.
struct AnimalLayout {
    /// The ground line the feet stand on.
    static constexpr float kGround = 95.0f;

    /// Body parts (body colour); their union is where markings may go.
    std::vector<ArtShape> torso;
    /// Centre and radii of the main body mass (markings, belly, accessories).
    engine::Vec2 body;
    float bodyRx = 0.0f, bodyRy = 0.0f;
    /// A head drawn on its own (false for blobs, boots and crabs, whose face is on the body).
    bool hasHead = true;
    /// Centre and radii of the head (also set when there is no head: where the face goes).
    engine::Vec2 head;
    float headRx = 0.0f, headRy = 0.0f;
    /// A neck from the body to the head.
    bool hasNeck = false;
    engine::Vec2 neckFrom, neckTo;
    float neckRadius = 0.0f;
    /// Legs, far ones first.
    std::vector<LegPlacement> legs;
    /// Thin bird legs in the accent colour with toes.
    bool birdLegs = false;
    /// An arm in front of the body (upright shapes).
    bool hasArm = false;
    engine::Vec2 armFrom, armTo;
    float armRadius = 0.0f;
    /// Where a tail attaches.
    engine::Vec2 tail;
    /// The front of the face, where beaks and noses go.
    engine::Vec2 nose;
    /// The (near) eye.
    engine::Vec2 eye;
    /// The scale the look asked for.
    float scale = 1.0f;

    /// The layout of a look (its shape family, scaled by its size about the feet).
    static AnimalLayout For(const AnimalLook& look);
    /// Swings the legs about their hips for a pose: a diagonal stride in the two running frames,
    /// front legs reaching forward and hind legs back in the air. Standing and dead leave them.
    void SwingLegs(Pose pose);
    /// The top of the head.
    engine::Vec2 HeadTop() const { return {head.x, head.y - headRy}; }
    /// Where a collar or scarf goes: between the head and the body.
    engine::Vec2 Neck() const;
    /// A length in design units scaled like the animal.
    float U(float units) const { return units * scale; }

private:
    void ScaleAbout(engine::Vec2 anchor, float s);
};

}  // namespace scene
