#pragma once
// The reward box cloned three times after an interstitial ad (or a box ad): a pressable crate that
// lands ("LAND"), opens when pressed ("OPEN") and reveals its prize ("APPEAR"), with the box sounds
// on the key frames.

#include "platform/scene/Template.h"

namespace scene {

class UIArt;

/// Makes the reward box template; the art must outlive every clone.
engine::Template MakeRewardBoxTemplate(UIArt& art);

}  // namespace scene
