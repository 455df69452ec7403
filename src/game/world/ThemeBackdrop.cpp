/*
 * Cross-fades the backdrop when the theme under the camera changes. One countdown, fadeLeft_,
 * drives it all: Update restarts it and runs it down, and Opacity derives the layers' alpha from
 * it. The art is swapped at the middle, where the layers are transparent.
 */
#include "game/world/ThemeBackdrop.h"

#include <algorithm>

#include "game/world/CourseThemes.h"
#include "game/world/LevelManager.h"
#include "platform/scene/Scene.h"

namespace game {

void ThemeBackdrop::Update() {
    const ThemeTall under = CourseThemeAt(*levels, cam->Position().x);
    if (under != shown) {
        // A change in the middle of a fade goes on from the opacity the layers have now.
        fadeLeft_ = kFadeSeconds + Opacity() * kFadeSeconds;
        swapped_ = false;
        shown = under;
    }
    if (fadeLeft_ <= 0.0f) return;
    fadeLeft_ = std::max(0.0f, fadeLeft_ - scene().time().DeltaTime());
    // A long frame may jump past the middle, even to 0; testing with <= and swapped_ still swaps
    // the art exactly once per fade.
    if (!swapped_ && fadeLeft_ <= kFadeSeconds) {
        ShowArt(shown);
        swapped_ = true;
    }
    SetOpacity(Opacity());
}

// Measures the clock's distance from the middle: 0.5 left gives 1, 0.25 gives 0, 0.1 gives 0.6. A
// theme change at 0.1 restarts the clock at 0.25 + 0.6 * 0.25 = 0.4, which is 0.6 again.
float ThemeBackdrop::Opacity() const {
    if (fadeLeft_ <= 0.0f) return 1.0f;
    return std::clamp(std::abs(fadeLeft_ - kFadeSeconds) / kFadeSeconds, 0.0f, 1.0f);
}

void ThemeBackdrop::ShowArt(ThemeTall theme) {
    const auto index = static_cast<size_t>(theme);
    if (index >= looks.size()) return;
    for (size_t depth = 0; depth < depths.size() && depth < looks[index].size(); ++depth)
        for (const engine::Ref<engine::SpriteRenderer>& renderer : depths[depth])
            if (renderer) renderer->sprite = looks[index][depth];
}

void ThemeBackdrop::SetOpacity(float opacity) {
    for (const auto& depth : depths)
        for (const engine::Ref<engine::SpriteRenderer>& renderer : depth)
            if (renderer) renderer->color.a = opacity;
}

}  // namespace game
