#pragma once
// Easing curves for tweens: they bend linear progress 0..1 into the shape of a motion.

namespace engine {

/// The shape of a tween's progress.
enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

/// Maps linear progress t (clamped to 0..1) through the curve.
float Ease(Easing easing, float t);

}  // namespace engine
