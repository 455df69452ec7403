#pragma once
// The display switch of the settings screen: fullscreen or a window. It is stored at once under its
// own key, asked of the device when the game starts, and follows the window when a key (F11,
// Alt+Enter) switches it, so the switch always shows the mode the game is in.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// Fullscreen or a window, as the player chose it.
class DisplaySettings : public engine::Component {
public:
    /// Stored key of the fullscreen switch (1 = fullscreen, default 0).
    static constexpr const char* kFullscreenKey = "Fullscreen";

    /// The game fills the screen.
    bool fullscreen = false;
    /// The on look of the fullscreen switch.
    engine::Ref<engine::GameObject> fullscreenGO;
    /// The off look of the fullscreen switch.
    engine::Ref<engine::GameObject> fullscreenGO2;

    /// Registers "DisplaySettings.ToggleFullscreen".
    static void RegisterOperations(engine::Scene& scene);

    /// Reads the stored mode (on only for exactly 1).
    void Awake() override;
    /// Shows the switch and asks the device for a stored fullscreen.
    void Start() override;
    /// Takes over a mode the window changed to by itself.
    void Update() override;

    /// Flips the switch, asks the device for the new mode and stores it at once.
    void ToggleFullscreen();

private:
    /// Shows the mode on the switch and stores it.
    void Adopt(bool on);
};

}  // namespace game
