#pragma once
// The animation presets a layout element can carry, built on the engine's Animator with tween looks:
//
//   popup        an animated panel: "START" scales and fades it in, "END" fades it out
//                (states Hidden, Enter, Shown, Exit)
//   startPrompt  the start screen: shown at full opacity, "VANISH" blows it away and lets presses
//                through, "START" brings it back and takes presses again
//                (states PulseUp, PulseDown, Vanish, Hidden, Appear)
//   promptPulse  the "Tap to start" prompt on it, which pulses gently (states PulseUp, PulseDown)
//   silhouette   the darkening backdrop: "SHOW" fades it in, "FADE" fades it out
//                (states Hidden, Show, Shown, Fade)
//   heartBreak   a heart icon just lost: "BREAK" shows it, swelling, dropping and fading away
//                (states Hidden, Break)
//   shopBox      a shop box display: "OPENED" drops, shakes and bursts it onto its reward until
//                "CLOSE" (states Idle, Drop, Shake, Burst, Reward)
//   rewardBox    a reward box after an ad: "LAND" drops it in, "OPEN" shakes it open
//                (states Hidden, Land, BobUp, BobDown, Open, Opened)
//   rewardPrize  a reward box's prize: "APPEAR" pops it up (states Hidden, Appear, Shown)
//   statsPanel   the statistics panel: "OPEN" scales and fades it in, "CHANGED" bumps it, "CLOSE"
//                fades it out; it takes presses only while open (states Hidden, Open, Shown,
//                Changed, Close)
//
// Every preset consumes a trigger that arrives in a state where it means nothing (a "FADE" while
// already hidden), so a stale trigger never fires later by surprise.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
}  // namespace engine

namespace scene {

/// Fills animators with the interface's animation presets.
class UIAnimations {
public:
    /// The preset names a layout may use.
    static const std::vector<std::string>& Names();
    /// Adds a preset's states and transitions to an animator (on an object with its Panel already);
    /// false for an unknown name.
    static bool Apply(std::string_view preset, engine::Animator& animator);
};

}  // namespace scene
