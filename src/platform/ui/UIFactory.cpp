/*
 * Assembles UI elements as scene objects. A shared helper creates a child with a UIRect in its
 * parent's scene, and each builder then adds the components that make it a panel, image, text or
 * button; a canvas is created directly, without a parent. The returned reference lets callers nest
 * further elements under the new object.
 */
#include "platform/ui/UIFactory.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIText.h"

namespace engine {

namespace {

GameObject& MakeElement(GameObject& parent, std::string name, const UILayout& layout) {
    GameObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
    object.AddComponent<UIRect>(layout);
    return object;
}

}  // namespace

GameObject& UIFactory::MakeCanvas(Scene& scene, std::string name, int sortingOrder) {
    // The result is not used: the call is there so that the scene has a UISystem before its canvas
    // exists.
    scene.System<UISystem>();
    GameObject& canvas = scene.CreateObject(std::move(name));
    canvas.AddComponent<UIRect>(UILayout::Fill());
    canvas.AddComponent<Canvas>(sortingOrder);
    return canvas;
}

GameObject& UIFactory::MakePanel(GameObject& parent, std::string name, const UILayout& layout,
                                 std::optional<Color> background) {
    GameObject& panel = MakeElement(parent, std::move(name), layout);
    panel.AddComponent<Panel>();
    // Without a colour no UIImage is added, so the panel only groups its children; the null sprite
    // gives a plain box.
    if (background) panel.AddComponent<UIImage>(nullptr, *background);
    return panel;
}

GameObject& UIFactory::MakeImage(GameObject& parent, std::string name, const UILayout& layout, SpritePtr sprite,
                                 Color color) {
    GameObject& image = MakeElement(parent, std::move(name), layout);
    image.AddComponent<UIImage>(std::move(sprite), color);
    return image;
}

GameObject& UIFactory::MakeText(GameObject& parent, std::string name, const UILayout& layout, std::string text,
                                float fontSize, Color color, TextAlign align) {
    GameObject& label = MakeElement(parent, std::move(name), layout);
    label.AddComponent<UIText>(std::move(text), fontSize, color, align);
    return label;
}

GameObject& UIFactory::MakeButton(GameObject& parent, std::string name, const UILayout& layout, std::string label,
                                  std::function<void()> onClick, Color color, SpritePtr sprite) {
    GameObject& button = MakeElement(parent, std::move(name), layout);
    button.AddComponent<UIImage>(std::move(sprite), color);
    UIButton& clicks = button.AddComponent<UIButton>();
    // An empty function is not added, so a button made without an action starts with no listeners.
    if (onClick) clicks.AddListener(std::move(onClick));
    // The label is a child stretched over the button's box, so it follows the button's size and
    // any scale or offset a tween gives it.
    MakeText(button, "Label", UILayout::Fill(), std::move(label), kButtonFontSize, kLabelColor);
    return button;
}

}  // namespace engine
