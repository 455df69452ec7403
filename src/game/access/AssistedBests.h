#pragma once
// The best distance and time of runs played with the assist speed on, kept apart from the game's
// own bests so a slowed run never raises those.

namespace engine {
class PreferencesStore;
}  // namespace engine

namespace game {

/// The bests of assisted runs.
class AssistedBests {
public:
    /// Stored key of the best assisted distance, in metres.
    static constexpr const char* kDistanceKey = "AssistedBlocksRanHighScore";
    /// Stored key of the best assisted time, in seconds.
    static constexpr const char* kTimeKey = "AssistedHighScore";

    /// Best assisted distance.
    int distance = 0;
    /// Best assisted time.
    int seconds = 0;

    /// Reads the stored bests (a negative one reads as 0).
    void Load(const engine::PreferencesStore& prefs);
    /// Raises the bests a run beat and stores them; whether it beat either.
    bool Offer(int runDistance, int runSeconds, engine::PreferencesStore* prefs);
    /// Back to no bests, as after erasing the save.
    void Reset() { *this = AssistedBests{}; }
};

}  // namespace game
