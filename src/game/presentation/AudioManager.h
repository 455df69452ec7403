#pragma once
// The sound player: plays the named sound effects and the theme music. Callers look it up by type at
// each use. Only what a run needs is declared so far.

#include <string>
#include <vector>

#include "game/presentation/Sound.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class GameManager;

/// Plays entries of the sound table by name.
class AudioManager : public engine::Component {
public:
    /// The sound table (scene content).
    std::vector<Sound> sounds;
    /// The hub; through it the settings' sound switch.
    engine::Ref<GameManager> gameManager;

    /// Finds the hub and gives every table entry its own voice.
    void Awake() override;
    /// Plays the entry name when soundFX is true and sound is switched on.
    void Play(const std::string& name, bool soundFX);
    /// Plays the entry name whatever the settings.
    void Play(const std::string& name);
    /// The scene's sound player (looked up by type) plays an effect; nothing without one.
    static void PlayEffect(engine::Scene& scene, const std::string& name);

private:
    /// Gives every entry that has none its own voice on this object.
    void GiveVoices();
    /// The first entry with exactly that name, or nullptr.
    Sound* Find(const std::string& name);
    /// True unless the settings have sound effects switched off.
    bool SoundOn();
};

}  // namespace game
