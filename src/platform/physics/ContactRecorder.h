#pragma once
// Collects contact starts and ends while Box2D steps; nothing here calls game code. It counts the
// touching fixtures of each collider pair, so a pair begins when its first fixtures touch and ends
// when its last part (internal to the physics library). Pairs are keyed by the colliders' world
// serials, never by their addresses, so every walk over them goes the same way in any build.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/ContactEvent.h"

namespace engine {

/// Box2D contact listener that records pairs and their start events.
class ContactRecorder : public b2ContactListener {
public:
    /// Counts a touching fixture pair up; the first one of a collider pair records a start event.
    void BeginContact(b2Contact* contact) override;
    /// Counts a fixture pair down; the last one ends the collider pair.
    void EndContact(b2Contact* contact) override;

    /// The starts recorded since the last call.
    std::vector<ContactEvent> TakeEvents();
    /// The trigger pairs overlapping now, oldest first.
    std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> OverlappingTriggers() const;
    /// Remembers the collider's current pairs so that, when its shapes are rebuilt, pairs picked up
    /// again by the next step do not start over.
    void HoldPairsOf(const Collider2D& collider);
    /// Forgets held pairs that the step did not pick up again.
    void EndHold() { held_.clear(); }
    /// Drops everything about a collider that is going away.
    void Forget(const Collider2D& collider);
    /// True while the two colliders touch or overlap.
    bool Touching(const Collider2D& a, const Collider2D& b) const;
    /// The colliders touching or overlapping this one, in the order they joined the world.
    std::vector<Collider2D*> PartnersOf(const Collider2D& collider) const;

private:
    struct Key {
        uint64_t first = 0;
        uint64_t second = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        int contacts = 0;
        uint64_t startOrder = 0;
        Ref<Collider2D> first;
        Ref<Collider2D> second;
    };
    static Key MakeKey(const Collider2D* a, const Collider2D* b, bool trigger);
    static ContactEvent Describe(b2Contact& contact, Collider2D& a, Collider2D& b, bool trigger);

    std::map<Key, Pair> pairs_;
    std::set<Key> held_;
    std::vector<ContactEvent> events_;
    uint64_t nextStartOrder_ = 0;
};

}  // namespace engine
