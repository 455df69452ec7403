#pragma once
// Conversions between engine vectors and Box2D's (internal to the physics library).

#include <box2d/box2d.h>

#include "platform/core/Math.h"

namespace engine {

/// Degrees in one radian.
inline constexpr float kDegreesPerRadian = 57.29577951308232f;

/// An engine vector as a Box2D vector.
inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
/// A Box2D vector as an engine vector.
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace engine
