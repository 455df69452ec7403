/*
 * Keeps a body's settings in plain fields and passes each change on to the Box2D body in state_
 * once there is one. While state_ is null, setters only record their value and getters answer from
 * the fields or the game object; AddForce alone drops its input. Angles are degrees on this side
 * and radians in Box2D. Changes that disturb mass end in the world's ApplyMass, and teleports also
 * update the positions that syncing and drawing compare against.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

#include "platform/physics/BodyState.h"
#include "platform/physics/Box2DMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace {

b2BodyType ToB2Type(RigidbodyType2D type) {
    if (type == RigidbodyType2D::Kinematic) return b2_kinematicBody;
    if (type == RigidbodyType2D::Static) return b2_staticBody;
    return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::Awake() { scene().System<PhysicsWorld>().AddBody(*this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (!state_) return;
    state_->body->SetType(ToB2Type(type));
    // Has to follow SetType, which makes Box2D recompute the mass from the fixtures' densities and
    // so lose a mass given by SetMass.
    world_->ApplyMass(*this);
}

Vec2 Rigidbody2D::Velocity() const { return state_ ? FromB2(state_->body->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!state_) {
        pendingVelocity_ = velocity;
        return;
    }
    // Box2D ignores this on a static body, and a zero velocity does not wake a sleeping one.
    state_->body->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    return state_ ? state_->body->GetAngularVelocity() * kDegreesPerRadian : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!state_) {
        pendingAngularVelocity_ = degreesPerSecond;
        return;
    }
    state_->body->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Without a body yet (before Awake) there is nothing to push.
    if (!state_) return;
    // An impulse changes the velocity at once (6 on a mass of 2 adds 3 units per second), while a
    // force acts over the step. Both move only dynamic bodies; `true` wakes a sleeper, which would
    // otherwise ignore the push.
    if (mode == ForceMode2D::Impulse)
        state_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        state_->body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!state_) return;
    state_->body->SetGravityScale(scale);
    // Box2D does not wake a body for a new scale, so a sleeping one would stay where it rests.
    state_->body->SetAwake(true);
}

float Rigidbody2D::Mass() const { return state_ && useAutoMass_ ? state_->body->GetMass() : mass_; }

void Rigidbody2D::SetMass(float mass) {
    // Keeps the mass above zero: 0 or -5 becomes 0.0001.
    mass_ = std::max(mass, 0.0001f);
    if (state_) world_->ApplyMass(*this);
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    if (useAutoMass_ == automatic) return;
    useAutoMass_ = automatic;
    // Densities were scaled to the set mass; rebuilt fixtures start again from the colliders' own.
    if (!state_) return;
    world_->RebuildCollidersOf(*this);
    // Syncs at once, so that Mass() called right after this reads the rebuilt fixtures.
    world_->SyncNow();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (state_) state_->body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (state_) state_->body->SetAngularDamping(drag);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    if (!state_) return;
    b2Body* b = state_->body;
    state_->lockedPosition = FromB2(b->GetPosition());
    // When this flag changes, Box2D also zeroes the angular velocity.
    b->SetFixedRotation(HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation));
    b2Vec2 velocity = b->GetLinearVelocity();
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX)) velocity.x = 0.0f;
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY)) velocity.y = 0.0f;
    b->SetLinearVelocity(velocity);
    // Changing fixed rotation resets Box2D's mass data.
    world_->ApplyMass(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (!state_) return;
    // The body runs only if all three hold, so asking for simulation on an inactive object leaves
    // it disabled.
    const bool on = simulated && gameObject().ActiveInHierarchy() && !gameObject().IsDestroying();
    if (state_->body->IsEnabled() != on) state_->body->SetEnabled(on);
}

Vec2 Rigidbody2D::Position() const {
    return state_ ? FromB2(state_->body->GetPosition()) : gameObject().Position().XY();
}

void Rigidbody2D::SetPosition(Vec2 position) {
    GameObject& object = gameObject();
    object.SetPosition({position.x, position.y, object.Position().z});
    if (!state_) return;
    state_->body->SetTransform(ToB2(position), state_->body->GetAngle());
    state_->body->SetAwake(true);
    // Read back from the object, because InterpolationOffset compares positions exactly.
    state_->syncedPosition = object.Position().XY();
    state_->lockedPosition = position;
    // A teleport: the last step's motion is not drawn across the jump.
    state_->stepStart = state_->stepEnd = state_->syncedPosition;
    // Drops a pending MovePosition, whose target predates the jump.
    state_->moving = false;
}

float Rigidbody2D::Rotation() const {
    // Box2D does not wrap angles, so two full turns read as 720.
    return state_ ? state_->body->GetAngle() * kDegreesPerRadian : gameObject().rotation.Get();
}

void Rigidbody2D::SetRotation(float degrees) {
    gameObject().rotation = degrees;
    if (!state_) return;
    state_->body->SetTransform(state_->body->GetPosition(), degrees / kDegreesPerRadian);
    state_->body->SetAwake(true);
    state_->syncedRotation = degrees;
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (!state_) return SetPosition(position);
    state_->moving = true;
    // A second call before the step replaces the first target.
    state_->moveTarget = position;
}

bool Rigidbody2D::IsSleeping() const { return state_ && !state_->body->IsAwake(); }

Vec2 Rigidbody2D::InterpolationOffset(float fraction) const {
    if (!interpolate || !state_) return {};
    // Code moved the object after the step: it is drawn where it now is.
    if (gameObject().Position().XY() != state_->stepEnd) return {};
    // With x going from 2 to 3 and a fraction of 0.25, the offset is (2 - 3) * 0.75 = -0.75, which
    // draws the body at 2.25.
    return (state_->stepStart - state_->stepEnd) * (1.0f - fraction);
}

}  // namespace engine
