/*
 * Folds chosen parts of the scene's state into one 64-bit number and writes it, with a running
 * step number, after each fixed step. The order of the Add calls is part of the result, so moving
 * one changes the digests. Objects the scene lacks add nothing.
 */
#include "app/StateHash.h"

#include <cstdio>
#include <cstring>

#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/run/Enemy.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace app {

namespace {

// FNV-1a over the exact bits of each value: a difference in the last bit of a float shows.
class Digest {
public:
    template <typename T>
    void Add(const T& value) {
        // The raw bytes are hashed, so 0.0f and -0.0f differ though they compare equal. A type
        // with padding would bring in bytes that have no set value.
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            value_ ^= b;
            value_ *= 1099511628211ULL;
        }
    }
    void Add(const std::string& text) {
        // The length goes in first to keep neighbouring texts apart: "ab" then "c" would otherwise
        // feed the same bytes as "a" then "bc".
        Add(text.size());
        for (char c : text) Add(c);
    }
    void AddBody(const engine::GameObject& object, const engine::Ref<engine::Rigidbody2D>& body) {
        const engine::Vec3 at = object.Position();
        Add(at.x);
        Add(at.y);
        // The position is already in by now; the camera passes an empty body and stops here.
        if (!body) return;
        const engine::Vec2 velocity = body->Velocity();
        Add(velocity.x);
        Add(velocity.y);
    }
    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 1469598103934665603ULL;
};

}  // namespace

uint64_t HashState(engine::Scene& scene) {
    Digest d;
    if (game::Player* runner = game::Player::MyInstance(scene)) d.AddBody(runner->gameObject(), runner->rb);
    if (game::Enemy* chaser = scene.FindObjectOfType<game::Enemy>()) d.AddBody(chaser->gameObject(), chaser->rb);
    if (engine::Camera* camera = engine::Camera::Main(scene)) d.AddBody(camera->gameObject(), {});
    // Singletons through the scene's table: the digest runs every step, a walk over every component would not do.
    const game::RunState* run = scene.Single<game::RunState>();
    if (const game::ResourceLedger* ledger = scene.Single<game::ResourceLedger>(); run && ledger) {
        d.Add(run->score);
        d.Add(ledger->totalCoins);
        d.Add(ledger->totalDiamonds);
        d.Add(ledger->totalHearts);
        d.Add(run->gameOver);
    }
    if (game::LevelManager* level = scene.Single<game::LevelManager>()) {
        d.Add(level->chunksPlaced);
        for (const auto& chunk : level->LevelsToRecycle)
            if (chunk) {
                d.Add(chunk->name);
                d.Add(chunk->Position().x);
            }
    }
    return d.Value();
}

void StateHashWriter::Attach(engine::Scene& scene) {
    scene.AddFixedStepHook([this, &scene] {
        // The longest line is 20 digits, a space, 16 hex digits and a newline, which with the
        // closing zero makes 39 bytes.
        char line[40];
        std::snprintf(line, sizeof line, "%llu %016llx\n", static_cast<unsigned long long>(step_++),
                      static_cast<unsigned long long>(HashState(scene)));
        file_ << line;
    });
}

}  // namespace app
