#pragma once
// Box2D ray-cast callback keeping the closest fixture a filter accepts (internal to the physics library).

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

/// Finds the nearest accepted fixture along a ray.
class ClosestRayCast : public b2RayCastCallback {
public:
    /// Accepts only fixtures for which `accept` returns true.
    explicit ClosestRayCast(std::function<bool(b2Fixture&)> accept) : accept_(std::move(accept)) {}

    /// Keeps an accepted fixture and clips the ray to it.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // -1 skips the fixture; returning the fraction clips the ray so only closer hits follow.
        if (!accept_(*fixture)) return -1.0f;
        float f = fraction;
        b2Vec2 p = point;
        // Box2D casts against a polygon's core, which sits a skin inside the true outline: step back
        // to the outline along the ray.
        const b2Shape* shape = fixture->GetShape();
        if (shape->GetType() == b2Shape::e_polygon && rayLength > 0.0f) {
            const float facing = std::abs(b2Dot(direction, normal));
            if (facing > 1e-3f) {
                const float back = shape->m_radius / facing;
                f = std::max(0.0f, fraction - back / rayLength);
                p = point - back * direction;
            }
        }
        hit = fixture;
        hitPoint = p;
        hitNormal = normal;
        hitFraction = f;
        return fraction;
    }

    /// The ray's unit direction and length, to report polygon hits on their true outline.
    b2Vec2 direction{0.0f, 0.0f};
    float rayLength = 0.0f;
    /// The closest accepted fixture, or nullptr.
    b2Fixture* hit = nullptr;
    /// Where the ray met it.
    b2Vec2 hitPoint{0.0f, 0.0f};
    /// Its surface normal there.
    b2Vec2 hitNormal{0.0f, 0.0f};
    /// The fraction of the ray's length.
    float hitFraction = 0.0f;

private:
    std::function<bool(b2Fixture&)> accept_;
};

}  // namespace engine
