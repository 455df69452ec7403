#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>

#include "platform/physics/BodyState.h"
#include "platform/physics/BodyWaker.h"
#include "platform/physics/Box2DMath.h"
#include "platform/physics/ClosestRayCast.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderState.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/FixtureBuilder.h"
#include "platform/physics/RayBundle.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/CountedField.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

struct PhysicsWorld::Impl {
    explicit Impl(const PhysicsLayers& layers)
        : world(b2Vec2(0.0f, -9.81f)), filter(layers), bundle(world.GetContactManager().m_broadPhase) {
        world.SetContactListener(&recorder);
        world.SetContactFilter(&filter);
    }

    b2World world;
    ContactRecorder recorder;
    CollisionFilter filter;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::unordered_map<const GameObject*, Rigidbody2D*> bodyByObject;
    // Moves whenever a body is added or removed (starts above a fresh collider's stamp).
    uint64_t bodiesRevision = 1;
    uint64_t nextColliderSerial = 1;
    // Moves whenever a collider joins, leaves or changes its shape data.
    uint64_t colliderEdits = 0;
    // The stamp after the last sync of the colliders (never matches before the first).
    std::optional<PhysicsWorld::SyncStamp> syncedAt;
    // Kept between syncs so they reuse their memory: the objects moved since the last sync and the
    // colliders a sync visits.
    std::vector<GameObject*> moved;
    std::vector<Collider2D*> due;
    // The colliders whose object was on in the hierarchy at the last whole sync, in creation order.
    std::vector<Collider2D*> watched;
    // The tally of counted fields when the watched colliders' fields were last compared: while it
    // stands, none of them can differ from what was synced.
    std::optional<uint64_t> fieldsComparedAt;
    // The colliders on and under each object that moved, kept while the stamp's object tree,
    // deaths and collider set stay as they were.
    std::unordered_map<const GameObject*, std::vector<Collider2D*>> collidersUnder;
    PhysicsWorld::SyncStamp collidersUnderAt;
    // The stamp when the bodies were last switched on or off to match their objects.
    std::optional<PhysicsWorld::SyncStamp> bodiesSyncedAt;
    // Set when a body's mass may need computing again (its fixtures changed).
    bool massDirty = false;
    // Kept between bundles of rays so they reuse their memory: the rays and, for each, its place
    // among the rays asked for.
    RayBundle bundle;
    std::vector<size_t> bundled;
};

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// The collider object's position inside the body object, summed from local positions so it stays
// bit-identical while the body moves.
Vec2 OffsetInside(const GameObject& object, const GameObject& bodyObject) {
    // The sum stops before the body's own position: a collider at local (1, 0) under a child at
    // local (0, 2) of the body gives (1, 2).
    Vec2 offset;
    for (const GameObject* o = &object; o && o != &bodyObject; o = o->Parent())
        offset = offset + o->LocalPosition().XY();
    return offset;
}

bool Live(const Ref<Collider2D>& collider) { return collider && collider->IsActiveAndEnabled(); }

// Calls fn on every awake, active component of the object; components added meanwhile wait.
void SendTo(GameObject& object, const std::function<void(Component&)>& fn) {
    // Handlers may add or remove components, so the list is copied first and each reference is
    // checked again right before its call.
    std::vector<Ref<Component>> targets;
    targets.reserve(object.Components().size());
    for (const auto& c : object.Components()) targets.emplace_back(c.get());
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (c && c->Awoken() && c->IsActiveAndEnabled()) fn(*c);
    }
}

// Contact messages go to the collider's object and, when it is elsewhere, to its body's object.
void SendFrom(Collider2D& self, const std::function<void(Component&)>& fn) {
    GameObject& own = self.gameObject();
    SendTo(own, fn);
    if (Rigidbody2D* body = self.AttachedRigidbody(); body && &body->gameObject() != &own)
        if (!body->gameObject().IsDestroying()) SendTo(body->gameObject(), fn);
}

