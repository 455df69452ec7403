#pragma once
// Shared pieces of the physics tests: frame ticking, object builders and a component that logs the
// contact events it receives.

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"

namespace physics_test {

using namespace engine;

inline constexpr float kFrame = 1.0f / 60.0f;

/// Ticks whole frames for about `seconds`.
inline void RunFor(Scene& scene, float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
}

/// Counts physics steps: FixedUpdate runs once per step, before the world steps.
struct StepCounter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

/// One event as seen by its receiver, read at call time.
struct LoggedEvent {
    std::string kind;
    std::string otherName;
    std::string otherTag;
    int otherLayer = -1;
    int step = -1;
    Collision2D collision;
};

/// Logs every contact hook it receives, with the step it arrived on.
struct ContactLog : Component {
    explicit ContactLog(const StepCounter* clock = nullptr) : clock(clock) {}
    void OnTriggerEnter2D(Collider2D& other) override { Add("trigger-enter", other.gameObject()); }
    void OnTriggerStay2D(Collider2D& other) override { Add("trigger-stay", other.gameObject()); }
    void OnCollisionEnter2D(const Collision2D& c) override { Add("collision-enter", *c.gameObject).collision = c; }

    int Count(const std::string& kind) const {
        int n = 0;
        for (const LoggedEvent& e : events) n += e.kind == kind;
        return n;
    }
    std::vector<int> StepsOf(const std::string& kind) const {
        std::vector<int> out;
        for (const LoggedEvent& e : events)
            if (e.kind == kind) out.push_back(e.step);
        return out;
    }
    const LoggedEvent* First(const std::string& kind) const {
        for (const LoggedEvent& e : events)
            if (e.kind == kind) return &e;
        return nullptr;
    }

    const StepCounter* clock;
    std::vector<LoggedEvent> events;

private:
    LoggedEvent& Add(const std::string& kind, const GameObject& other) {
        events.push_back({kind, other.name, other.tag, other.layer, clock ? clock->steps : -1, {}});
        return events.back();
    }
};

/// A static box collider object.
inline GameObject& StaticBox(Scene& scene, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& o = scene.CreateObject(name, nullptr, {position.x, position.y, 0.0f});
    o.AddComponent<BoxCollider2D>(size);
    return o;
}

/// A dynamic body with a box collider.
inline GameObject& DynamicBox(Scene& scene, const std::string& name, Vec2 position, Vec2 size) {
    GameObject& o = scene.CreateObject(name, nullptr, {position.x, position.y, 0.0f});
    o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>(size);
    return o;
}

}  // namespace physics_test
