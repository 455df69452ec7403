#pragma once
// Turns a collider's shape description into Box2D fixtures on a body (internal to the physics library).

#include <box2d/box2d.h>

#include <vector>

#include "platform/physics/ShapeBuilder.h"

namespace engine {

/// Creates fixtures for each shape added, offset into the body's frame.
class FixtureBuilder : public ShapeBuilder {
public:
    /// Builds onto `body`, shifting every shape by `offset`, with the settings of `base`.
    FixtureBuilder(b2Body& body, Vec2 offset, const b2FixtureDef& base);

    /// A polygon of the true size with Box2D's contact skin plus the edge radius around it.
    void AddBox(Vec2 center, Vec2 halfSize, float edgeRadius) override;
    /// A circle fixture.
    void AddCircle(Vec2 center, float radius) override;
    /// A box and two circles.
    void AddCapsule(Vec2 center, float halfLength, float radius, bool vertical) override;
    /// A chain loop without skin.
    void AddLoop(const std::vector<Vec2>& points) override;

    /// The fixtures created so far.
    std::vector<b2Fixture*> TakeFixtures() { return std::move(fixtures_); }

private:
    void AddRoundedBox(Vec2 center, Vec2 coreHalfSize, float radius);
    void Create(const b2Shape& shape, float densityScale);

    b2Body& body_;
    Vec2 offset_;
    b2FixtureDef def_;
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace engine
