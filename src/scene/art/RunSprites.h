#pragma once
// Sprites a run shows: a runner in each pose from its animal's look recipe, the chaser in each
// pose, and the heart-loss frames. Every sprite has its world size at once; pixels are painted only
// when a renderer first asks, so headless runs pay nothing for art.

#include <string>
#include <vector>

#include "platform/core/Sprite.h"
#include "scene/animals/AnimalLook.h"
#include "scene/art/Pose.h"

namespace scene {

/// World size of the chaser sprite.
inline constexpr engine::Vec2 kChaserSpriteSize{0.36f, 0.42f};
/// World size of a heart-loss frame.
inline constexpr engine::Vec2 kHeartLossSpriteSize{0.16f, 0.16f};
/// World sizes of the abilities' effect frames.
inline constexpr engine::Vec2 kBarkWaveSpriteSize{0.48f, 0.40f};
inline constexpr engine::Vec2 kSmashStreakSpriteSize{0.30f, 0.40f};
inline constexpr engine::Vec2 kSmashDustSpriteSize{0.80f, 0.30f};

/// The animal of a look in a pose, the same size and painter as its roster picture; named after the
/// animal and the pose.
engine::SpritePtr MakePoseSprite(const std::string& animal, const AnimalLook& look, Pose pose);
/// The chaser in a pose.
engine::SpritePtr MakeChaserSprite(Pose pose);
/// The heart-loss frames, in order.
std::vector<engine::SpritePtr> MakeHeartLossSprites();
/// The frames of the bark's wave, its pivot the runner's mouth (the middle of its left edge); one
/// set shared by every runner that barks.
const std::vector<engine::SpritePtr>& BarkWaveSprites();
/// The frames of the streaks over a smash coming down, their pivot the middle of their bottom edge.
const std::vector<engine::SpritePtr>& SmashStreakSprites();
/// The frames of the dust where a smash lands, their pivot the middle of their bottom edge.
const std::vector<engine::SpritePtr>& SmashDustSprites();

}  // namespace scene
