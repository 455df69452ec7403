/*
 * Holds the data common to colliders and answers geometry queries from the fixtures kept in
 * state_. Awake registers the collider with the scene's PhysicsWorld and the destructor takes it
 * out again. Setters for the trigger flag, offset and density only mark the shape dirty; until the
 * world rebuilds it, the queries here read the fixtures of the last build.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <limits>

#include "platform/physics/Box2DMath.h"
#include "platform/physics/ColliderState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(*this);
}

uint64_t Collider2D::WorldSerial() const { return state_ ? state_->serial : 0; }

void Collider2D::Awake() { scene().System<PhysicsWorld>().AddCollider(*this); }

void Collider2D::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    MarkShapeDirty();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    MarkShapeDirty();
}

// Box2D lets friction and restitution be changed on existing fixtures, so unlike the other setters
// this one asks for no rebuild.
void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
    material_ = material;
    if (!state_) return;
    for (b2Fixture* f : state_->fixtures) {
        f->SetFriction(material.friction);
        f->SetRestitution(material.bounciness);
    }
}

void Collider2D::SetDensity(float density) {
    density_ = std::max(density, 0.0f);
    MarkShapeDirty();
}

int Collider2D::Layer() const { return gameObject().layer; }

Rect Collider2D::Bounds() const {
    if (!state_ || state_->fixtures.empty()) {
        const Vec2 p = gameObject().Position().XY();
        return {p.x, p.y, 0.0f, 0.0f};
    }
    b2AABB total;
    // Starts inside out, so the first Combine replaces both corners whatever the coordinates are.
    total.lowerBound.Set(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    total.upperBound.Set(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
    const b2Transform& xf = state_->body->GetTransform();
    for (const b2Fixture* f : state_->fixtures) {
        const b2Shape* shape = f->GetShape();
        // Polygon cores are built a skin inside the true outline, so core plus skin is the outline.
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, xf, child);
            total.Combine(box);
        }
    }
    return {total.lowerBound.x, total.lowerBound.y, total.upperBound.x - total.lowerBound.x,
            total.upperBound.y - total.lowerBound.y};
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // Once built, the stored body is the answer, even when it is null for a static collider;
    // before that the object tree is searched.
    if (state_ && state_->built) return state_->attached;
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!state_) return false;
    for (const b2Fixture* f : state_->fixtures)
        if (f->TestPoint(ToB2(point))) return true;
    return false;
}

bool Collider2D::OverlapBox(Vec2 center, Vec2 size) const {
    if (!state_ || size.x < 0.0f || size.y < 0.0f) return false;
    b2PolygonShape box;
    // Half sizes are kept at b2_linearSlop or more because a polygon needs some area; a 0 by 0
    // query thus acts as a tiny box.
    box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
    // Drops the default polygon skin, which the exact overlap test would otherwise add around the
    // query box.
    box.m_radius = 0.0f;
    b2Transform boxXf(ToB2(center), b2Rot(0.0f));
    b2AABB query;
    box.ComputeAABB(&query, boxXf, 0);
    const b2Transform& xf = state_->body ? state_->body->GetTransform() : boxXf;
    for (const b2Fixture* f : state_->fixtures) {
        const b2Shape* shape = f->GetShape();
        for (int32 child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB bounds;
            shape->ComputeAABB(&bounds, xf, child);
            // The cheap box test first; the exact one only for candidates.
            if (b2TestOverlap(bounds, query) && b2TestOverlap(shape, child, &box, 0, xf, boxXf)) return true;
        }
    }
    return false;
}

void Collider2D::MarkShapeDirty() {
    shapeDirty_ = true;
    // A collider that has not joined a world keeps just the flag.
    if (world_) world_->NoteColliderEdit();
}

bool Collider2D::IsTouching(const Collider2D& other) const { return world_ && world_->IsTouching(*this, other); }

bool Collider2D::IsTouchingLayers(int layerMask) const { return world_ && world_->IsTouchingLayers(*this, layerMask); }

}  // namespace engine
