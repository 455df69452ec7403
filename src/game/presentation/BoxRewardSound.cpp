// The box opening's sounds; each goes through the scene's sound player, so the sound switch holds.

#include "game/presentation/BoxRewardSound.h"

#include "game/presentation/AudioManager.h"

namespace game {

void BoxRewardSound::_PlayLandingSound() { AudioManager::PlayEffect(scene(), "Land Sound"); }

void BoxRewardSound::_PlayShakingSound() { AudioManager::PlayEffect(scene(), "Shake Sound"); }

void BoxRewardSound::_PlayReward1Sound() { AudioManager::PlayEffect(scene(), "Reward 1 Sound"); }

void BoxRewardSound::_PlayReward2Sound() { AudioManager::PlayEffect(scene(), "Reward 2 Sound"); }

}  // namespace game
