// A runner at the fastest animal's speed crossing ten thousand cell seams of streamed ground:
// chunks of one-row tile maps laid end to end, each its own collider, the oldest destroyed as a
// new one is laid ahead. Neither a cell seam nor a chunk seam may cost speed or bump it upwards.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "PhysicsTestKit.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/tilemap/TilemapCollider2D.h"

using namespace physics_test;

namespace {

constexpr float kFastestRun = 1.85f;
constexpr float kCell = 0.16f;
constexpr int kChunkCells = 50;
constexpr float kChunkWidth = kCell * kChunkCells;

struct FastRunner : Component {
    void FixedUpdate() override {
        Rigidbody2D* body = gameObject().GetComponent<Rigidbody2D>();
        body->SetVelocity({kFastestRun, body->Velocity().y});
    }
};

// Lays chunk number `index` at its place on the course (mixed tiles, as chunks are drawn).
GameObject& LayChunk(Scene& scene, int index) {
    GameObject& chunk = scene.CreateObject("chunk", nullptr, {kChunkWidth * static_cast<float>(index), 0.0f, 0.0f});
    Tilemap& map = chunk.AddComponent<Tilemap>();
    for (int x = 0; x < kChunkCells; ++x) map.SetTile({x, 0}, 1 + (x + index) % 3);
    chunk.AddComponent<TilemapCollider2D>();
    return chunk;
}

}  // namespace

TEST(ChunkSeams, TheFastestRunnerCrossesTenThousandSeamsWithoutLosingSpeedOrHeight) {
    Scene scene;
    std::deque<GameObject*> chunks;
    int nextChunk = 0;
    for (; nextChunk < 3; ++nextChunk) chunks.push_back(&LayChunk(scene, nextChunk));

    GameObject& runner = scene.CreateObject("runner", nullptr, {0.3f, kCell + 0.16f, 0.0f});
    Rigidbody2D& body = runner.AddComponent<Rigidbody2D>();
    body.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    runner.AddComponent<CapsuleCollider2D>(Vec2{0.2f, 0.3f}).SetMaterial({0.0f, 0.0f});
    RunFor(scene, 0.3f);
    runner.AddComponent<FastRunner>();
    RunFor(scene, 0.2f);

    const float restY = runner.Position().y;
    const StepCounter& clock = runner.AddComponent<StepCounter>();
    Vec2 last = runner.Position().XY();
    int lastStep = clock.steps;
    int seams = 0;
    int chunkSeams = 0;
    while (seams < 10000) {
        // Stream: one chunk ahead of the runner's, the one behind it destroyed.
        if (last.x > kChunkWidth * static_cast<float>(nextChunk - 2)) {
            chunks.push_back(&LayChunk(scene, nextChunk++));
            scene.Destroy(*chunks.front());
            chunks.pop_front();
        }
        scene.Tick(kFrame);
        if (clock.steps == lastStep) continue;
        const Vec2 now = runner.Position().XY();
        const float speed = (now.x - last.x) / (Time::kFixedDeltaTime * static_cast<float>(clock.steps - lastStep));
        ASSERT_NEAR(speed, kFastestRun, kFastestRun * 0.01f) << "at x = " << now.x;
        ASSERT_NEAR(now.y, restY, 0.001f) << "at x = " << now.x;
        ASSERT_NEAR(body.Velocity().y, 0.0f, 0.05f) << "at x = " << now.x;
        seams += static_cast<int>(std::floor(now.x / kCell)) - static_cast<int>(std::floor(last.x / kCell));
        chunkSeams +=
            static_cast<int>(std::floor(now.x / kChunkWidth)) - static_cast<int>(std::floor(last.x / kChunkWidth));
        last = now;
        lastStep = clock.steps;
    }
    EXPECT_GE(chunkSeams, 10000 / kChunkCells - 1);
}
