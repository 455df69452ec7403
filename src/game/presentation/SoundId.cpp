/*
 * Ties each sound id to its table name by position alone, so a new id needs its name at the same
 * place in the list; a shorter list still compiles and leaves null pointers at its end.
 */
#include "game/presentation/SoundId.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// In the order of SoundId.
constexpr std::array<const char*, kSoundIdCount> kNames = {
    "Button Sound",   "Coin Sound",     "Countdown Sound", "Death Sound", "Game Over Sound",
    "Jump Sound",     "Plop Sound",     "Shout Sound",     "Land Sound",  "Shake Sound",
    "Reward 1 Sound", "Reward 2 Sound", "Theme Sound",     "Fall Sound",  "Touchdown Sound",
    "Bark Sound",     "Smash Sound",    "Slam Sound",     "Mission Complete Sound",
    "Faster Sound",
};

}  // namespace

// The id is an unchecked index, so it must be a declared one; the returned literal lives as long
// as the program.
const char* SoundName(SoundId id) { return kNames[static_cast<size_t>(id)]; }

std::vector<SoundId> MissingSounds(const std::vector<Sound>& table) {
    std::vector<SoundId> missing;
    for (int i = 0; i < kSoundIdCount; ++i) {
        const auto id = static_cast<SoundId>(i);
        // Only the name counts: an entry without a clip still passes, and duplicates do no harm.
        const bool found =
            std::any_of(table.begin(), table.end(), [id](const Sound& entry) { return entry.name == SoundName(id); });
        if (!found) missing.push_back(id);
    }
    return missing;
}

}  // namespace game
