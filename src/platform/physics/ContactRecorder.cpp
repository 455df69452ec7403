/*
 * Turns Box2D's contact callbacks, which come per fixture, into records per collider pair.
 * BeginContact and EndContact find the colliders through the fixtures' user data and count
 * contacts in pairs_, and a pair's first contact queues an event unless held_ shows it was only
 * interrupted by a rebuild. After the step the owner calls EndHold, then drains the queue and
 * reads the overlapping triggers. An entry exists in pairs_ only while its count is above zero, so
 * the lookups need no further check.
 */
#include "platform/physics/ContactRecorder.h"

#include <algorithm>

#include "platform/physics/Box2DMath.h"
#include "platform/physics/Collider2D.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

}  // namespace

ContactRecorder::Key ContactRecorder::MakeKey(const Collider2D* a, const Collider2D* b, bool trigger) {
    const uint64_t x = a->WorldSerial();
    const uint64_t y = b->WorldSerial();
    // Serials 7 and 3 give {3, 7, trigger} whichever fixture is A. The flag keeps a solid contact
    // and a trigger overlap of the same two colliders apart.
    return {std::min(x, y), std::max(x, y), trigger};
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    const Key key = MakeKey(a, b, trigger);
    Pair& pair = pairs_[key];
    // A new entry starts at 0, so only the first contact passes: a capsule landing with three
    // fixtures counts to 3 but starts once.
    if (pair.contacts++ > 0) return;
    pair.startOrder = nextStartOrder_++;
    pair.first = a;
    pair.second = b;
    // A pair picked up again right after its collider was rebuilt carries on; it does not start over.
    if (held_.erase(key) > 0) return;
    events_.push_back(Describe(*contact, *a, *b, trigger));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    auto it = pairs_.find(MakeKey(a, b, trigger));
    if (it == pairs_.end()) return;
    if (--it->second.contacts <= 0) pairs_.erase(it);
}

ContactEvent ContactRecorder::Describe(b2Contact& contact, Collider2D& a, Collider2D& b, bool trigger) {
    ContactEvent e;
    e.a = &a;
    e.b = &b;
    e.trigger = trigger;
    // Box2D computes no manifold for sensors, so a trigger event carries no points, normal or
    // velocities.
    if (trigger) return e;
    b2WorldManifold world;
    contact.GetWorldManifold(&world);
    e.pointCount = std::clamp(contact.GetManifold()->pointCount, 0, 2);
    for (int i = 0; i < e.pointCount; ++i) {
        e.points[static_cast<size_t>(i)] = FromB2(world.points[i]);
        e.separations[static_cast<size_t>(i)] = world.separations[i];
    }
    e.normal = FromB2(world.normal);
    const b2Body* bodyA = contact.GetFixtureA()->GetBody();
    const b2Body* bodyB = contact.GetFixtureB()->GetBody();
    // Contact has just begun and is not yet solved, so these are approach velocities. Without a
    // point, a's centre of mass stands in.
    const b2Vec2 at = e.pointCount > 0 ? world.points[0] : bodyA->GetWorldCenter();
    e.velocityA = FromB2(bodyA->GetLinearVelocityFromWorldPoint(at));
    e.velocityB = FromB2(bodyB->GetLinearVelocityFromWorldPoint(at));
    return e;
}

std::vector<ContactEvent> ContactRecorder::TakeEvents() {
    std::vector<ContactEvent> out = std::move(events_);
    events_.clear();
    return out;
}

std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> ContactRecorder::OverlappingTriggers() const {
    std::vector<const Pair*> live;
    for (const auto& [key, pair] : pairs_)
        if (key.trigger) live.push_back(&pair);
    // Oldest first, so the order of stay calls does not depend on where colliders sit in memory.
    std::sort(live.begin(), live.end(), [](const Pair* x, const Pair* y) { return x->startOrder < y->startOrder; });
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> out;
    out.reserve(live.size());
    for (const Pair* p : live) out.emplace_back(p->first, p->second);
    return out;
}

// Must run before the fixtures are destroyed, because the contact ends that follow erase the
// entries copied here.
void ContactRecorder::HoldPairsOf(const Collider2D& collider) {
    const uint64_t self = collider.WorldSerial();
    for (const auto& [key, pair] : pairs_)
        if (key.first == self || key.second == self) held_.insert(key);
}

void ContactRecorder::Forget(const Collider2D& collider) {
    const uint64_t self = collider.WorldSerial();
    auto involves = [self](const Key& key) { return key.first == self || key.second == self; };
    std::erase_if(pairs_, [&](const auto& entry) { return involves(entry.first); });
    std::erase_if(held_, involves);
}

bool ContactRecorder::Touching(const Collider2D& a, const Collider2D& b) const {
    return pairs_.count(MakeKey(&a, &b, false)) > 0 || pairs_.count(MakeKey(&a, &b, true)) > 0;
}

std::vector<Collider2D*> ContactRecorder::PartnersOf(const Collider2D& collider) const {
    const uint64_t self = collider.WorldSerial();
    std::vector<Collider2D*> out;
    for (const auto& [key, pair] : pairs_) {
        if (key.first != self && key.second != self) continue;
        // pair.first is the collider of fixture A, not the one with the lower serial, so the key
        // cannot tell which side is the partner.
        Collider2D* other = pair.first.Get() == &collider ? pair.second.Get() : pair.first.Get();
        if (other) out.push_back(other);
    }
    return out;
}

}  // namespace engine
