#include "platform/physics/FixtureBuilder.h"

#include <algorithm>
#include <numbers>

#include "platform/physics/Box2DMath.h"

namespace engine {

namespace {

// Box2D's mass of a rounded polygon only counts its core; the rounding around it is made up by a
// higher density.
// Only the rounding asked for cuts the corners: a plain box weighs what its true size says.
float RoundedBoxDensityScale(Vec2 core, float radius) {
    const float coreArea = 4.0f * core.x * core.y;
    if (coreArea <= 0.0f) return 1.0f;
    const float rounding = std::max(radius - b2_polygonRadius, 0.0f);
    const float fullArea = (2.0f * core.x + 2.0f * radius) * (2.0f * core.y + 2.0f * radius) -
                           (4.0f - std::numbers::pi_v<float>)*rounding * rounding;
    return fullArea / coreArea;
}

}  // namespace

FixtureBuilder::FixtureBuilder(b2Body& body, Vec2 offset, const b2FixtureDef& base)
    : body_(body), offset_(offset), def_(base) {}

void FixtureBuilder::AddBox(Vec2 center, Vec2 halfSize, float edgeRadius) {
    if (halfSize.x <= 0.0f || halfSize.y <= 0.0f) return;
    // Box2D keeps polygons a skin apart; the core is shrunk by that skin so the solid outline is
    // the true size. A box then rests on the ground instead of floating 0.015 above it, which
    // matters at this world scale (a ground probe allows 0.012).
    const Vec2 core{std::max(halfSize.x - b2_polygonRadius, b2_linearSlop),
                    std::max(halfSize.y - b2_polygonRadius, b2_linearSlop)};
    AddRoundedBox(center, core, b2_polygonRadius + std::max(edgeRadius, 0.0f));
}

void FixtureBuilder::AddCircle(Vec2 center, float radius) {
    if (radius <= 0.0f) return;
    b2CircleShape circle;
    circle.m_p = ToB2(center + offset_);
    circle.m_radius = radius;
    Create(circle, 1.0f);
}

void FixtureBuilder::AddCapsule(Vec2 center, float halfLength, float radius, bool vertical) {
    if (radius <= 0.0f) return;
    if (halfLength <= 0.0f) return AddCircle(center, radius);
    // A box between two circles. The box's skin stays inside the end circles, so only the round
    // ends touch the ground and ray casts meet the true outline.
    const Vec2 along = vertical ? Vec2{0.0f, halfLength} : Vec2{halfLength, 0.0f};
    // The box is narrower than the circles by its skin, so the capsule's outline is the true one.
    const float side = std::max(radius - b2_polygonRadius, b2_linearSlop);
    const Vec2 boxHalf = vertical ? Vec2{side, halfLength} : Vec2{halfLength, side};
    b2PolygonShape box;
    box.SetAsBox(boxHalf.x, boxHalf.y, ToB2(center + offset_), 0.0f);
    Create(box, radius / side);
    // The circles overlap the box by half each; half density gives the capsule's true mass.
    for (Vec2 end : {center + along, center - along}) {
        b2CircleShape circle;
        circle.m_p = ToB2(end + offset_);
        circle.m_radius = radius;
        Create(circle, 0.5f);
    }
}

void FixtureBuilder::AddLoop(const std::vector<Vec2>& points) {
    if (points.size() < 3) return;
    std::vector<b2Vec2> vertices;
    vertices.reserve(points.size());
    for (Vec2 p : points) vertices.push_back(ToB2(p + offset_));
    b2ChainShape chain;
    chain.CreateLoop(vertices.data(), static_cast<int32>(vertices.size()));
    // No skin on outlines: bodies rest exactly on the tile surface.
    chain.m_radius = 0.0f;
    Create(chain, 1.0f);
}

void FixtureBuilder::AddRoundedBox(Vec2 center, Vec2 coreHalfSize, float radius) {
    b2PolygonShape box;
    box.SetAsBox(coreHalfSize.x, coreHalfSize.y, ToB2(center + offset_), 0.0f);
    box.m_radius = radius;
    // The mass is that of the whole rounded outline, skin included, since the core sits inside it.
    Create(box, RoundedBoxDensityScale(coreHalfSize, radius));
}

void FixtureBuilder::Create(const b2Shape& shape, float densityScale) {
    b2FixtureDef def = def_;
    def.shape = &shape;
    def.density = def_.density * densityScale;
    fixtures_.push_back(body_.CreateFixture(&def));
}

}  // namespace engine
