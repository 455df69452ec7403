/*
 * Keeps two separate records and writes one to the store only when a run raises it.
 */
#include "game/access/AssistedBests.h"

#include <algorithm>

#include "platform/prefs/PreferencesStore.h"

namespace game {

void AssistedBests::Load(const engine::PreferencesStore& prefs) {
    distance = std::max(0, prefs.GetInt(kDistanceKey, 0));
    seconds = std::max(0, prefs.GetInt(kTimeKey, 0));
}

bool AssistedBests::Offer(int runDistance, int runSeconds, engine::PreferencesStore* prefs) {
    bool beaten = false;
    // A tie does not count: with bests of 300 and 40, a run of 300 and 45 raises the time alone
    // and returns true.
    if (runDistance > distance) {
        distance = runDistance;
        if (prefs) prefs->SetInt(kDistanceKey, distance);
        beaten = true;
    }
    if (runSeconds > seconds) {
        seconds = runSeconds;
        if (prefs) prefs->SetInt(kTimeKey, seconds);
        beaten = true;
    }
    return beaten;
}

}  // namespace game
