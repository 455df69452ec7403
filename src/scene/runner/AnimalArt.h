#pragma once
// Paints the runners, their goods, the chaser and the heart-loss effect. Every sprite has its world
// size at once; pixels are painted only when a renderer first asks, so headless runs pay nothing.

#include <vector>

#include "platform/core/Image.h"
#include "platform/core/Sprite.h"
#include "scene/runner/Pose.h"
#include "scene/runner/RunnerLook.h"

namespace scene {

/// Painters and sprites of animals and the chaser, side view facing right.
class AnimalArt {
public:
    /// Pixels painted per world unit.
    static constexpr float kPixelsPerUnit = 200.0f;
    /// World size of a runner sprite (about two cells).
    static constexpr engine::Vec2 kRunnerSize{0.34f, 0.34f};
    /// World size of the chaser sprite.
    static constexpr engine::Vec2 kChaserSize{0.36f, 0.42f};
    /// World size of a goods sprite.
    static constexpr engine::Vec2 kGoodsSize{0.14f, 0.14f};

    /// A runner in one pose.
    static engine::Image PaintRunner(const RunnerLook& look, Pose pose, int width, int height);
    /// A runner's goods (egg, truffle, bone, fossil, wool), plain or gold.
    static engine::Image PaintGoods(AnimalShape shape, bool gold, int width, int height);
    /// The chaser: a farmer in overalls running with a raised fist.
    static engine::Image PaintChaser(Pose pose, int width, int height);
    /// One frame (0 to 2) of the heart that rises and fades when a heart is lost.
    static engine::Image PaintHeartLoss(int frame, int width, int height);

    /// The sprite of a runner pose.
    static engine::SpritePtr RunnerSprite(const RunnerLook& look, Pose pose);
    /// The goods sprites of a body family: index 0 plain, index 1 gold.
    static std::vector<engine::SpritePtr> GoodsSprites(AnimalShape shape);
    /// The sprite of a chaser pose.
    static engine::SpritePtr ChaserSprite(Pose pose);
    /// The heart-loss frames.
    static std::vector<engine::SpritePtr> HeartLossSprites();
};

}  // namespace scene
