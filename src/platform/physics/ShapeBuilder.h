#pragma once
// The shapes a collider is made of, described in the collider's own frame (its object's position,
// plus the collider offset, which the builder adds). The physics world turns them into fixtures.

#include <vector>

#include "platform/core/Math.h"

namespace engine {

/// Receives a collider's shapes when the physics world (re)builds it.
class ShapeBuilder {
public:
    virtual ~ShapeBuilder() = default;
    /// An axis-aligned box with half extents `halfSize`, its corners rounded outward by edgeRadius.
    virtual void AddBox(Vec2 center, Vec2 halfSize, float edgeRadius) = 0;
    /// A circle.
    virtual void AddCircle(Vec2 center, float radius) = 0;
    /// A stadium: the segment of half length `halfLength` (vertical or horizontal) swept by a circle.
    virtual void AddCapsule(Vec2 center, float halfLength, float radius, bool vertical) = 0;
    /// A closed one-sided outline with the solid on its left (counter-clockwise around solid,
    /// clockwise around holes); bodies slide along it without catching on inner vertices.
    virtual void AddLoop(const std::vector<Vec2>& points) = 0;
};

}  // namespace engine
