#pragma once
// Builds UI elements in one call each, for code and for the scene builder that lays screens out
// from content files.

#include <functional>
#include <optional>
#include <string>

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/ui/UILayout.h"

namespace engine {

class GameObject;
class Scene;

/// Shortcuts that create UI objects with their components.
class UIFactory {
public:
    /// Font size of button labels.
    static constexpr float kButtonFontSize = 28.0f;
    /// Colour of buttons made without one.
    static constexpr Color kButtonColor{0.2f, 0.45f, 0.85f, 1.0f};
    /// Colour of button labels.
    static constexpr Color kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};

    /// A root canvas filling the frame (and makes sure the scene has its UISystem).
    static GameObject& MakeCanvas(Scene& scene, std::string name, int sortingOrder = 0);
    /// A panel (opacity and input group), with a background box when a colour is given.
    static GameObject& MakePanel(GameObject& parent, std::string name, const UILayout& layout,
                                 std::optional<Color> background = std::nullopt);
    /// An image of a sprite (null = plain box) in a colour.
    static GameObject& MakeImage(GameObject& parent, std::string name, const UILayout& layout, SpritePtr sprite,
                                 Color color = {});
    /// A line of text.
    static GameObject& MakeText(GameObject& parent, std::string name, const UILayout& layout, std::string text,
                                float fontSize = 24.0f, Color color = {}, TextAlign align = TextAlign::Center);
    /// A button with a background and a child "Label" text; onClick (if any) becomes its first listener.
    static GameObject& MakeButton(GameObject& parent, std::string name, const UILayout& layout, std::string label,
                                  std::function<void()> onClick = {}, Color color = kButtonColor,
                                  SpritePtr sprite = nullptr);
};

}  // namespace engine
