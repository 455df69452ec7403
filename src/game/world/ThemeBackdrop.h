#pragma once
// The backdrop follows the theme of the chunk the camera looks at: when the course's theme under
// the camera changes, its layers fade out, take the new theme's art and fade back in. Nothing is
// added: each depth keeps its renderers and swaps the sprite they show.

#include <vector>

#include "game/world/ThemeTall.h"
#include "platform/core/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

class LevelManager;

/// Shows the art of the theme under the camera on the backdrop's layers.
class ThemeBackdrop : public engine::Component {
public:
    /// Seconds the layers take to fade out, and again to fade in with the new art.
    static constexpr float kFadeSeconds = 0.25f;

    /// The streamer whose chunks carry the themes.
    engine::Ref<LevelManager> levels;
    /// The camera; the theme at its centre is shown.
    engine::Ref<engine::GameObject> cam;
    /// The renderers of each depth (a layer and its copies), far first.
    std::vector<std::vector<engine::Ref<engine::SpriteRenderer>>> depths;
    /// Each theme's sprite for each depth, indexed by ThemeTall value, then by depth.
    std::vector<std::vector<engine::SpritePtr>> looks;
    /// The theme the layers show, or are fading towards.
    ThemeTall shown = ThemeTall::Farmer;

    /// Follows the theme under the camera and runs the fade.
    void Update() override;

private:
    /// Every renderer of the layers takes its depth's sprite of the theme.
    void ShowArt(ThemeTall theme);
    /// Every renderer of the layers at this opacity.
    void SetOpacity(float opacity);
    /// The layers' opacity now, from the fade's clock.
    float Opacity() const;

    /// Seconds left of the fade out and in; 0 when none runs.
    float fadeLeft_ = 0.0f;
    /// The new art is on the layers (the fade is past its middle).
    bool swapped_ = true;
};

}  // namespace game
