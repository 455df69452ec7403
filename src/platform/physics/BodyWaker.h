#pragma once
// Wakes the sleeping moving bodies whose shapes touch a new shape (internal to the physics
// library): Box2D does not update contacts between a static shape and a sleeping body.

#include <box2d/box2d.h>

#include <vector>

namespace engine {

/// Wakes every sleeping non-static body with a shape in any of a few boxes, as a world query per box
/// would. One broad-phase query over the boxes' union finds the candidates: a new ground outline
/// has a box per edge, and a tree walk per edge cost more than building the outline.
class BodyWaker {
public:
    explicit BodyWaker(const b2BroadPhase& broadPhase) : broadPhase_(broadPhase) {}

    /// Adds a box a shape covers.
    void Add(const b2AABB& box) {
        if (boxes_.empty())
            all_ = box;
        else
            all_.Combine(box);
        boxes_.push_back(box);
    }

    /// Wakes the bodies: each candidate whose broad-phase box overlaps one of the boxes added.
    void WakeTouching() {
        if (boxes_.empty()) return;
        broadPhase_.Query(this, all_);
        for (int32 proxy : sleeping_) {
            const b2AABB& fat = broadPhase_.GetFatAABB(proxy);
            for (const b2AABB& box : boxes_)
                if (b2TestOverlap(fat, box)) {
                    BodyOf(proxy)->SetAwake(true);
                    break;
                }
        }
    }

    /// Broad-phase callback: notes the proxies of sleeping moving bodies and goes on.
    bool QueryCallback(int32 proxy) {
        const b2Body* body = BodyOf(proxy);
        if (body->GetType() != b2_staticBody && !body->IsAwake()) sleeping_.push_back(proxy);
        return true;
    }

private:
    b2Body* BodyOf(int32 proxy) const {
        return static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxy))->fixture->GetBody();
    }

    const b2BroadPhase& broadPhase_;
    std::vector<b2AABB> boxes_;
    b2AABB all_{};
    std::vector<int32> sleeping_;
};

}  // namespace engine
