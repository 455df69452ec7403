#include "scene/runner/RunnerTemplate.h"

#include "game/runner/HitFlash.h"
#include "game/world/ColliderRefresher.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/art/RunSprites.h"
#include "scene/runner/RunAnimator.h"
#include "scene/runner/RunnerNameTag.h"
#include "scene/runner/StayWhereShown.h"
#include "scene/ui/LocalisedText.h"
#include "scene/world/Layers.h"

namespace scene {

namespace {

using Kind = game::Player::MyCharacter;

// The runner's solid body: a capsule about two cells tall, centred on the object.
constexpr engine::Vec2 kCapsuleSize{0.20f, 0.30f};
// How much taller the capsule stands at every other refresh, and how often it changes.
constexpr float kCapsuleRefreshGrowth = 0.002f;
constexpr float kCapsuleRefreshSeconds = 1.0f;
// The ground-test footprint: as tall as the capsule, a little narrower, so its bottom is the feet.
constexpr engine::Vec2 kFeetSize{0.16f, 0.30f};
// Drawn above the body's solid runners and scenery.
constexpr int kRunnerSortingOrder = 20;
// The name label: how far above the runner's centre its bottom sits, its box in reference pixels,
// its backing, and its canvas's place among the screens (over the start screen, under the picker).
constexpr float kNameTagHeight = 0.2f;
constexpr engine::Vec2 kNameTagSize{220.0f, 44.0f};
const engine::Color kNameTagBackground = engine::Color::FromHex(0x1E2446, 0.72f);
constexpr int kNameTagSortingOrder = 7;
// Destroyers: the pig's a thin box reaching a little below the feet, the goat's at the front of the head.
constexpr engine::Vec3 kPigDestroyerAt{0.0f, -0.15f, 0.0f};
constexpr engine::Vec2 kPigDestroyerSize{0.18f, 0.06f};
constexpr engine::Vec3 kGoatDestroyerAt{0.11f, 0.04f, 0.0f};
constexpr engine::Vec2 kGoatDestroyerSize{0.06f, 0.10f};
// Seconds after a smash's landing before the pig may smash again.
constexpr float kSmashCooldown = 2.0f;
// The abilities' effects: where each shows on the runner and for how long.
constexpr engine::Vec3 kMouthAt{0.12f, 0.05f, 0.0f};
constexpr engine::Vec3 kHeadTopAt{0.0f, 0.10f, 0.0f};
constexpr engine::Vec3 kFeetAt{0.0f, -0.15f, 0.0f};
constexpr float kBarkWaveSeconds = 0.45f;
constexpr float kSmashStreakSeconds = 0.35f;
constexpr float kSmashDustSeconds = 0.5f;

// Every pose painted from the animal's own look recipe, so the runner in a run looks like its picture
// (standing, it is its picture).
RunFrames RunnerFrames(const RunnerDef& def) {
    const engine::SpritePtr stand = def.picture ? def.picture : MakePoseSprite(def.name, def.look, Pose::Stand);
    return {stand, MakePoseSprite(def.name, def.look, Pose::RunA), MakePoseSprite(def.name, def.look, Pose::RunB),
            MakePoseSprite(def.name, def.look, Pose::Air), MakePoseSprite(def.name, def.look, Pose::Dead)};
}

// The animator carries every flag the runner's code sets, starting cleared.
void AddRunnerAnimator(engine::GameObject& root, engine::SpriteRenderer& renderer, const RunFrames& frames,
                       game::Player& player) {
    auto& animator = root.AddComponent<engine::Animator>();
    BuildRunAnimator(animator, renderer, frames);
    for (const char* flag : {"Run", "Falling", "Glide", "Bark", "Smash", "Land"}) animator.SetBool(flag, false);
    player.anim = animator;
}

// A trigger on a child, so the hazards (which only count colliders tagged "Player") see one collider.
engine::BoxCollider2D& AddFeet(engine::Scene& scene, engine::GameObject& root, int layer) {
    engine::GameObject& feet = scene.CreateObject("Feet", &root);
    feet.layer = layer;
    auto& box = feet.AddComponent<engine::BoxCollider2D>(kFeetSize);
    box.SetTrigger(true);
    return box;
}

void AddChasePoints(engine::Scene& scene, engine::GameObject& root, game::Player& player) {
    player.enemyChasePoint = scene.CreateObject("enemyChasePoint", &root, {kEnemyChaseOffset, 0.0f, 0.0f});
    player.maxDistancePoint = scene.CreateObject("maxDistancePoint", &root, {kMaxDistanceOffset, 0.0f, 0.0f});
}

// A child that shows a run of frames once on its trigger and is hidden otherwise. The frames are
// shared, so every runner draws the same textures.
engine::Animator& AddOneShotEffect(engine::Scene& scene, engine::GameObject& root, const char* name, engine::Vec3 at,
                                   std::vector<engine::SpritePtr> frames, float seconds, const char* trigger) {
    engine::GameObject& effect = scene.CreateObject(name, &root, at);
    auto& renderer = effect.AddComponent<engine::SpriteRenderer>(nullptr, kRunnerSortingOrder + 1);
    renderer.visible = false;
    auto& animator = effect.AddComponent<engine::Animator>();
    const float framesPerSecond = static_cast<float>(frames.size()) / seconds;
    animator.AddState("Hidden", 1.0f, true);
    animator.AddState("Shown", seconds).WithSprites(std::move(frames), framesPerSecond);
    animator.AddAnyStateTransition("Shown").OnTrigger(trigger).canTransitionToSelf = true;
    animator.AddTransition("Shown", "Hidden").AfterExitTime();
    animator.SetDefaultState("Hidden");
    engine::Ref<engine::SpriteRenderer> shown(renderer);
    animator.SetSpriteSetter([shown](const engine::SpritePtr& sprite) {
        if (shown) shown->sprite = sprite;
    });
    animator.OnStateEnter("Shown", [shown] {
        if (shown) shown->visible = true;
    });
    animator.OnStateEnter("Hidden", [shown] {
        if (shown) shown->visible = false;
    });
    return animator;
}

void AddHeartLoss(engine::Scene& scene, engine::GameObject& root, game::Player& player) {
    player.heartLoss = AddOneShotEffect(scene, root, "HeartLoss", {0.0f, 0.28f, 0.0f}, MakeHeartLossSprites(), 0.6f, "LOSS");
}

// The label is a screen text on a canvas of its own that follows a point above the runner's head.
void AddNameLabel(engine::Scene& scene, engine::GameObject& root, const RunnerDef& def, game::Player& player) {
    engine::GameObject& tag = scene.CreateObject("AnimalName", &root, {0.0f, kNameTagHeight, 0.0f});
    tag.AddComponent<engine::UIRect>(engine::UILayout::Fill());
    tag.AddComponent<engine::Canvas>(kNameTagSortingOrder);
    engine::GameObject& label = scene.CreateObject("AnimalNameText", &tag);
    auto& box = label.AddComponent<engine::UIRect>(engine::UILayout::At({0.0f, 0.0f}, kNameTagSize, {}, {0.5f, 1.0f}));
    label.AddComponent<engine::UIImage>(nullptr, kNameTagBackground).raycastTarget = false;
    player.animalNameText = label.AddComponent<engine::UIText>(def.label.empty() ? def.name : def.label, 30.0f);
    if (def.nameEntry != 0) ShowEntryIn(*player.animalNameText, def.nameEntry);
    tag.AddComponent<RunnerNameTag>().label = box;
    // Shown only while the player picks a runner.
    label.SetActive(false);
}

// The pig's destroyer sits under the feet and is switched on by a smash; the goat's sits on the horns
// and is always on, so a goat butts through goat blocks as it runs.
engine::BoxCollider2D& AddDestroyer(engine::Scene& scene, engine::GameObject& root, DestroyerKind kind) {
    const bool pig = kind == DestroyerKind::Pig;
    engine::GameObject& destroyer =
        scene.CreateObject(pig ? "Destroyer" : "Horns", &root, pig ? kPigDestroyerAt : kGoatDestroyerAt);
    destroyer.layer = root.layer;
    destroyer.tag = pig ? "Destructable/Pig" : "Destructable/Goat";
    auto& box = destroyer.AddComponent<engine::BoxCollider2D>(pig ? kPigDestroyerSize : kGoatDestroyerSize);
    box.SetTrigger(true);
    box.enabled = !pig;
    return box;
}

// The ability colliders exist on every runner that may use them, switched off until used.
void AddAbilityColliders(engine::Scene& scene, engine::GameObject& root, const RunnerDef& def, game::Player& player) {
    if (def.ability == Kind::Kobi || def.ability == Kind::Kora || def.ability == Kind::Dino) {
        engine::GameObject& bark = scene.CreateObject("Bark", &root);
        bark.layer = root.layer;
        auto& circle = bark.AddComponent<engine::CircleCollider2D>(0.0f);
        circle.SetTrigger(true);
        circle.enabled = false;
        player.BARK.barkCollider = circle;
        player.barkWave = AddOneShotEffect(scene, root, "BarkWave", kMouthAt, BarkWaveSprites(), kBarkWaveSeconds, "BARK");
    }
    if (def.ability == Kind::Pig) {
        player.smashStreaks = AddOneShotEffect(scene, root, "SmashStreaks", kHeadTopAt, SmashStreakSprites(),
                                               kSmashStreakSeconds, "SMASH");
        auto& dust = AddOneShotEffect(scene, root, "SmashDust", kFeetAt, SmashDustSprites(), kSmashDustSeconds, "SLAM");
        // The dust stays on the ground where the smash landed while the runner runs on.
        dust.gameObject().AddComponent<StayWhereShown>();
        player.smashDust = dust;
    }
    if (def.destroyer != DestroyerKind::None) player.SMASH.smashCollider = AddDestroyer(scene, root, def.destroyer);
    if (def.ability == Kind::Pig) player.SMASH.smashCooldown = kSmashCooldown;
}

void BuildRunner(const RunnerDef& def, engine::GameObject& root) {
    engine::Scene& scene = root.GetScene();
    root.tag = "Player";
    root.layer = GameLayer(scene, kPlayerLayer);

    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    body.SetMass(def.mass);
    auto& capsule = root.AddComponent<engine::CapsuleCollider2D>(kCapsuleSize);
    // No friction, so the runner slides along a wall instead of sticking to it.
    capsule.SetMaterial({0.0f, 0.0f});
    // Every second of a run the capsule swaps between two heights a hair apart, so its contacts are
    // rebuilt and it never hangs on a stale one at a seam between tiles.
    auto& refresher = root.AddComponent<game::ColliderRefresher>();
    refresher.xNumber = kCapsuleSize.x;
    refresher.yNumberSmall = kCapsuleSize.y;
    refresher.yNumberLarge = kCapsuleSize.y + kCapsuleRefreshGrowth;
    refresher.timer = kCapsuleRefreshSeconds;
    const RunFrames frames = RunnerFrames(def);
    auto& renderer = root.AddComponent<engine::SpriteRenderer>(frames.stand, kRunnerSortingOrder);

    auto& player = root.AddComponent<game::Player>();
    player.animalChosen = def.ability;
    player.speed = def.speed;
    player.templateSpeed = def.speed;
    player.jumpsSpeed = def.jumpStrength;
    player.platformLayerMask = GroundMask(scene);
    player.collectibleItems = def.goods;
    player.rb = body;
    player.capsuleCollider = capsule;
    player.playerCollider = AddFeet(scene, root, root.layer);
    AddRunnerAnimator(root, renderer, frames, player);
    AddChasePoints(scene, root, player);
    AddHeartLoss(scene, root, player);
    root.AddComponent<game::HitFlash>().body = renderer;
    AddNameLabel(scene, root, def, player);
    AddAbilityColliders(scene, root, def, player);
}

}  // namespace

engine::Template MakeRunnerTemplate(const RunnerDef& def) {
    return {def.name, [def](engine::GameObject& root) { BuildRunner(def, root); }};
}

}  // namespace scene
