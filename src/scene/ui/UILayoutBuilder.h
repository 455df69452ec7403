#pragma once
// Turns checked layouts into the scene's interface: one canvas per layout, then every element with
// the engine's UI builder, its style, generated art, animation preset, localised text and button
// calls through the named-operation registry, and the click sound every button carries.

#include <vector>

#include "scene/ui/UIArt.h"
#include "scene/ui/UIElementIndex.h"
#include "scene/ui/UILayoutDef.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

/// Builds interface elements from layout definitions.
class UILayoutBuilder {
public:
    /// Default font size of texts, in reference pixels.
    static constexpr float kTextSize = 30.0f;

    /// Builds into a scene with shared art; both must outlive the builder.
    UILayoutBuilder(engine::Scene& scene, UIArt& art) : scene_(scene), art_(art) {}

    /// Builds every layout; returns the elements by name and bound name.
    UIElementIndex Build(const std::vector<UILayoutDef>& layouts);

private:
    void BuildElement(const UIElementDef& def, engine::GameObject& parent, UIElementIndex& index);
    /// Gives each panel with a way back its buttons and has the UI watch it as a screen on top.
    void LinkBack(const UIElementDef& def, const UIElementIndex& index);
    engine::GameObject& MakeObject(const UIElementDef& def, engine::GameObject& parent);
    engine::GameObject& MakeButton(const UIElementDef& def, engine::GameObject& parent);
    void AddBackground(const UIElementDef& def, engine::GameObject& object);
    void AddLocalisedText(const UIElementDef& def, engine::GameObject& textObject);
    void AddAnimator(const UIElementDef& def, engine::GameObject& object);
    engine::SpritePtr SpriteFor(const UIElementDef& def, bool raised);

    engine::Scene& scene_;
    UIArt& art_;
};

}  // namespace scene
