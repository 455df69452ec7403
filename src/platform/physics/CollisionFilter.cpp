/*
 * Decides whether two fixtures may collide, first by their colliders' layers and then by a set of
 * ignored pairs. Pairs are keyed by the two collider addresses, smaller first, so (a, b) and (b,
 * a) are one entry.
 */
#include "platform/physics/CollisionFilter.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsLayers.h"

namespace engine {

CollisionFilter::PairKey CollisionFilter::MakeKey(const Collider2D& a, const Collider2D& b) {
    const auto x = reinterpret_cast<uintptr_t>(&a);
    const auto y = reinterpret_cast<uintptr_t>(&b);
    return {std::min(x, y), std::max(x, y)};
}

bool CollisionFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const auto* a = reinterpret_cast<const Collider2D*>(fixtureA->GetUserData().pointer);
    const auto* b = reinterpret_cast<const Collider2D*>(fixtureB->GetUserData().pointer);
    // A fixture without a collider in its user data is not filtered.
    if (!a || !b) return true;
    if (!layers_.Collides(a->Layer(), b->Layer())) return false;
    return ignored_.empty() || !IsIgnored(*a, *b);
}

void CollisionFilter::SetIgnored(const Collider2D& a, const Collider2D& b, bool ignore) {
    if (ignore)
        ignored_.insert(MakeKey(a, b));
    else
        ignored_.erase(MakeKey(a, b));
}

bool CollisionFilter::IsIgnored(const Collider2D& a, const Collider2D& b) const {
    return ignored_.count(MakeKey(a, b)) > 0;
}

// Pairs hold bare addresses, so they must be dropped before a new collider can reuse the address
// and inherit them.
void CollisionFilter::Forget(const Collider2D& collider) {
    const auto self = reinterpret_cast<uintptr_t>(&collider);
    std::erase_if(ignored_, [self](const PairKey& k) { return k.first == self || k.second == self; });
}

}  // namespace engine