Collision2D Describe(const ContactEvent& e, Collider2D& self, Collider2D& other, bool selfIsA) {
    Collision2D c;
    c.collider = &other;
    c.otherCollider = &self;
    c.gameObject = &other.gameObject();
    c.rigidbody = other.AttachedRigidbody();
    c.otherRigidbody = self.AttachedRigidbody();
    // Box2D's normal points from A to B; the receiver wants it pointing from the other towards itself.
    c.normal = selfIsA ? e.normal * -1.0f : e.normal;
    c.contactCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i) {
        const auto k = static_cast<size_t>(i);
        c.contacts[k] = {e.points[k], c.normal, e.separations[k]};
    }
    const Vec2 own = selfIsA ? e.velocityA : e.velocityB;
    const Vec2 theirs = selfIsA ? e.velocityB : e.velocityA;
    // Seen from the receiver: falling at (0, -5) onto a floor at rest gives (0, 5).
    c.relativeVelocity = theirs - own;
    return c;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>(layers_)) {
    scene_.KeepMovedObjects();
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every component has left by now; any that remain must not reach a dead world.
    for (Rigidbody2D* body : impl_->bodies) {
        // state_ goes along with world_ because it points at Box2D bodies that die with impl_.
        body->world_ = nullptr;
        body->state_.reset();
    }
    for (Collider2D* collider : impl_->colliders) {
        collider->world_ = nullptr;
        collider->state_.reset();
    }
}

Vec2 PhysicsWorld::Gravity() const { return FromB2(impl_->world.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) { impl_->world.SetGravity(ToB2(gravity)); }

size_t PhysicsWorld::ColliderCount() const { return impl_->colliders.size(); }

size_t PhysicsWorld::BodyCount() const { return impl_->bodies.size(); }

// ---- Registration ------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    const GameObject& object = body.gameObject();
    body.world_ = this;
    body.state_ = std::make_unique<BodyState>();
    BodyState& state = *body.state_;
    const Vec2 position = object.Position().XY();
    b2BodyDef def;
    def.type = ToB2(body.type_);
    def.position = ToB2(position);
    // Objects hold degrees and Box2D radians, so every angle is converted on its way in or out.
    def.angle = object.rotation / kDegreesPerRadian;
    def.linearVelocity = ToB2(body.pendingVelocity_);
    def.angularVelocity = body.pendingAngularVelocity_ / kDegreesPerRadian;
    def.gravityScale = body.gravityScale_;
    def.linearDamping = body.drag_;
    def.angularDamping = body.angularDrag_;
    def.fixedRotation = HasConstraint(body.constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.enabled = body.simulated_ && object.ActiveInHierarchy();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);
    state.body = impl_->world.CreateBody(&def);
    // Starting the copies at the object's pose keeps PrepareBodies from taking the first step for
    // a move by game code.
    state.syncedPosition = position;
    state.syncedRotation = object.rotation;
    state.lockedPosition = position;
    state.stepStart = state.stepEnd = position;
    impl_->bodies.push_back(&body);
    // emplace leaves an existing entry alone, so with two bodies on one object the first keeps the
    // colliders until it is removed.
    impl_->bodyByObject.emplace(&object, &body);
    // Outdates the body cached by each collider, so the next sync can attach colliders below this
    // object to the new body.
    ++impl_->bodiesRevision;
    ApplyMass(body);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    // The offset is cleared while state_ still exists, since ApplyRenderOffset reads it.
    ApplyRenderOffset(body, {});
    // Its colliders lose their fixtures now and become static (or join an outer body) at the next sync.
    for (Collider2D* collider : impl_->colliders)
        if (collider->state_->attached == &body) RemoveShapes(*collider, false);
    // DestroyBody frees the fixtures still on the body, so the colliders had to drop their fixture
    // pointers before this.
    impl_->world.DestroyBody(body.state_->body);
    std::erase(impl_->bodies, &body);
    ++impl_->bodiesRevision;
    const GameObject* object = &body.gameObject();
    auto it = impl_->bodyByObject.find(object);
    // The entry may belong to another body on the same object, in which case it stays.
    if (it != impl_->bodyByObject.end() && it->second == &body) {
        impl_->bodyByObject.erase(it);
        // A remaining body on the object takes over the entry; emplace keeps the first one found.
        for (Rigidbody2D* other : impl_->bodies)
            if (&other->gameObject() == object) impl_->bodyByObject.emplace(object, other);
    }
    body.state_.reset();
    body.world_ = nullptr;
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    collider.world_ = this;
    collider.state_ = std::make_unique<ColliderState>();
    collider.state_->serial = impl_->nextColliderSerial++;
    collider.shapeDirty_ = true;
    impl_->colliders.push_back(&collider);
    collider.state_->canOutdate = collider.CanOutdate();
    ++impl_->colliderEdits;
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (collider.state_->built) RemoveShapes(collider, false);
    impl_->recorder.Forget(collider);
    impl_->filter.Forget(collider);
    std::erase(impl_->colliders, &collider);
    std::erase(impl_->watched, &collider);
    ++impl_->colliderEdits;
    collider.state_.reset();
    collider.world_ = nullptr;
}

