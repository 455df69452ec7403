#pragma once
// Box2D AABB query callback that wakes the moving bodies it finds (internal to the physics library).
// New shapes use it: Box2D does not update contacts between a static shape and a sleeping body.

#include <box2d/box2d.h>

namespace engine {

/// Wakes every non-static body with a fixture in the queried box.
class BodyWaker : public b2QueryCallback {
public:
    /// Wakes the fixture's body and goes on.
    bool ReportFixture(b2Fixture* fixture) override {
        b2Body* body = fixture->GetBody();
        if (body->GetType() != b2_staticBody && !body->IsAwake()) body->SetAwake(true);
        return true;
    }
};

}  // namespace engine
