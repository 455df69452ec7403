#pragma once
// The switches the sound player obeys: sound effects on, music on, and whether a theme is playing.
// The settings own and store them; the sound player depends on this, not on the settings.

namespace game {

/// The sound switches; SettingsManager implements them, reached by Scene::Single<SoundSwitches>().
class SoundSwitches {
public:
    virtual ~SoundSwitches() = default;

    /// Music on.
    bool music = true;
    /// A music theme is playing (shared with the sound player).
    bool themePlaying = true;
    /// Sound effects on.
    bool sound = true;
};

}  // namespace game
