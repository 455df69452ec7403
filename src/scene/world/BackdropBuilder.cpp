#include "scene/world/BackdropBuilder.h"

#include "game/world/CameraZoom.h"
#include "game/world/Parallax.h"
#include "game/world/ThemeBackdrop.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/world/BackdropArt.h"
#include "scene/world/CameraLens.h"
#include "scene/world/DrawOrder.h"

namespace scene {
namespace {

// One depth: its name, where its bottom sits below the camera's centre, how far back it draws and
// how much of the camera's travel it follows (in tenths, as the layer expects).
struct LayerDef {
    const char* name;
    float bottomBelowCamera;
    int order;
    float effectTenths;
};

// Far first, as BackdropArt lists each theme's depths.
constexpr LayerDef kLayers[BackdropArt::kDepths] = {
    {"Mountains", 0.75f, kBackdropOrder, 9.0f},
    {"Hills", 0.85f, kBackdropOrder + 1, 7.0f},
    {"Tree Line", 0.95f, kBackdropOrder + 2, 4.0f},
};

// The layer object draws one repetition; a copy on either side fills the view whichever way the
// anchor has leapt. Returns the three renderers, which the theme's art is swapped into.
std::vector<engine::Ref<engine::SpriteRenderer>> BuildLayer(engine::Scene& scene, engine::GameObject& background,
                                                            engine::GameObject& camera, const LayerDef& def,
                                                            const engine::SpritePtr& sprite) {
    const engine::Vec3 at = camera.Position();
    engine::GameObject& layer = scene.CreateObject(def.name, &background, {at.x, at.y - def.bottomBelowCamera, 0.0f});
    std::vector<engine::Ref<engine::SpriteRenderer>> renderers{layer.AddComponent<engine::SpriteRenderer>(sprite, def.order)};
    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject& copy = scene.CreateObject(std::string(def.name) + " Copy", &layer);
        copy.SetPosition(layer.Position() + engine::Vec3{side * BackdropArt::kLayerWidth, 0.0f, 0.0f});
        renderers.emplace_back(copy.AddComponent<engine::SpriteRenderer>(sprite, def.order));
    }
    auto& parallax = layer.AddComponent<game::Parallax>();
    parallax.cam = camera;
    parallax.parallaxEffect = def.effectTenths;
    return renderers;
}

// The layers start in the farm's art (the start chunk's) and follow the theme under the camera.
void BuildThemeFollow(engine::GameObject& background, engine::GameObject& camera, const BackdropArt& art,
                      std::vector<std::vector<engine::Ref<engine::SpriteRenderer>>> depths) {
    auto& follow = background.AddComponent<game::ThemeBackdrop>();
    follow.cam = camera;
    follow.depths = std::move(depths);
    for (const BackdropArt::Depths& theme : art.themes) follow.looks.emplace_back(theme.begin(), theme.end());
}

constexpr float kZoom = 1.4f;
constexpr float kZoomSeconds = 0.35f;

// "ZOOM" eases the view in and holds it; "REVERT" eases it back. The background goes with the runner
// as the zoom starts and back to the camera once the view is wide again.
void BuildZoom(engine::GameObject& camera, engine::GameObject& playerParent, engine::GameObject& background) {
    auto& lens = camera.AddComponent<CameraLens>();
    lens.unitsHigh = camera.GetComponent<engine::Camera>()->unitsHigh;
    auto& animator = camera.AddComponent<engine::Animator>();
    auto& zoom = camera.AddComponent<game::CameraZoom>();
    zoom.myCamera = camera;
    zoom.playerParent = playerParent;
    zoom.myBackground = background;
    zoom.myAnimator = animator;
    engine::Ref<game::CameraZoom> zoomRef(zoom);
    animator.AddState("Wide", 1.0f, true);
    animator.AddState("ZoomIn", kZoomSeconds)
        .WithLook(engine::TweenLook{}.Scale(1.0f, kZoom).Ease(engine::Easing::EaseOut))
        .AddEvent(0.0f, [zoomRef] { zoomRef->_Zoom(); });
    animator.AddState("Zoomed", 1.0f, true).WithLook(engine::TweenLook{}.Scale(kZoom, kZoom));
    animator.AddState("ZoomOut", kZoomSeconds)
        .WithLook(engine::TweenLook{}.Scale(kZoom, 1.0f).Ease(engine::Easing::EaseOut))
        .AddEvent(kZoomSeconds, [zoomRef] { zoomRef->_ZoomRevert(); });
    animator.AddTransition("Wide", "ZoomIn").OnTrigger("ZOOM");
    animator.AddTransition("ZoomIn", "Zoomed").AfterExitTime();
    animator.AddTransition("Zoomed", "ZoomOut").OnTrigger("REVERT");
    animator.AddTransition("ZoomOut", "Wide").AfterExitTime();
    // A key held past the end of its zoom leaves its trigger set; it must not undo the other key.
    animator.OnStateEnter("Zoomed", [&animator] { animator.ResetTrigger("REVERT"); });
    animator.OnStateEnter("Wide", [&animator] { animator.ResetTrigger("ZOOM"); });
}

}  // namespace

engine::GameObject& BuildBackdrop(engine::GameObject& camera, engine::GameObject& playerParent) {
    engine::Scene& scene = camera.GetScene();
    const BackdropArt art = BackdropArt::Create();
    engine::GameObject& background = scene.CreateObject("Background", &camera);
    const BackdropArt::Depths& farm = art.themes[static_cast<size_t>(game::ThemeTall::Farmer)];
    std::vector<std::vector<engine::Ref<engine::SpriteRenderer>>> depths;
    for (size_t depth = 0; depth < BackdropArt::kDepths; ++depth)
        depths.push_back(BuildLayer(scene, background, camera, kLayers[depth], farm[depth]));
    BuildThemeFollow(background, camera, art, std::move(depths));
    BuildZoom(camera, playerParent, background);
    return background;
}

}  // namespace scene
