// The box opening's sounds; each goes through the scene's sound player, so the sound switch holds.

#include "game/presentation/BoxRewardSound.h"

#include "game/presentation/AudioManager.h"

namespace game {

void BoxRewardSound::_PlayLandingSound() { AudioManager::PlayEffect(scene(), SoundId::Land); }

void BoxRewardSound::_PlayShakingSound() { AudioManager::PlayEffect(scene(), SoundId::Shake); }

void BoxRewardSound::_PlayReward1Sound() { AudioManager::PlayEffect(scene(), SoundId::Reward1); }

void BoxRewardSound::_PlayReward2Sound() { AudioManager::PlayEffect(scene(), SoundId::Reward2); }

}  // namespace game
