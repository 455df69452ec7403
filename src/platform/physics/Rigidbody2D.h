#pragma once
// A body the physics world moves. Colliders on its object and on its descendants (down to the next
// body) become part of it. The body follows its object when code moves the object, and writes its
// simulated position (and rotation, unless frozen) back to the object after every physics step.
//
// With `interpolate` on, the body is drawn between where the last two physics steps left it, so a
// 50 Hz physics step moves smoothly on a screen of any rate; moving the object by code is a
// teleport and is drawn at once, without a smear.
//
// Box2D has no axis locks, so FreezePositionX/Y are kept by the world: the locked coordinate's
// velocity is zeroed before each step, and the coordinate is put back where it was after it.

#include <memory>

#include "platform/core/Math.h"
#include "platform/physics/ForceMode2D.h"
#include "platform/physics/RigidbodyConstraints2D.h"
#include "platform/physics/RigidbodyType2D.h"
#include "platform/scene/Component.h"

namespace engine {

class PhysicsWorld;
struct BodyState;

/// A simulated body: type, velocity, forces, mass, gravity scale and motion locks.
class Rigidbody2D : public Component {
public:
    /// A dynamic body with mass 1; the simulated body is made when the component wakes.
    Rigidbody2D();
    /// Removes the body; its colliders lose their shapes until they join another body or go static.
    ~Rigidbody2D() override;

    /// Draws the body (and its children) between its last two physics positions; on by default.
    bool interpolate = true;
    /// Puts the body to sleep in the first physics step it takes with a shape, for things laid at
    /// rest: asleep they cost the step nothing until something wakes them (a shape built against
    /// them, a push, a move by code). Off by default; a sensor touching it does not wake it.
    bool startAsleep = false;

    /// Creates the body in the scene's physics world.
    void Awake() override;

    /// Dynamic, Kinematic or Static.
    RigidbodyType2D BodyType() const { return type_; }
    /// Changes the body type (velocity is kept for Dynamic and Kinematic).
    void SetBodyType(RigidbodyType2D type);
    /// True for a kinematic body.
    bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    /// Switches between Kinematic (true) and Dynamic (false).
    void SetKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    /// Linear velocity in world units per second.
    Vec2 Velocity() const;
    /// Sets the linear velocity (wakes the body).
    void SetVelocity(Vec2 velocity);
    /// Angular velocity in degrees per second, counter-clockwise.
    float AngularVelocity() const;
    /// Sets the angular velocity in degrees per second.
    void SetAngularVelocity(float degreesPerSecond);
    /// Pushes the body through its centre of mass: a force for the next step, or an instant impulse.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Shorthand for AddForce(impulse, ForceMode2D::Impulse).
    void AddImpulse(Vec2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }

    /// Multiplier of the world's gravity for this body (1 by default).
    float GravityScale() const { return gravityScale_; }
    /// Sets the gravity multiplier.
    void SetGravityScale(float scale);
    /// The body's mass: the set value, or the colliders' area times density with auto mass.
    float Mass() const;
    /// Sets the mass; the colliders' densities are scaled so the body weighs exactly this much.
    void SetMass(float mass);
    /// Whether the mass comes from the colliders' densities instead of SetMass (off by default).
    bool UseAutoMass() const { return useAutoMass_; }
    /// Switches automatic mass on or off.
    void SetUseAutoMass(bool automatic);
    /// Linear damping (0 by default).
    float Drag() const { return drag_; }
    /// Sets the linear damping.
    void SetDrag(float drag);
    /// Angular damping (0.05 by default).
    float AngularDrag() const { return angularDrag_; }
    /// Sets the angular damping.
    void SetAngularDrag(float drag);

    /// The motion locks.
    RigidbodyConstraints2D Constraints() const { return constraints_; }
    /// Sets the motion locks; locked coordinates are held where they are now.
    void SetConstraints(RigidbodyConstraints2D constraints);
    /// Whether the body takes part in the simulation at all (collisions included).
    bool Simulated() const { return simulated_; }
    /// Takes the body out of the simulation (false) or back in; taken out, its contacts end silently.
    void SetSimulated(bool simulated);

    /// The body's position in world units.
    Vec2 Position() const;
    /// Teleports the body (and its object) to a position.
    void SetPosition(Vec2 position);
    /// The body's rotation in degrees, counter-clockwise.
    float Rotation() const;
    /// Teleports the body to a rotation in degrees.
    void SetRotation(float degrees);
    /// Moves the body to a position over the next step, pushing what it meets; its velocity is unchanged.
    void MovePosition(Vec2 position);
    /// True while the body is asleep (resting and not simulated until something wakes it).
    bool IsSleeping() const;
    /// Where the body is drawn, `fraction` (0 to 1) of the way from the last step's start to its
    /// end, less where it is: zero when not interpolating or when code has moved it since the step.
    Vec2 InterpolationOffset(float fraction) const;

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<BodyState> state_;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0.0f;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useAutoMass_ = false;
    bool simulated_ = true;
};

}  // namespace engine
