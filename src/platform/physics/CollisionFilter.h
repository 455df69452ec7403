#pragma once
// Decides which fixture pairs may touch: the layer matrix and pairs told to ignore each other
// (internal to the physics library).

#include <box2d/box2d.h>

#include <cstdint>
#include <set>
#include <utility>

namespace engine {

class Collider2D;
class PhysicsLayers;

/// Box2D contact filter over collider layers and ignored collider pairs.
class CollisionFilter : public b2ContactFilter {
public:
    /// Filters by the given layer matrix.
    explicit CollisionFilter(const PhysicsLayers& layers) : layers_(layers) {}

    /// False when the colliders' layers do not collide or the pair is ignored.
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    /// Marks a pair as ignoring each other (or not).
    void SetIgnored(const Collider2D& a, const Collider2D& b, bool ignore);
    /// True when the pair ignores each other.
    bool IsIgnored(const Collider2D& a, const Collider2D& b) const;
    /// Drops a collider that is going away.
    void Forget(const Collider2D& collider);

private:
    using PairKey = std::pair<uintptr_t, uintptr_t>;
    static PairKey MakeKey(const Collider2D& a, const Collider2D& b);

    const PhysicsLayers& layers_;
    std::set<PairKey> ignored_;
};

}  // namespace engine
