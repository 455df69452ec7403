#pragma once
// The generated art of the interface: icons (coin, diamond, hearts, clock, flag, goods, speech
// bubble) and rounded boxes for buttons and panels. Sprites are painted only when a renderer asks,
// so headless runs pay nothing; each is made once and shared.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace scene {

/// Makes and caches the interface sprites.
class UIArt {
public:
    /// Pixels painted per reference pixel, so boxes stay crisp in windows larger than 1280 x 720.
    static constexpr float kSharpness = 2.0f;

    /// The names an element's style may give as "art".
    static const std::vector<std::string>& IconNames();
    /// True for a name of IconNames.
    static bool IsIcon(std::string_view name);

    /// The icon of that name, or null for an unknown name.
    engine::SpritePtr Icon(const std::string& name);
    /// A box of a size (reference pixels) with rounded corners, an optional outline and, when raised,
    /// a light top, a darker bottom and a lip like a pressable button.
    engine::SpritePtr RoundedBox(engine::Vec2 size, float radius, engine::Color fill,
                                 std::optional<engine::Color> border, float borderWidth, bool raised);

private:
    std::map<std::string, engine::SpritePtr> cache_;
};

}  // namespace scene
