#pragma once
// Base of every collider. A collider becomes part of the Rigidbody2D on its object or nearest
// ancestor; without one it is a static collider at its object's position. Its shapes are (re)built
// by the physics world before the next step or query after it wakes, changes shape or moves to
// another body; disabling the component or deactivating its object removes them until re-enabled.
// The layer is the object's layer.

#include <memory>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;
struct ColliderState;

/// Common part of colliders: trigger flag, offset, material, density and queries on the shapes.
class Collider2D : public Component {
public:
    /// A solid collider with the default material.
    Collider2D();
    /// Removes the shapes; pairs with this collider end without events.
    ~Collider2D() override;

    /// Joins the scene's physics world (subclasses overriding Awake must call this).
    void Awake() override;

    /// True when the collider only reports overlaps (OnTriggerEnter2D/Stay2D) and blocks nothing.
    bool IsTrigger() const { return isTrigger_; }
    /// Makes the collider a trigger (true) or solid (false).
    void SetTrigger(bool trigger);
    /// Offset of the shapes from the object's position.
    Vec2 Offset() const { return offset_; }
    /// Moves the shapes relative to the object.
    void SetOffset(Vec2 offset);
    /// Friction and bounciness.
    const PhysicsMaterial2D& Material() const { return material_; }
    /// Changes friction and bounciness (new contacts mix the new values).
    void SetMaterial(const PhysicsMaterial2D& material);
    /// Density used when the body's mass is automatic (1 by default).
    float Density() const { return density_; }
    /// Sets the density.
    void SetDensity(float density);

    /// The layer collisions and queries filter by: the object's layer.
    int Layer() const;
    /// The world-space bounding box of the shapes (empty at the object's position while not built).
    Rect Bounds() const;
    /// The body the collider belongs to, or nullptr for a static collider.
    Rigidbody2D* AttachedRigidbody() const;
    /// True when the point lies inside the collider.
    virtual bool OverlapPoint(Vec2 point) const;
    /// True when the axis-aligned box (centre, full size) touches the collider.
    virtual bool OverlapBox(Vec2 center, Vec2 size) const;
    /// True while this collider touches (or, for triggers, overlaps) the other.
    bool IsTouching(const Collider2D& other) const;
    /// True while this collider touches any collider on one of the layers in the mask.
    bool IsTouchingLayers(int layerMask = -1) const;

protected:
    friend class PhysicsWorld;

    /// Describes the shapes in the collider's own frame (the offset is added by the builder).
    virtual void BuildShapes(ShapeBuilder& shapes) const = 0;
    /// True when shapes built earlier no longer match the collider's data (tile edits, say).
    virtual bool ShapeOutdated() const { return false; }
    /// True for colliders whose ShapeOutdated can change without a call here (tile colliders):
    /// the world asks them before every query, as it cannot skip a sync on their account.
    virtual bool CanOutdate() const { return false; }
    /// Asks for the shapes to be rebuilt before the next step or query.
    void MarkShapeDirty();

private:
    friend class ContactRecorder;
    /// The order the collider joined its world, 0 while it is in none.
    uint64_t WorldSerial() const;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<ColliderState> state_;
    PhysicsMaterial2D material_;
    Vec2 offset_;
    float density_ = 1.0f;
    bool isTrigger_ = false;
    bool shapeDirty_ = true;
    // The enabled flag and object layer as the world last synced them: both are plain fields, so
    // a query compares them before it skips syncing this collider.
    bool syncedEnabled_ = false;
    int syncedLayer_ = -1;
};

}  // namespace engine
