#pragma once
// Box2D ray-cast callback keeping the closest fixture a filter accepts (internal to the physics library).

#include <box2d/box2d.h>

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
        hit = fixture;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction;
    }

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
