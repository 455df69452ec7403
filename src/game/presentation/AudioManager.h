#pragma once
// The sound player: plays the named sound effects and the theme music. Callers look it up by type at
// each use. Effects obey the settings' sound switch, the theme their music switch.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/presentation/Sound.h"
#include "game/presentation/SoundId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class SoundSwitches;

/// Plays entries of the sound table by name, and keeps the theme going while music is on.
class AudioManager : public engine::Component {
public:
    /// The name of the table entry played as theme music.
    static constexpr const char* kThemeName = "Theme Sound";

    /// The sound table (scene content).
    std::vector<Sound> sounds;
    /// The table entry last started as theme music; empty until a theme starts.
    std::optional<Sound> currentTheme;

    /// Gives every table entry its own voice and resolves the sound ids.
    void Awake() override;
    /// Starts the theme when music is on.
    void Start() override;
    /// Keeps the theme going.
    void Update() override;

    /// Plays the entry name when soundFX is true and sound is switched on.
    void Play(const std::string& name, bool soundFX);
    /// Plays the entry name whatever the settings.
    void Play(const std::string& name);
    /// Plays the id's entry when soundFX is true and sound is switched on.
    void Play(SoundId id, bool soundFX);
    /// Stops the entry's voice.
    void Stop(const std::string& name);
    /// Plays the entry as theme music and notes that a theme is playing.
    void PlayTheme(const std::string& name);
    /// Stops the theme and, when music is on, starts it again from the beginning.
    void PlayNewTheme();
    /// Stops the theme and notes that none is playing.
    void StopThemes();
    /// Restarts a theme that ended (on the second silent frame) while music is on.
    void CheckIfThemePlaying();

    /// The scene's sound player (looked up by type) plays an effect; nothing without one.
    static void PlayEffect(engine::Scene& scene, const std::string& name);
    /// The scene's sound player plays an effect by id; nothing without one.
    static void PlayEffect(engine::Scene& scene, SoundId id);
    /// Registers the controls' forms: "AudioManager.Play" (the argument names the entry; plays whatever
    /// the settings), "AudioManager.PlayNewTheme" and "AudioManager.StopThemes".
    static void RegisterOperations(engine::Scene& scene);

private:
    /// Gives every entry that has none its own voice on this object.
    void GiveVoices();
    /// The first entry with exactly that name, or nullptr.
    Sound* Find(const std::string& name);
    /// The id's entry, resolved by name once (and again if the table has changed size), or nullptr.
    Sound* Entry(SoundId id);
    /// Finds every id's entry in the table.
    void ResolveIds();
    /// The settings' sound switches; nullptr in a scene without settings.
    SoundSwitches* Settings();
    /// True unless the settings have sound effects switched off.
    bool SoundOn();
    /// True when the settings have music switched on (false without settings).
    bool MusicOn();

    // Where each id's entry stands in the table (-1: missing), and the table size it was found in.
    std::array<int, kSoundIdCount> idIndex_{};
    size_t resolvedSize_ = 0;
};

}  // namespace game
