#pragma once
// Casts a few rays that lie close together (internal to the physics library): one broad-phase
// query over the union of their boxes gathers the shapes near them, and each ray is tested against
// those alone. Box2D's own cast walks the tree once per ray, which cost more than the test.

#include <box2d/box2d.h>

#include <functional>
#include <vector>

namespace engine {

/// Whether each ray of a bundle hits an accepted shape, as a world ray cast per ray would say.
class RayBundle {
public:
    explicit RayBundle(const b2BroadPhase& broadPhase) : broadPhase_(broadPhase) {}

    /// Forgets the rays and shapes of the last bundle, keeping their memory.
    void Clear() {
        rays_.clear();
        near_.clear();
    }

    /// Adds a ray from p1 to p2 (the two must differ).
    void Add(const b2Vec2& p1, const b2Vec2& p2) {
        b2RayCastInput input;
        input.p1 = p1;
        input.p2 = p2;
        input.maxFraction = 1.0f;
        const b2AABB box{b2Min(p1, p2), b2Max(p1, p2)};
        if (rays_.empty())
            all_ = box;
        else
            all_.Combine(box);
        rays_.push_back(input);
    }

    /// For each ray added, in order: sets hits[at[i]] when the ray meets a shape `accept` takes. A
    /// ray that meets a shape's exact outline lies inside the shape's broad-phase box, so the query
    /// misses none.
    void Cast(const std::function<bool(b2Fixture&)>& accept, const std::vector<size_t>& at, std::vector<bool>& hits) {
        if (rays_.empty()) return;
        broadPhase_.Query(this, all_);
        for (size_t i = 0; i < rays_.size(); ++i)
            for (const b2FixtureProxy* proxy : near_) {
                b2RayCastOutput output;
                if (proxy->fixture->RayCast(&output, rays_[i], proxy->childIndex) && accept(*proxy->fixture)) {
                    hits[at[i]] = true;
                    break;
                }
            }
    }

    /// Broad-phase callback: keeps every shape near the rays and goes on.
    bool QueryCallback(int32 proxy) {
        near_.push_back(static_cast<const b2FixtureProxy*>(broadPhase_.GetUserData(proxy)));
        return true;
    }

private:
    const b2BroadPhase& broadPhase_;
    std::vector<b2RayCastInput> rays_;
    b2AABB all_{b2Vec2(0.0f, 0.0f), b2Vec2(0.0f, 0.0f)};
    std::vector<const b2FixtureProxy*> near_;
};

}  // namespace engine