void PhysicsWorld::ApplyMass(Rigidbody2D& body) {
    body.state_->massDirty = false;
    b2Body* b = body.state_->body;
    // Only dynamic bodies carry mass in Box2D.
    if (b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    // With automatic mass the sum over the fixture densities, just recomputed, is the final
    // answer.
    if (body.useAutoMass_) return;
    bool hasDensity = false;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) hasDensity |= f->GetDensity() > 0.0f;
    const float current = b->GetMass();
    // With a wanted mass of 6 and a shape mass of 2, every density is tripled. Running this again
    // finds 6 and scales by 1, so repeated calls do not drift.
    if (hasDensity && current > 0.0f) {
        // Scaling every density by the same factor keeps the centre of mass and scales inertia with it.
        const float ratio = body.mass_ / current;
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(f->GetDensity() * ratio);
        b->ResetMassData();
        return;
    }
    // Without any density there is nothing to scale, so the mass sits at the body's origin. Zero
    // inertia means torques do not turn the body.
    b2MassData data;
    data.mass = body.mass_;
    data.center = b2Vec2(0.0f, 0.0f);
    data.I = 0.0f;
    b->SetMassData(&data);
}

// Only marks the colliders; the raised edit count stops the next SyncNow from taking its shortcut,
// and the rebuild happens there.
void PhysicsWorld::RebuildCollidersOf(const Rigidbody2D& body) {
    for (Collider2D* collider : impl_->colliders)
        if (collider->state_->attached == &body) collider->shapeDirty_ = true;
    ++impl_->colliderEdits;
}

// ---- Filtering ---------------------------------------------------------------------------------

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    layers_.SetCollision(a, b, collide);
    // Box2D does not ask the filter again about existing contacts by itself. Refilter flags them
    // for a new check and lets pairs that were filtered out before form.
    RefilterAll();
}

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    impl_->filter.SetIgnored(a, b, ignore);
    // A collider outside the world has no state_ and so no fixtures to refilter; the ignore entry
    // is stored all the same.
    for (Collider2D* c : {&a, &b})
        if (c->state_)
            for (b2Fixture* f : c->state_->fixtures) f->Refilter();
}

bool PhysicsWorld::IsCollisionIgnored(const Collider2D& a, const Collider2D& b) const {
    return impl_->filter.IsIgnored(a, b);
}

