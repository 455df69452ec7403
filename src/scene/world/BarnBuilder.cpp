/*
 * Paints the barn at four door positions and assembles the objects that show them. BuildBarn makes
 * the frames and the renderer, then AddDoorAnimation arranges the frames into a chain of closed,
 * opening and open states whose sprite setter writes to that renderer. The same animator goes to
 * the hint component on the arrow, which reads a flag from it to decide whether the arrow is seen.
 * The frames must run from shut to wide open, because the first and last of them stand for the two
 * resting states.
 */
#include "scene/world/BarnBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "game/collection/AnimalManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "scene/world/BarnArrowHint.h"
#include "scene/world/DrawOrder.h"
#include "scene/world/WorldArt.h"

namespace scene {

namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

// Behind the start position, left of the first bush, standing on the ground (y = 0).
constexpr engine::Vec3 kBarnPosition{-0.42f, 0.0f, 0.0f};
constexpr Vec2 kBarnSize{0.9f, 0.8f};
constexpr Vec2 kArrowSize{0.22f, 0.22f};
// Sets the frame rate of the opening as well as its length, so changing it keeps every frame in
// view.
constexpr float kOpeningSeconds = 0.5f;
// Sprites stand on their bottom edge.
constexpr Vec2 kFeet{0.5f, 0.0f};

Color Hex(uint32_t rgb) { return Color::FromHex(rgb); }

// How far the doors stand open: 0 shut, 1 wide open.
void PaintBarn(Image& img, float open) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    const Color red = Hex(0xB8322C), dark = Hex(0x7E1E1A), trim = Hex(0xF4EDE2), roof = Hex(0x5B3A29);
    // The wall starts at 38% of the height and the roof's base lies at 40%, so the two overlap and
    // no gap shows between them.
    const int wallTop = static_cast<int>(h * 0.38f);
    img.FillRect(static_cast<int>(w * 0.06f), wallTop, static_cast<int>(w * 0.88f), img.Height() - wallTop, red);
    img.FillTriangle({w * 0.02f, h * 0.40f}, {w * 0.98f, h * 0.40f}, {w * 0.5f, h * 0.02f}, roof);
    img.FillTriangle({w * 0.12f, h * 0.40f}, {w * 0.88f, h * 0.40f}, {w * 0.5f, h * 0.10f}, red);
    img.FillEllipse(w * 0.5f, h * 0.27f, w * 0.07f, h * 0.06f, trim);
    // The doorway, dark inside, and the two doors folding back from its middle.
    const int doorX = static_cast<int>(w * 0.30f), doorW = static_cast<int>(w * 0.40f);
    const int doorY = static_cast<int>(h * 0.52f), doorH = img.Height() - doorY;
    img.FillRect(doorX, doorY, doorW, doorH, Hex(0x2A1A12));
    // Each leaf keeps its outer edge and narrows as the barn opens. With a doorway 50 pixels wide
    // and open at 0.7, a leaf is 25 * 0.3 = 7.5, cut to 7 pixels; at 1 it has no width and only
    // the dark doorway is left.
    const int leaf = static_cast<int>(static_cast<float>(doorW / 2) * (1.0f - open));
    const Color door = open > 0.0f ? dark : red;
    img.FillRect(doorX, doorY, leaf, doorH, door);
    img.FillRect(doorX + doorW - leaf, doorY, leaf, doorH, door);
    // The exact comparison holds because the shut frame is painted with a literal 0.
    if (open == 0.0f) {
        // The closed doors' white cross braces.
        for (int i = 0; i < doorW; ++i) {
            // Multiplying before dividing keeps the slope in whole numbers. With a doorway 40 wide
            // and 48 high, column 10 puts one brace 12 rows below the top and the other 36 rows
            // below it.
            const int y1 = doorY + i * doorH / doorW, y2 = doorY + (doorW - i) * doorH / doorW;
            img.FillRect(doorX + i, y1, 2, 3, trim);
            img.FillRect(doorX + i, y2, 2, 3, trim);
        }
    }
    // The frame comes last, so it covers the outer edges of the doors and the ends of the braces.
    img.FillRect(doorX - 3, doorY - 3, doorW + 6, 4, trim);
    img.FillRect(doorX - 3, doorY, 4, doorH, trim);
    img.FillRect(doorX + doorW - 1, doorY, 4, doorH, trim);
}

