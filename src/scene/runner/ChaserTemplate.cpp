#include "scene/runner/ChaserTemplate.h"

#include "game/run/ChaserGrab.h"
#include "game/run/ChaserPace.h"
#include "game/run/Enemy.h"
#include "game/run/EnemyJumpTrigger.h"
#include "game/run/PlayerCaught.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/art/RunSprites.h"
#include "scene/runner/RunAnimator.h"
#include "scene/world/Layers.h"

namespace scene {

namespace {

// The chaser's object sits just above its feet, so its gap probes (cast from the object's position)
// start below the top of any step ahead: a step then reads as "no ground ahead" and is leapt like
// a hole, instead of being run into.
constexpr float kProbeHeight = 0.03f;
// The solid body above that point.
constexpr engine::Vec2 kBodySize{0.20f, 0.34f};
constexpr engine::Vec2 kBodyOffset{0.0f, kBodySize.y * 0.5f - kProbeHeight};
// The catch zone reaches a little past the body on either side, so a runner touching the chaser is
// inside it, and is a tall column: from below the feet as far as the chaser's leap rises above a
// runner standing on the ground, up to above the runner at the top of its own jump. Whatever the
// runner's pose, a chaser that draws level with it (running, or leaping a step the runner is stuck
// at) touches it. It lies on the hazard layer, which touches nothing but the runner: ground never
// enters it.
constexpr float kCatchBelowFeet = 1.2f;
constexpr float kCatchAboveFeet = 0.8f;
constexpr engine::Vec2 kCatchSize{0.26f, kCatchBelowFeet + kCatchAboveFeet};
constexpr engine::Vec2 kCatchOffset{0.0f, (kCatchAboveFeet - kCatchBelowFeet) * 0.5f - kProbeHeight};
// The wall sensor sits just ahead of the body at knee height, for a wall the chaser still runs into.
constexpr engine::Vec2 kSensorSize{0.05f, 0.08f};
constexpr engine::Vec2 kSensorOffset{0.14f, 0.10f - kProbeHeight};
// The sprite's feet are at the bottom of the body.
constexpr float kSpriteLift = kChaserSpriteSize.y * 0.5f - kProbeHeight;
// Drawn just behind the runner.
constexpr int kChaserSortingOrder = 19;

engine::GameObject& Child(engine::Scene& scene, engine::GameObject& root, const char* name, engine::Vec2 at) {
    engine::GameObject& child = scene.CreateObject(name, &root, {at.x, at.y, 0.0f});
    child.layer = root.layer;
    return child;
}

void AddCatchZone(engine::Scene& scene, engine::GameObject& root) {
    engine::GameObject& zone = Child(scene, root, "CatchZone", kCatchOffset);
    zone.layer = GameLayer(scene, kHazardLayer);
    zone.AddComponent<engine::BoxCollider2D>(kCatchSize).SetTrigger(true);
    zone.AddComponent<game::PlayerCaught>();
}

void AddWallSensor(engine::Scene& scene, engine::GameObject& root) {
    engine::GameObject& sensor = Child(scene, root, "WallSensor", kSensorOffset);
    sensor.AddComponent<engine::BoxCollider2D>(kSensorSize).SetTrigger(true);
    sensor.AddComponent<game::EnemyJumpTrigger>();
}

engine::GameObject& AddLook(engine::Scene& scene, engine::GameObject& root) {
    engine::GameObject& look = Child(scene, root, "Look", {0.0f, kSpriteLift});
    auto& renderer = look.AddComponent<engine::SpriteRenderer>(MakeChaserSprite(Pose::Stand), kChaserSortingOrder);
    // The animator sits on the root, where the chaser's code looks for it.
    auto& animator = root.AddComponent<engine::Animator>();
    BuildRunAnimator(animator, renderer,
                     {MakeChaserSprite(Pose::Stand), MakeChaserSprite(Pose::RunA), MakeChaserSprite(Pose::RunB),
                      MakeChaserSprite(Pose::Air), nullptr});
    return look;
}

// The chaser holds itself at the left edge of the view (the runner stands a third of the way in,
// about 1.9 units from the edge), comes back into view within two seconds of a put-back at the
// runner's maxDistancePoint, and closes in when the runner is held up or loses hearts.
void AddPace(engine::GameObject& root, game::Enemy& enemy) {
    auto& pace = root.AddComponent<game::ChaserPace>();
    pace.enemy = enemy;
    pace.hoverGap = kChaserHoverGap;
    pace.gapPerLostHeart = 0.3f;
    pace.closestGap = 0.6f;
    pace.slowestPace = kChaserSpeed;
    pace.pull = 1.0f;
    pace.sprint = 0.6f;
    pace.ease = 0.3f;
}

void BuildChaser(engine::GameObject& root) {
    engine::Scene& scene = root.GetScene();
    root.tag = "Chaser";
    root.layer = GameLayer(scene, kChaserLayer);
    root.AddComponent<engine::Rigidbody2D>().SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    auto& capsule = root.AddComponent<engine::CapsuleCollider2D>(kBodySize);
    capsule.SetOffset(kBodyOffset);
    capsule.SetMaterial({0.0f, 0.0f});
    auto& enemy = root.AddComponent<game::Enemy>();
    enemy.speed = kChaserSpeed;
    enemy.jumpsSpeed = kChaserJump;
    enemy.platformLayerMask = GroundMask(scene);
    enemy.enemyCollider = capsule;
    enemy.capsuleCollider = capsule;
    AddPace(root, enemy);
    AddCatchZone(scene, root);
    AddWallSensor(scene, root);
    root.AddComponent<game::ChaserGrab>().look = AddLook(scene, root);
}

}  // namespace

engine::Template MakeChaserTemplate() { return {"Chaser", BuildChaser}; }

}  // namespace scene
