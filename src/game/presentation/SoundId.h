#pragma once
// The sounds the game's code plays, by id. Each id stands for one entry of the sound table under its
// exact name ("Coin Sound"); the sound player resolves the ids once, and the scene builder reports
// every id the table lacks as a content error, so a misspelt name stops the game at start instead
// of playing nothing.

#include <vector>

#include "game/presentation/Sound.h"

namespace game {

/// A sound the code plays; the table name of each is SoundName(id).
enum class SoundId : int {
    Button,
    Coin,
    Countdown,
    Death,
    GameOver,
    Jump,
    Plop,
    Shout,
    Land,
    Shake,
    Reward1,
    Reward2,
    Theme,
    Fall,
    Touchdown,
    Bark,
    Smash,
    Slam,
    MissionComplete,
    Faster,
};

/// How many ids there are.
inline constexpr int kSoundIdCount = static_cast<int>(SoundId::Faster) + 1;

/// The exact table name the id stands for ("Coin Sound" for SoundId::Coin).
const char* SoundName(SoundId id);

/// Every id whose name no entry of the table carries, in id order.
std::vector<SoundId> MissingSounds(const std::vector<Sound>& table);

}  // namespace game
