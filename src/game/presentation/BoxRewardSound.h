#pragma once
// The sounds of the box opening animations, called by their animation events at the key frames.

#include "platform/scene/Component.h"

namespace game {

/// Plays the box opening's landing, shaking and reward sounds as effects.
class BoxRewardSound : public engine::Component {
public:
    /// The box lands: "Land Sound".
    void _PlayLandingSound();
    /// The box shakes: "Shake Sound".
    void _PlayShakingSound();
    /// The first reward beat: "Reward 1 Sound".
    void _PlayReward1Sound();
    /// The second reward beat: "Reward 2 Sound".
    void _PlayReward2Sound();
};

}  // namespace game
