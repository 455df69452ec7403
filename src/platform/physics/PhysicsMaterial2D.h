#pragma once

namespace engine {

/// Surface properties of a collider.
struct PhysicsMaterial2D {
    /// Coulomb friction; two touching colliders mix theirs as the square root of the product.
    float friction = 0.4f;
    /// Restitution: 0 stops dead, 1 bounces back at full speed.
    float bounciness = 0.0f;
};

}  // namespace engine