// The arrow points down at the barn: image rows count from the top, so the tip at 98% of the
// height is the lowest point. The smaller gold triangle over the darker one leaves a rim.
void PaintArrow(Image& img) {
    const float w = static_cast<float>(img.Width()), h = static_cast<float>(img.Height());
    const Color gold = Hex(0xFFC93C), edge = Hex(0xB07F12);
    img.FillTriangle({w * 0.05f, h * 0.45f}, {w * 0.95f, h * 0.45f}, {w * 0.5f, h * 0.98f}, edge);
    img.FillTriangle({w * 0.14f, h * 0.48f}, {w * 0.86f, h * 0.48f}, {w * 0.5f, h * 0.90f}, gold);
    img.FillRect(static_cast<int>(w * 0.34f), 0, static_cast<int>(w * 0.32f), static_cast<int>(h * 0.50f), gold);
}

void AddDoorAnimation(engine::Animator& animator, engine::SpriteRenderer& renderer,
                      const std::vector<engine::SpritePtr>& frames) {
    // The setter outlives this call, so it holds a Ref that it can test before each write.
    engine::Ref<engine::SpriteRenderer> shown(&renderer);
    animator.SetSpriteSetter([shown](const engine::SpritePtr& sprite) {
        if (shown) shown->sprite = sprite;
    });
    animator.AddState("Closed", 0.1f).WithSprites({frames.front()}, 1.0f);
    // The rate is derived from the frame count: 4 frames in 0.5 seconds play at 8 a second, so the
    // last frame is reached just before the state ends.
    animator.AddState("Opening", kOpeningSeconds)
        .WithSprites(frames, static_cast<float>(frames.size()) / kOpeningSeconds);
    animator.AddState("Open", 0.1f).WithSprites({frames.back()}, 1.0f);
    animator.SetDefaultState("Closed");
    animator.AddTransition("Closed", "Opening").OnTrigger("OPEN");
    animator.AddTransition("Opening", "Open").AfterExitTime();
    // RESET is taken from any state, and the self-transition includes a barn that is already
    // closed.
    animator.AddAnyStateTransition("Closed").OnTrigger("RESET").canTransitionToSelf = true;
    // A second "OPEN" on an open barn means nothing.
    animator.AddTransition("Open", "Open").OnTrigger("OPEN");
}

}  // namespace

engine::GameObject& BuildBarn(engine::Scene& scene, game::AnimalManager& animals) {
    std::vector<engine::SpritePtr> frames;
    // The door position is captured by value because painting waits until a sprite is first drawn,
    // long after the loop variable is gone.
    for (const float open : {0.0f, 0.35f, 0.7f, 1.0f})
        frames.push_back(WorldArt::Painted("Barn " + std::to_string(static_cast<int>(open * 100)), kBarnSize, kFeet,
                                           [open](Image& img) { PaintBarn(img, open); }));
    engine::GameObject& barn = scene.CreateObject("Barn", nullptr, kBarnPosition);
    barn.tag = game::AnimalManager::kBarnTag;
    auto& renderer = barn.AddComponent<engine::SpriteRenderer>(frames.front(), kTreeOrder + 1);
    auto& animator = barn.AddComponent<engine::Animator>();
    AddDoorAnimation(animator, renderer, frames);
    animals.barnClosed = frames.front();

    engine::GameObject& arrow = scene.CreateObject("BarnArrow", &barn, {0.0f, kBarnSize.y + 0.1f, 0.0f});
    auto& arrowRenderer = arrow.AddComponent<engine::SpriteRenderer>(
        WorldArt::Painted("Barn Arrow", kArrowSize, kFeet, PaintArrow), kPickupOrder);
    // Hidden until the hint's update finds the flag set.
    arrowRenderer.visible = false;
    auto& hint = arrow.AddComponent<BarnArrowHint>();
    hint.barnAnim = &animator;
    hint.arrow = &arrowRenderer;
    // Must equal the height the arrow was created at, 0.8 + 0.1 = 0.9, since the hint bobs around
    // this value and overwrites the height.
    hint.restHeight = kBarnSize.y + 0.1f;
    return barn;
}

}  // namespace scene