void PhysicsWorld::RefilterAll() {
    for (Collider2D* c : impl_->colliders)
        for (b2Fixture* f : c->state_->fixtures) f->Refilter();
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const { return impl_->recorder.Touching(a, b); }

bool PhysicsWorld::IsTouchingLayers(const Collider2D& collider, int layerMask) const {
    // The partners come from the recorder, so the answer reflects the last step and not moves made
    // since. A partner switched off meanwhile is skipped below.
    for (Collider2D* other : impl_->recorder.PartnersOf(collider)) {
        const int layer = other->Layer();
        if (other->IsActiveAndEnabled() && layer >= 0 && layer < 32 && ((layerMask >> layer) & 1)) return true;
    }
    return false;
}

// ---- Sync --------------------------------------------------------------------------------------

void PhysicsWorld::SyncNow() {
    SyncBodies();
    // Ray casts sync before every query, a dozen times a frame: most find nothing changed, or only
    // a few objects moved, and sync only the colliders under those.
    const SyncStamp now = CurrentSyncStamp();
    if (impl_->syncedAt && OnlyMovesSince(*impl_->syncedAt, now)) {
        SyncChangedColliders();
    } else {
        SyncColliders();
        scene_.TakeMovedObjects(impl_->moved);
    }
    impl_->syncedAt = now;
    if (!impl_->massDirty) return;
    impl_->massDirty = false;
    for (Rigidbody2D* body : impl_->bodies)
        if (body->state_->massDirty) ApplyMass(*body);
}

void PhysicsWorld::SyncBodies() {
    // Whether a body is on follows its object's activity and death, which only activations,
    // re-parentings and destructions change (SetSimulated applies itself at once).
    const SyncStamp now = CurrentSyncStamp();
    if (impl_->bodiesSyncedAt && OnlyMovesSince(*impl_->bodiesSyncedAt, now)) return;
    impl_->bodiesSyncedAt = now;
    for (Rigidbody2D* body : impl_->bodies) {
        const GameObject& object = body->gameObject();
        const bool on = body->simulated_ && object.ActiveInHierarchy() && !object.IsDestroying();
        b2Body* b = body->state_->body;
        if (b->IsEnabled() != on) b->SetEnabled(on);
    }
}

// Six counters that together cover moves, hierarchy changes, activation, destruction, bodies and
// collider edits. A difference in a single one makes the next sync visit the colliders.
PhysicsWorld::SyncStamp PhysicsWorld::CurrentSyncStamp() const {
    return {scene_.TransformRevision(), scene_.HierarchyRevision(), scene_.Activations(),
            scene_.DestructionsAsked(), impl_->bodiesRevision,      impl_->colliderEdits};
}

bool PhysicsWorld::OnlyMovesSince(const SyncStamp& then, const SyncStamp& now) {
    return then.hierarchy == now.hierarchy && then.activations == now.activations &&
           then.destructions == now.destructions && then.bodies == now.bodies && then.colliders == now.colliders;
}

void PhysicsWorld::SyncChangedColliders() {
    // Nothing joined, left, changed parent, switched on or off or changed shape since the last
    // sync: a collider needs one only when its plain fields changed or it lies under an object that
    // moved. Only those on objects that were on in the hierarchy are looked at: while nothing switches
    // on, an object that was off stays off, and its collider's fields matter only once it is on.
    // Those fields are counted (CountedField, tile edits): while the tally stands, none changed. They
    // are synced in the order a whole sync takes, so the same shapes are rebuilt in the same order.
    std::vector<Collider2D*>& due = impl_->due;
    due.clear();
    if (impl_->fieldsComparedAt != CountedFieldEdits()) {
        impl_->fieldsComparedAt = CountedFieldEdits();
        CollectChangedFields(due);
    }
    scene_.TakeMovedObjects(impl_->moved);
    for (const GameObject* object : impl_->moved) {
        const std::vector<Collider2D*>& under = CollidersUnder(*object);
        due.insert(due.end(), under.begin(), under.end());
    }
    if (due.empty()) return;
    std::sort(due.begin(), due.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->state_->serial < b->state_->serial; });
    due.erase(std::unique(due.begin(), due.end()), due.end());
    for (Collider2D* c : due) SyncCollider(*c);
}

void PhysicsWorld::CollectChangedFields(std::vector<Collider2D*>& due) const {
    for (Collider2D* c : impl_->watched) {
        const ColliderState& state = *c->state_;
        if (c->enabled != c->syncedEnabled_ || c->gameObject().layer != c->syncedLayer_ ||
            (state.ownBody && c->gameObject().rotation != state.followedRotation) ||
            (state.canOutdate && c->ShapeOutdated()))
            due.push_back(c);
    }
}

const std::vector<Collider2D*>& PhysicsWorld::CollidersUnder(const GameObject& object) {
    // The same objects move again and again (the bodies, the camera): what lies under each is kept
    // while no object changes parent or dies and no collider joins or leaves.
    const SyncStamp now = CurrentSyncStamp();
    SyncStamp& kept = impl_->collidersUnderAt;
    if (kept.hierarchy != now.hierarchy || kept.destructions != now.destructions || kept.colliders != now.colliders) {
        impl_->collidersUnder.clear();
        kept = now;
    }
    auto [slot, fresh] = impl_->collidersUnder.try_emplace(&object);
    if (fresh) CollectColliders(object, slot->second);
    return slot->second;
}

void PhysicsWorld::CollectColliders(const GameObject& object, std::vector<Collider2D*>& out) const {
    for (const auto& component : object.Components())
        if (auto* collider = dynamic_cast<Collider2D*>(component.get()); collider && collider->world_ == this)
            out.push_back(collider);
    for (const GameObject* child : object.Children()) CollectColliders(*child, out);
}

void PhysicsWorld::NoteColliderEdit() { ++impl_->colliderEdits; }

