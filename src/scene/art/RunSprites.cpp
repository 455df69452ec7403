/*
 * Wraps the painters in sprites that hold a name, a world size and a function that paints the
 * pixels later. Because painting is delayed, each function captures copies of what it needs and
 * does not rely on the caller's arguments. Pose and heart-loss sprites are made anew on each call,
 * while each ability effect keeps one set of frames for the whole program.
 */
#include "scene/art/RunSprites.h"

#include <cmath>

#include "scene/art/AbilityEffectPainter.h"
#include "scene/art/AnimalPainter.h"
#include "scene/art/AnimalSprites.h"
#include "scene/art/ChaserPainter.h"
#include "scene/art/HeartLossPainter.h"

namespace scene {

namespace {

// Pixels painted per world unit for the chaser and the effects.
constexpr float kPixelsPerUnit = 200.0f;

// Rounds, since a float product just under a whole number would lose a pixel if truncated. The
// chaser's 0.36 x 0.42 becomes 72 x 84.
int Pixels(float worldUnits) { return static_cast<int>(std::lround(worldUnits * kPixelsPerUnit)); }

using EffectPaint = engine::Image (*)(int frame, int width, int height);

// Numbers the frames in their names, such as "bark-wave 0" to "bark-wave 3". The same size sets
// both the world size and the pixel size, so the picture is not stretched.
std::vector<engine::SpritePtr> EffectFrames(const std::string& name, engine::Vec2 size, engine::Vec2 pivot,
                                            EffectPaint paint) {
    std::vector<engine::SpritePtr> frames;
    for (int frame = 0; frame < AbilityEffectPainter::kFrames; ++frame)
        frames.push_back(std::make_shared<const engine::Sprite>(
            name + " " + std::to_string(frame), size,
            [frame, size, paint] { return paint(frame, Pixels(size.x), Pixels(size.y)); }, pivot));
    return frames;
}

}  // namespace

engine::SpritePtr MakePoseSprite(const std::string& animal, const AnimalLook& look, Pose pose) {
    return std::make_shared<const engine::Sprite>(
        "animal " + animal + " " + PoseName(pose), kAnimalSpriteSize,
        [look, pose] { return AnimalPainter::Paint(look, AnimalPainter::kDefaultSize, pose); });
}

engine::SpritePtr MakeChaserSprite(Pose pose) {
    return std::make_shared<const engine::Sprite>(std::string("chaser ") + PoseName(pose), kChaserSpriteSize, [pose] {
        return ChaserPainter::Paint(pose, Pixels(kChaserSpriteSize.x), Pixels(kChaserSpriteSize.y));
    });
}

std::vector<engine::SpritePtr> MakeHeartLossSprites() {
    std::vector<engine::SpritePtr> frames;
    for (int frame = 0; frame < HeartLossPainter::kFrames; ++frame)
        frames.push_back(std::make_shared<const engine::Sprite>("heart-loss", kHeartLossSpriteSize, [frame] {
            // Paint makes a square, so the width alone is enough: 0.16 gives 32 pixels a side.
            return HeartLossPainter::Paint(frame, Pixels(kHeartLossSpriteSize.x));
        }));
    return frames;
}

const std::vector<engine::SpritePtr>& BarkWaveSprites() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The pivot must match the point BarkWave measures its arcs from.
    static const std::vector<engine::SpritePtr> frames =
        EffectFrames("bark-wave", kBarkWaveSpriteSize, {0.0f, 0.5f}, AbilityEffectPainter::BarkWave);
    return frames;
}

const std::vector<engine::SpritePtr>& SmashStreakSprites() {
    static const std::vector<engine::SpritePtr> frames =
        EffectFrames("smash-streaks", kSmashStreakSpriteSize, {0.5f, 0.0f}, AbilityEffectPainter::SmashStreaks);
    return frames;
}

const std::vector<engine::SpritePtr>& SmashDustSprites() {
    static const std::vector<engine::SpritePtr> frames =
        EffectFrames("smash-dust", kSmashDustSpriteSize, {0.5f, 0.0f}, AbilityEffectPainter::SmashDust);
    return frames;
}

}  // namespace scene
