#include "scene/world/HazardBuilder.h"

#include <string>

#include "game/runner/Obstacles.h"
#include "game/world/Skins.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/world/DrawOrder.h"
#include "scene/world/Layers.h"
#include "scene/world/WorldArt.h"

namespace scene {
namespace {

// The danger mark floats this far above a hazard's figure.
constexpr float kDangerMarkGap = 0.04f;
// A hazard's solid feet, left to settle on the ground, always came to rest this far above where
// they were laid (Box2D's contact skin); laid there, asleep, it stands where it always stood.
constexpr float kRestingLift = 0.005f;

const char* ThemeName(game::ThemeTall theme) {
    switch (theme) {
        case game::ThemeTall::Farmer:
            return "Farmer";
        case game::ThemeTall::Hazmat:
            return "Hazmat";
        case game::ThemeTall::MedievalRed:
            return "MedievalRed";
        case game::ThemeTall::MedievalBlue:
            return "MedievalBlue";
        case game::ThemeTall::Western:
            return "Western";
        case game::ThemeTall::Agent:
            return "Agent";
        case game::ThemeTall::Miner:
            return "Miner";
    }
    return "Farmer";
}

std::vector<engine::Ref<engine::GameObject>>& ListOf(game::Skins& skins, game::ThemeTall theme) {
    switch (theme) {
        case game::ThemeTall::Farmer:
            return skins.skins;
        case game::ThemeTall::Hazmat:
            return skins.hazmatSkins;
        case game::ThemeTall::MedievalRed:
            return skins.medievalRedSkins;
        case game::ThemeTall::MedievalBlue:
            return skins.medievalBlueSkins;
        case game::ThemeTall::Western:
            return skins.westernSkins;
        case game::ThemeTall::Agent:
            return skins.agentSkins;
        case game::ThemeTall::Miner:
            return skins.minerSkins;
    }
    return skins.skins;
}

void AddLookAnimator(engine::GameObject& look) {
    auto& animator = look.AddComponent<engine::Animator>();
    animator.AddState("Idle", 1.0f, true);
    // "Recycle" puts a look back at the start of its idle loop before it is hidden.
    auto& recycle = animator.AddAnyStateTransition("Idle").OnTrigger("Recycle");
    recycle.canTransitionToSelf = true;
}

}  // namespace

HazardBuilder::HazardBuilder(const WorldArt& art, engine::Scene& scene)
    : art_(art),
      scene_(scene),
      hazardLayer_(GameLayer(scene, kHazardLayer)),
      hazardBodyLayer_(GameLayer(scene, kHazardBodyLayer)) {}

engine::GameObject& HazardBuilder::Trap(engine::GameObject& parent, engine::Vec3 feet) {
    engine::GameObject& trap = Character(parent, "Trap", feet, art_.trap, {0.12f, 0.06f});
    trap.GetComponent<game::Obstacles>()->trap = true;
    return trap;
}

engine::GameObject& HazardBuilder::Dog(engine::GameObject& parent, engine::Vec3 feet) {
    engine::GameObject& dog = Character(parent, "Dog", feet, art_.dog, {0.22f, 0.13f});
    dog.GetComponent<game::Obstacles>()->dog = true;
    return dog;
}

engine::GameObject& HazardBuilder::Cat(engine::GameObject& parent, engine::Vec3 feet) {
    engine::GameObject& cat = Character(parent, "Cat", feet, art_.cat, {0.13f, 0.11f});
    cat.GetComponent<game::Obstacles>()->cat = true;
    return cat;
}

engine::GameObject& HazardBuilder::Kid(engine::GameObject& parent, engine::Vec3 feet) {
    engine::GameObject& kid = Character(parent, "Kid", feet, art_.kid, {0.11f, 0.18f});
    kid.GetComponent<game::Obstacles>()->kid = true;
    return kid;
}

engine::GameObject& HazardBuilder::Farmer(engine::GameObject& parent, engine::Vec3 feet, game::ThemeTall theme) {
    // The zone is slimmer and lower than the figure: a well-timed jump clears it, hat and all.
    engine::GameObject& farmer = Character(parent, "Farmer", feet, art_.tallPlaceholder, {0.12f, 0.24f});
    farmer.GetComponent<game::Obstacles>()->farmer = true;
    AddLooks(farmer, theme);
    return farmer;
}

engine::GameObject& HazardBuilder::Hole(engine::GameObject& parent, float centreX, float width, bool water) {
    engine::GameObject& hole =
        scene_.CreateObject(water ? "Water Hole" : "Hole", &parent, {centreX, kHoleZoneCentre, 0});
    hole.layer = hazardLayer_;
    auto& zone = hole.AddComponent<engine::BoxCollider2D>(engine::Vec2{width, kHoleZoneHeight});
    zone.SetTrigger(true);
    auto& obstacle = hole.AddComponent<game::Obstacles>();
    obstacle.hole = true;
    obstacle.water = water;
    return hole;
}

engine::GameObject& HazardBuilder::Character(engine::GameObject& parent, const char* name, engine::Vec3 feet,
                                             const engine::SpritePtr& sprite, engine::Vec2 zone) {
    engine::GameObject& hazard = scene_.CreateObject(name, &parent, feet + engine::Vec3{0.0f, kRestingLift, 0.0f});
    hazard.layer = hazardLayer_;
    auto& body = hazard.AddComponent<engine::Rigidbody2D>();
    body.SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    // Laid at rest on the ground, it sleeps from its first step instead of settling for half a
    // second; the runner's touch is a sensor's and leaves it asleep.
    body.startAsleep = true;
    auto& trigger = hazard.AddComponent<engine::BoxCollider2D>(zone);
    trigger.SetTrigger(true);
    trigger.SetOffset({0.0f, zone.y * 0.5f});
    hazard.AddComponent<engine::SpriteRenderer>(sprite, kHazardOrder);
    hazard.AddComponent<game::Obstacles>();
    // A red triangle over every hazard: what hurts is pointed, what pays is round.
    const engine::Vec3 markAt{0.0f, sprite->Size().y + kDangerMarkGap, 0.0f};
    scene_.CreateObject("Danger Mark", &hazard, markAt)
        .AddComponent<engine::SpriteRenderer>(art_.dangerMark, kHazardOrder);

    // Solid feet let the body settle on the ground; their layer touches nothing but the ground.
    engine::GameObject& feetObject = scene_.CreateObject("Feet", &hazard, {});
    feetObject.layer = hazardBodyLayer_;
    const engine::Vec2 feetSize{zone.x, 0.04f};
    auto& solid = feetObject.AddComponent<engine::BoxCollider2D>(feetSize);
    solid.SetOffset({0.0f, feetSize.y * 0.5f});
    return hazard;
}

void HazardBuilder::AddLooks(engine::GameObject& farmer, game::ThemeTall theme) {
    auto& skins = farmer.AddComponent<game::Skins>();
    skins.theme = theme;
    skins.spriteRenderer = farmer.GetComponent<engine::SpriteRenderer>();
    // Every farmer carries the farmer looks (the list cleared before each draw) and its theme's looks.
    std::vector<game::ThemeTall> themes{game::ThemeTall::Farmer};
    if (theme != game::ThemeTall::Farmer) themes.push_back(theme);
    for (game::ThemeTall shown : themes) {
        const auto& sprites = art_.LooksOf(shown);
        for (size_t i = 0; i < sprites.size(); ++i) {
            const std::string name = std::string("Look ") + ThemeName(shown) + " " + std::to_string(i);
            engine::GameObject& look = scene_.CreateObject(name, &farmer, {});
            look.AddComponent<engine::SpriteRenderer>(sprites[i], kHazardOrder);
            AddLookAnimator(look);
            // The first farmer look is worn in the template, as a character placed by hand would be.
            look.SetActive(shown == game::ThemeTall::Farmer && i == 0);
            ListOf(skins, shown).emplace_back(look);
        }
    }
}

}  // namespace scene