void PhysicsWorld::SyncColliders() {
    impl_->fieldsComparedAt = CountedFieldEdits();
    impl_->watched.clear();
    for (size_t i = 0; i < impl_->colliders.size(); ++i) {
        Collider2D& collider = *impl_->colliders[i];
        SyncCollider(collider);
        if (collider.gameObject().ActiveInHierarchy()) impl_->watched.push_back(&collider);
    }
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
    ColliderState& state = *collider.state_;
    // Copied before the early return below, so a collider that is switched off also counts as
    // unchanged next time.
    collider.syncedEnabled_ = collider.enabled;
    collider.syncedLayer_ = collider.gameObject().layer;
    if (!collider.IsActiveAndEnabled()) {
        // Passing false holds no pairs: a collider switched off and on again gets fresh enter
        // messages.
        if (state.built) RemoveShapes(collider, false);
        return;
    }
    Rigidbody2D* body = CachedBodyFor(collider);
    const uint64_t moved = scene_.TransformRevision();
    // True only when the shapes exist, no transform in the scene has changed since the last look,
    // and the body is the same one.
    const bool still = state.built && state.placedAtTransform == moved && body == state.attached;
    // Built at builtOffset and nothing has moved since it was last checked: the offset still holds.
    const Vec2 offset = still  ? state.builtOffset
                        : body ? OffsetInside(collider.gameObject(), body->gameObject())
                               : Vec2{};
    state.placedAtTransform = moved;
    // Fixtures are fixed in their body's frame, so a changed offset needs a rebuild. When the body
    // itself moves by 5 the offset is unchanged and the fixtures simply travel with it.
    if (!state.built || collider.shapeDirty_ || body != state.attached || offset != state.builtOffset ||
        collider.ShapeOutdated()) {
        BuildShapes(collider, body, offset);
        return;
    }
    // The rotation is a plain field, so it is looked at even when nothing moved.
    if (!body && (!still || collider.gameObject().rotation != state.followedRotation)) FollowObject(collider);
    // A new layer changes only what may collide, so the fixtures stay and are just filtered again.
    if (collider.Layer() != state.builtLayer) {
        state.builtLayer = collider.Layer();
        for (b2Fixture* f : state.fixtures) f->Refilter();
    }
}

Rigidbody2D* PhysicsWorld::CachedBodyFor(Collider2D& collider) const {
    // A whole sync asks every collider, so the walk up the tree is done only after it changed.
    ColliderState& state = *collider.state_;
    const uint64_t hierarchy = scene_.HierarchyRevision();
    if (state.bodyFoundAtHierarchy != hierarchy || state.bodyFoundAtBodies != impl_->bodiesRevision) {
        // A null result is cached as well, so colliders without a body skip the walk too.
        state.bodyFound = BodyFor(collider.gameObject());
        state.bodyFoundAtHierarchy = hierarchy;
        state.bodyFoundAtBodies = impl_->bodiesRevision;
    }
    return state.bodyFound;
}

// The search starts at the object itself and goes upwards, so the nearest body wins over one
// further out.
Rigidbody2D* PhysicsWorld::BodyFor(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto it = impl_->bodyByObject.find(o); it != impl_->bodyByObject.end()) return it->second;
    return nullptr;
}

void PhysicsWorld::BuildShapes(Collider2D& collider, Rigidbody2D* body, Vec2 offsetInBody) {
    ColliderState& state = *collider.state_;
    if (state.built) RemoveShapes(collider, true);
    const GameObject& object = collider.gameObject();
    b2Body* target = body ? body->state_->body : nullptr;
    if (!target) {
        b2BodyDef def;
        def.type = b2_staticBody;
        state.followedPosition = object.Position().XY();
        state.followedRotation = object.rotation;
        def.position = ToB2(state.followedPosition);
        def.angle = object.rotation / kDegreesPerRadian;
        target = state.ownBody = impl_->world.CreateBody(&def);
    }
    b2FixtureDef def;
    def.friction = collider.material_.friction;
    def.restitution = collider.material_.bounciness;
    def.density = collider.density_;
    def.isSensor = collider.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    FixtureBuilder builder(*target, offsetInBody + collider.offset_, def);
    collider.BuildShapes(builder);
    state.fixtures = builder.TakeFixtures();
    state.body = target;
    state.attached = body;
    state.builtOffset = offsetInBody;
    state.builtLayer = collider.Layer();
    state.built = true;
    collider.shapeDirty_ = false;
    if (body) body->state_->massDirty = impl_->massDirty = true;
    WakeBodiesTouching(state);
}

