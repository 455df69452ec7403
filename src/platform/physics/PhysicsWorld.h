#pragma once
// The scene's 2D physics (get it with scene.System<PhysicsWorld>()). Each physics step it
//  1. brings colliders and bodies up to date (new, removed, disabled, reshaped, re-parented),
//  2. teleports bodies whose objects were moved by code since the last step,
//  3. steps the simulation,
//  4. writes body positions (and free rotations) back to their objects,
//  5. sends the contact events collected during the step: OnTriggerEnter2D once when an overlap
//     begins, OnTriggerStay2D on every step the pair overlaps (the first one included), and
//     OnCollisionEnter2D once when a solid contact begins.
// Events go to the active components of both colliders' objects (and of the bodies' objects when
// those differ), never from inside the simulation, so handlers may create and destroy objects.
// Once per frame, after the steps, interpolated bodies get the render offset that draws them
// between their last two step positions.
// A pair whose collider is destroyed, disabled or deactivated ends without further events.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/RaySpan.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/scene/SceneSystem.h"

class b2Fixture;

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Scene;
struct ContactEvent;
struct ColliderState;

/// Per-scene owner of the simulation, layers, collision filtering, events and queries.
class PhysicsWorld : public SceneSystem {
public:
    /// Every layer.
    static constexpr int kAllLayers = -1;
    /// Every layer but "Ignore Raycast" (2): what ray casts test by default.
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    /// The length a ray of unlimited distance is cut to, in world units.
    static constexpr float kMaxRayDistance = 10000.0f;

    /// Creates the world of a scene (the scene does it on first use of System<PhysicsWorld>()).
    explicit PhysicsWorld(Scene& scene);
    /// Lets go of any component still registered, then frees the simulation.
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One physics step: sync, simulate, write back, send events.
    void FixedStep(float dt) override;
    /// Sets the render offsets of interpolated bodies for this frame's fraction of a step.
    void AfterFixedPhase() override;
    /// Draws bodies that code moved during the frame where they now are.
    void EndOfFrame() override;

    /// Gravity in world units per second squared; (0, -9.81) by default.
    Vec2 Gravity() const;
    /// Sets gravity.
    void SetGravity(Vec2 gravity);
    /// Velocity solver iterations per step (8).
    int velocityIterations = 8;
    /// Position solver iterations per step (3).
    int positionIterations = 3;
    /// Whether ray casts and overlap queries report triggers (off by default).
    bool queriesHitTriggers = false;

    /// The layer with that name, or -1.
    int LayerFromName(const std::string& name) const { return layers_.FromName(name); }
    /// A layer's name, or "".
    std::string LayerName(int layer) const { return layers_.Name(layer); }
    /// The layer of that name, defined on a free number when new (-1 when none is free).
    int DefineLayer(const std::string& name) { return layers_.Define(name); }
    /// A bit mask of layers.
    static int Mask(std::initializer_list<int> layers) { return PhysicsLayers::Mask(layers); }
    /// Switches collision between two layers on or off; existing contacts are re-checked.
    void SetLayerCollision(int a, int b, bool collide);
    /// Whether the two layers collide.
    bool GetLayerCollision(int a, int b) const { return layers_.Collides(a, b); }
    /// Stops (or restores) contacts between two colliders; existing contacts are re-checked.
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    /// True when the pair was told to ignore each other.
    bool IsCollisionIgnored(const Collider2D& a, const Collider2D& b) const;

    /// The closest solid collider on the masked layers along a ray of the given length.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                         int layerMask = kDefaultRaycastLayers);
    /// For each ray, in order: whether Raycast would hit anything with it. For a few rays that lie
    /// close together (a row of probes): the colliders near them are gathered once.
    void RaysHit(const std::vector<RaySpan>& rays, int layerMask, std::vector<bool>& hits);
    /// The closest collider on the segment from `from` to `to`.
    RaycastHit2D Linecast(Vec2 from, Vec2 to, int layerMask = kDefaultRaycastLayers);
    /// The first collider (in creation order) on the masked layers that contains the point, or nullptr.
    Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
    /// The first collider on the masked layers touching the axis-aligned box, or nullptr.
    Collider2D* OverlapBox(Vec2 center, Vec2 size, int layerMask = kAllLayers);
    /// Every collider on the masked layers touching the axis-aligned box, in creation order.
    std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, int layerMask = kAllLayers);

    /// Brings fixtures and bodies up to date with the scene now (steps and queries do it themselves).
    void SyncNow();
    /// How many colliders and bodies are registered (for tests and the debug dump).
    size_t ColliderCount() const;
    /// How many bodies are registered.
    size_t BodyCount() const;
    /// The scene this world belongs to.
    Scene& GetScene() const { return scene_; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    struct Impl;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void ApplyMass(Rigidbody2D& body);
    void RebuildCollidersOf(const Rigidbody2D& body);
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    bool IsTouchingLayers(const Collider2D& collider, int layerMask) const;
    void RefilterAll();

    void SyncBodies();
    void SyncColliders();
    // Counts a change to a collider's shape data (its setters call it through MarkShapeDirty).
    void NoteColliderEdit();
    // What the colliders' sync depends on that the scene counts: while all of it and every
    // collider's plain fields stay as they were, a sync finds nothing to do.
    struct SyncStamp {
        uint64_t transforms = 0, hierarchy = 0, activations = 0, destructions = 0, bodies = 0, colliders = 0;
        bool operator==(const SyncStamp&) const = default;
    };
    SyncStamp CurrentSyncStamp() const;
    // True when only moves happened between the two stamps.
    static bool OnlyMovesSince(const SyncStamp& then, const SyncStamp& now);
    // Syncs the colliders whose plain fields changed or whose object moved since the last sync.
    void SyncChangedColliders();
    // Adds the watched colliders whose enabled flag, layer, rotation or tiles differ from their sync.
    void CollectChangedFields(std::vector<Collider2D*>& due) const;
    // The colliders of this world on the object and below it.
    const std::vector<Collider2D*>& CollidersUnder(const GameObject& object);
    // Adds the colliders of this world on the object and below it.
    void CollectColliders(const GameObject& object, std::vector<Collider2D*>& out) const;
    void SyncCollider(Collider2D& collider);
    void BuildShapes(Collider2D& collider, Rigidbody2D* body, Vec2 offsetInBody);
    void RemoveShapes(Collider2D& collider, bool rebuilding);
    void WakeBodiesTouching(const ColliderState& state);
    void FollowObject(Collider2D& collider);
    Rigidbody2D* BodyFor(const GameObject& object) const;
    Rigidbody2D* CachedBodyFor(Collider2D& collider) const;
    void PrepareBodies(float dt);
    void ApplyRenderOffset(Rigidbody2D& body, Vec2 offset);
    void FinishBodies();
    void DispatchEvents();
    void DispatchStart(const ContactEvent& event);
    void DispatchStays();
    bool Queryable(const Collider2D& collider, int layerMask) const;
    // The same for a fixture a Box2D query reports.
    bool QueryableFixture(b2Fixture& fixture, int layerMask) const;

    Scene& scene_;
    PhysicsLayers layers_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