void PhysicsWorld::WakeBodiesTouching(const ColliderState& state) {
    // A disabled body has no part in the simulation, so its shapes have nobody to wake.
    if (!state.body || !state.body->IsEnabled()) return;
    BodyWaker waker(impl_->world.GetContactManager().m_broadPhase);
    const b2Transform& xf = state.body->GetTransform();
    for (const b2Fixture* f : state.fixtures) {
        // A chain has one child per edge, so a loop of four points adds four small boxes rather
        // than one box around the whole outline.
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, child);
            waker.Add(box);
        }
    }
    waker.WakeTouching();
}

void PhysicsWorld::RemoveShapes(Collider2D& collider, bool rebuilding) {
    ColliderState& state = *collider.state_;
    if (rebuilding) impl_->recorder.HoldPairsOf(collider);
    // Box2D ends the touching contacts here; the recorder only counts them down.
    if (state.ownBody) {
        impl_->world.DestroyBody(state.ownBody);
    } else if (state.body) {
        for (b2Fixture* f : state.fixtures) state.body->DestroyFixture(f);
    }
    if (state.attached && state.attached->state_) state.attached->state_->massDirty = impl_->massDirty = true;
    state.fixtures.clear();
    state.body = state.ownBody = nullptr;
    state.attached = nullptr;
    state.built = false;
}

void PhysicsWorld::FollowObject(Collider2D& collider) {
    ColliderState& state = *collider.state_;
    const GameObject& object = collider.gameObject();
    const Vec2 position = object.Position().XY();
    // The transform revision covers the whole scene, so this is often called because some other
    // object moved.
    if (position == state.followedPosition && object.rotation == state.followedRotation) return;
    state.followedPosition = position;
    state.followedRotation = object.rotation;
    // ownBody is set here because SyncCollider calls this only for built shapes without a
    // rigidbody.
    state.ownBody->SetTransform(ToB2(position), object.rotation / kDegreesPerRadian);
}

// ---- Stepping ----------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    // Shapes and masses must be current before velocities are prepared, since a rebuild in between
    // would change what the step simulates.
    SyncNow();
    PrepareBodies(dt);
    impl_->world.Step(dt, velocityIterations, positionIterations);
    // The step has had its chance to pick held pairs up again; one still held has really ended and
    // must start over if it touches later.
    impl_->recorder.EndHold();
    FinishBodies();
    // Handlers run last, outside Step, where Box2D is not locked and bodies may be created or
    // destroyed. They also see the positions FinishBodies has just written.
    DispatchEvents();
}

void PhysicsWorld::PrepareBodies(float dt) {
    for (Rigidbody2D* body : impl_->bodies) {
        BodyState& state = *body->state_;
        b2Body* b = state.body;
        if (!b->IsEnabled()) continue;
        const GameObject& object = body->gameObject();
        const Vec2 position = object.Position().XY();
        // A pose that differs from the copy made after the last step was set by game code, so the
        // body jumps there and is woken.
        if (position != state.syncedPosition || object.rotation != state.syncedRotation) {
            b->SetTransform(ToB2(position), object.rotation / kDegreesPerRadian);
            b->SetAwake(true);
            // The locked position moves along; otherwise FinishBodies would pull a frozen axis
            // back to the old place.
            state.syncedPosition = state.lockedPosition = position;
            state.syncedRotation = object.rotation;
        }
        // Waits for the first step in which the body has a fixture, then applies startAsleep once.
        if (state.beforeFirstShapedStep && b->GetFixtureList()) {
            state.beforeFirstShapedStep = false;
            if (body->startAsleep) b->SetAwake(false);
        }
        state.stepStart = position;
        b2Vec2 velocity = b->GetLinearVelocity();
        if (state.moving) {
            state.velocityBeforeMove = FromB2(velocity);
            // The velocity that covers the distance in one step: from x = 2 to x = 3 with dt =
            // 0.02 it is 50. Moving this way lets the body meet others along its path, unlike a
            // jump.
            velocity = ToB2((state.moveTarget - FromB2(b->GetPosition())) * (1.0f / dt));
        }
        // Comes after the move velocity, so a frozen axis also ignores a requested move.
        if (HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezePositionX)) velocity.x = 0.0f;
        if (HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezePositionY)) velocity.y = 0.0f;
        if (velocity != b->GetLinearVelocity()) b->SetLinearVelocity(velocity);
    }
}

void PhysicsWorld::FinishBodies() {
    for (Rigidbody2D* body : impl_->bodies) {
        BodyState& state = *body->state_;
        b2Body* b = state.body;
        // Static and disabled bodies are not moved by the step, so their objects are left as they
        // are.
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        if (state.moving) {
            // Damping or a collision can leave the body short of the target, so it is placed
            // exactly. The velocity from before the move returns, so the move itself adds no
            // momentum.
            b->SetTransform(ToB2(state.moveTarget), b->GetAngle());
            b->SetLinearVelocity(ToB2(state.velocityBeforeMove));
            state.moving = false;
        }
        // Box2D has no axis locks: put a locked coordinate back and keep its velocity at zero.
        b2Vec2 position = b->GetPosition();
        b2Vec2 velocity = b->GetLinearVelocity();
        const bool lockX = HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool lockY = HasConstraint(body->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (lockX) {
            position.x = state.lockedPosition.x;
            velocity.x = 0.0f;
        }
        if (lockY) {
            position.y = state.lockedPosition.y;
            velocity.y = 0.0f;
        }
        if (lockX || lockY) {
            b->SetTransform(position, b->GetAngle());
            b->SetLinearVelocity(velocity);
        }
        GameObject& object = body->gameObject();
        // Physics knows only x and y; the object keeps its z.
        object.SetPosition({position.x, position.y, object.Position().z});
        // With fixed rotation the object's angle is left alone, which spares it rounding through
        // radians.
        if (!b->IsFixedRotation()) {
            const float rotation = b->GetAngle() * kDegreesPerRadian;
            // rotation is a plain field, so writing it does not move the transform revision; the
            // scene has to be told.
            if (rotation != object.rotation) scene_.NoteTransformChanged();
            object.rotation = rotation;
        }
        // Read back from the object instead of the body, so that rounding on the way in is not
        // taken for a move by game code in the next step.
        state.syncedPosition = object.Position().XY();
        state.syncedRotation = object.rotation;
        state.stepEnd = state.syncedPosition;
    }
}

void PhysicsWorld::ApplyRenderOffset(Rigidbody2D& body, Vec2 offset) {
    BodyState& state = *body.state_;
    // A zero offset still goes through once after a nonzero one, to clear it; after that this
    // returns early.
    if (!state.offsetApplied && offset == Vec2{}) return;
    body.gameObject().SetRenderOffset(offset);
    state.offsetApplied = offset != Vec2{};
}

void PhysicsWorld::AfterFixedPhase() {
    const float fraction = scene_.time().FixedStepFraction();
    for (Rigidbody2D* body : impl_->bodies) ApplyRenderOffset(*body, body->InterpolationOffset(fraction));
}

void PhysicsWorld::EndOfFrame() {
    // InterpolationOffset is zero for a body whose object was moved since the step.
    for (Rigidbody2D* body : impl_->bodies)
        if (body->state_->offsetApplied && body->InterpolationOffset(0.0f) == Vec2{}) ApplyRenderOffset(*body, {});
}

// ---- Events ------------------------------------------------------------------------------------

void PhysicsWorld::DispatchEvents() {
    // Starts go out before stays, so a new trigger pair gets its enter and its first stay in the
    // same step. The queue is emptied first, so starts recorded by handlers wait for the next
    // dispatch.
    for (const ContactEvent& event : impl_->recorder.TakeEvents()) DispatchStart(event);
    DispatchStays();
}

void PhysicsWorld::DispatchStart(const ContactEvent& event) {
    // A handler of an earlier event in the same batch may have destroyed or disabled either
    // collider.
    if (!Live(event.a) || !Live(event.b)) return;
    Collider2D& a = *event.a;
    Collider2D& b = *event.b;
    if (event.trigger) {
        SendFrom(a, [&b](Component& c) { c.OnTriggerEnter2D(b); });
        // The first handler may have switched either collider off; then the pair is over.
        if (Live(event.a) && Live(event.b)) SendFrom(b, [&a](Component& c) { c.OnTriggerEnter2D(a); });
        return;
    }
    const Collision2D forA = Describe(event, a, b, true);
    SendFrom(a, [&forA](Component& c) { c.OnCollisionEnter2D(forA); });
    if (!Live(event.a) || !Live(event.b)) return;
    // Built after a's handlers have run, so it names the rigidbodies attached at this moment.
    const Collision2D forB = Describe(event, b, a, false);
    SendFrom(b, [&forB](Component& c) { c.OnCollisionEnter2D(forB); });
}

void PhysicsWorld::DispatchStays() {
    for (const auto& [first, second] : impl_->recorder.OverlappingTriggers()) {
        // The list is a copy taken before the first handler ran, so each pair is checked again
        // when its turn comes.
        if (!Live(first) || !Live(second)) continue;
        Collider2D& a = *first;
        Collider2D& b = *second;
        SendFrom(a, [&b](Component& c) { c.OnTriggerStay2D(b); });
        if (Live(first) && Live(second)) SendFrom(b, [&a](Component& c) { c.OnTriggerStay2D(a); });
    }
}

// ---- Queries -----------------------------------------------------------------------------------

bool PhysicsWorld::Queryable(const Collider2D& collider, int layerMask) const {
    // Only shapes in the simulation count: built, on a body that is switched on.
    const ColliderState& state = *collider.state_;
    if (!collider.IsActiveAndEnabled() || !state.built || !state.body || !state.body->IsEnabled()) return false;
    if (collider.IsTrigger() && !queriesHitTriggers) return false;
    const int layer = collider.Layer();
    // The range is tested before the shift, which would be undefined outside 0 to 31. A mask of 5
    // accepts layers 0 and 2.
    return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1);
}

bool PhysicsWorld::QueryableFixture(b2Fixture& fixture, int layerMask) const {
    const auto* collider = reinterpret_cast<const Collider2D*>(fixture.GetUserData().pointer);
    return collider && Queryable(*collider, layerMask);
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    const float length = direction.Length();
    if (!(length > 0.0f) || !(distance > 0.0f)) return {};
    distance = std::min(distance, kMaxRayDistance);
    SyncNow();
    const Vec2 end = origin + direction * (distance / length);
    ClosestRayCast cast([this, layerMask](b2Fixture& f) { return QueryableFixture(f, layerMask); });
    cast.direction = ToB2(direction * (1.0f / length));
    cast.rayLength = distance;
    impl_->world.RayCast(&cast, ToB2(origin), ToB2(end));
    if (!cast.hit) return {};
    RaycastHit2D hit;
    hit.collider = reinterpret_cast<Collider2D*>(cast.hit->GetUserData().pointer);
    hit.point = FromB2(cast.hitPoint);
    hit.normal = FromB2(cast.hitNormal);
    hit.fraction = cast.hitFraction;
    hit.distance = cast.hitFraction * distance;
    return hit;
}

void PhysicsWorld::RaysHit(const std::vector<RaySpan>& rays, int layerMask, std::vector<bool>& hits) {
    SyncNow();
    // The rays Raycast would cast, each clipped as it clips them; one it would not cast misses.
    RayBundle& bundle = impl_->bundle;
    std::vector<size_t>& cast = impl_->bundled;
    bundle.Clear();
    cast.clear();
    for (size_t i = 0; i < rays.size(); ++i) {
        const RaySpan& ray = rays[i];
        const float length = ray.direction.Length();
        if (!(length > 0.0f) || !(ray.distance > 0.0f)) continue;
        const float distance = std::min(ray.distance, kMaxRayDistance);
        bundle.Add(ToB2(ray.origin), ToB2(ray.origin + ray.direction * (distance / length)));
        cast.push_back(i);
    }
    hits.assign(rays.size(), false);
    bundle.Cast([this, layerMask](b2Fixture& f) { return QueryableFixture(f, layerMask); }, cast, hits);
}

RaycastHit2D PhysicsWorld::Linecast(Vec2 from, Vec2 to, int layerMask) {
    const Vec2 span = to - from;
    // Two equal points give a length of zero, which Raycast answers with an empty hit.
    return Raycast(from, span, span.Length(), layerMask);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, int layerMask) {
    SyncNow();
    // Returns the first match in joining order, which need not be the nearest or topmost collider.
    for (Collider2D* collider : impl_->colliders)
        if (Queryable(*collider, layerMask) && collider->OverlapPoint(point)) return collider;
    return nullptr;
}

Collider2D* PhysicsWorld::OverlapBox(Vec2 center, Vec2 size, int layerMask) {
    SyncNow();
    for (Collider2D* collider : impl_->colliders)
        if (Queryable(*collider, layerMask) && collider->OverlapBox(center, size)) return collider;
    return nullptr;
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, int layerMask) {
    SyncNow();
    std::vector<Collider2D*> out;
    for (Collider2D* collider : impl_->colliders)
        if (Queryable(*collider, layerMask) && collider->OverlapBox(center, size)) out.push_back(collider);
    return out;
}

}  // namespace engine
