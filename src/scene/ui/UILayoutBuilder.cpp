/*
 * Turns layout definitions into canvases and nested scene objects, and returns an index that finds
 * them by name or alias. `Build` makes two passes: the first creates the objects parent before
 * child, the second links panels to their back buttons, which needs the finished index. Style is
 * applied while an object is made, with animator, grid, children and initial visibility following
 * in that order.
 */
#include "scene/ui/UILayoutBuilder.h"

#include "game/presentation/PlayAudioOnButtonClick.h"
#include "platform/animation/Animator.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIGridLayout.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIText.h"
#include "scene/ui/ButtonLabel.h"
#include "scene/ui/LocalisedText.h"
#include "scene/ui/UIAnimations.h"

namespace scene {

namespace {

// The tint for painted boxes, and the fallback where a style names no colour.
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

UIElementIndex UILayoutBuilder::Build(const std::vector<UILayoutDef>& layouts) {
    UIElementIndex index;
    for (const UILayoutDef& layout : layouts) {
        engine::GameObject& canvas = engine::UIFactory::MakeCanvas(scene_, layout.canvas, layout.sortingOrder);
        // Canvases share the index with elements, so a canvas can be found by name too.
        index.Add(layout.canvas, canvas);
        for (const UIElementDef& def : layout.elements) BuildElement(def, canvas, index);
    }
    // A way back may sit in another panel or file (a book page's is in the book's top bar).
    for (const UILayoutDef& layout : layouts)
        for (const UIElementDef& def : layout.elements) LinkBack(def, index);
    return index;
}

// Resolves the back names of a definition and its children. An element without a `Panel` is passed
// over, and a name the index does not know is dropped without an error.
void UILayoutBuilder::LinkBack(const UIElementDef& def, const UIElementIndex& index) {
    for (const UIElementDef& child : def.children) LinkBack(child, index);
    if (def.back.empty()) return;
    engine::GameObject* object = index.Find(def.name);
    auto* panel = object ? object->GetComponent<engine::Panel>() : nullptr;
    if (!panel) return;
    for (const std::string& name : def.back)
        if (engine::GameObject* button = index.Find(name)) panel->backButtons.emplace_back(*button);
    // Registered after the buttons are filled in, and only if at least one name was found.
    if (!panel->backButtons.empty()) scene_.System<engine::UISystem>().WatchScreen(*panel);
}

void UILayoutBuilder::BuildElement(const UIElementDef& def, engine::GameObject& parent, UIElementIndex& index) {
    engine::GameObject& object = MakeObject(def, parent);
    index.Add(def.name, object);
    for (const std::string& alias : def.bind) index.Add(alias, object);
    AddAnimator(def, object);
    if (def.grid) {
        auto& grid = object.AddComponent<engine::UIGridLayout>();
        grid.cellSize = def.grid->cell;
        grid.spacing = def.grid->spacing;
        grid.columns = def.grid->columns;
    }
    for (const UIElementDef& child : def.children) BuildElement(child, object, index);
    // Comes after `AddAnimator`, which may have added the `Panel`: a hidden text with an animator
    // therefore starts transparent as well. A hidden panel stays active, unlike an element with
    // `active` off.
    if (auto* panel = object.GetComponent<engine::Panel>(); panel && def.hidden) {
        panel->opacity = 0.0f;
        panel->blocksInput = false;
    }
    // Deactivated last, so the element's children are built under it first.
    if (!def.active) object.SetActive(false);
}

engine::GameObject& UILayoutBuilder::MakeObject(const UIElementDef& def, engine::GameObject& parent) {
    using engine::UIFactory;
    const UIStyle& style = def.style;
    switch (def.kind) {
        case UIElementKind::Panel: {
            engine::GameObject& panel = UIFactory::MakePanel(parent, def.name, def.layout);
            AddBackground(def, panel);
            return panel;
        }
        case UIElementKind::Image: {
            engine::GameObject& image = UIFactory::MakeImage(parent, def.name, def.layout, nullptr);
            AddBackground(def, image);
            return image;
        }
        case UIElementKind::Text: {
            // Text colour falls back from `textColor` to `color` to white. On a button `color`
            // paints the box instead, so its label follows `textColor` alone.
            engine::GameObject& text =
                UIFactory::MakeText(parent, def.name, def.layout, def.text, style.fontSize.value_or(kTextSize),
                                    style.textColor.value_or(style.color.value_or(kWhite)),
                                    style.align.value_or(engine::TextAlign::Center));
            AddLocalisedText(def, text);
            return text;
        }
        case UIElementKind::Button:
            return MakeButton(def, parent);
    }
    return UIFactory::MakePanel(parent, def.name, def.layout);
}

engine::GameObject& UILayoutBuilder::MakeButton(const UIElementDef& def, engine::GameObject& parent) {
    // The closure holds the scene pointer and its own copy of the calls, so it needs neither the
    // builder nor the definition later, but the scene must outlive the button.
    engine::Scene* scene = &scene_;
    std::vector<UICall> calls = def.onClick;
    // The button reaches the game only through the registry, so a control is an edit of content.
    auto onClick = [scene, calls] {
        for (const UICall& call : calls) scene->operations().Call(call.operation, call.argument);
    };
    engine::GameObject& button =
        engine::UIFactory::MakeButton(parent, def.name, def.layout, def.text, onClick, kWhite, nullptr);
    // Every control of the game clicks audibly (while sound is on).
    button.AddComponent<game::PlayAudioOnButtonClick>();
    AddBackground(def, button);
    if (engine::GameObject* label = button.FindChild("Label")) {
        label->GetComponent<engine::UIRect>()->SetLayout(ButtonLabelLayout(def));
        auto* text = label->GetComponent<engine::UIText>();
        // Unset style values leave what the factory gave the label.
        if (def.style.fontSize) text->fontSize = *def.style.fontSize;
        if (def.style.textColor) text->color = *def.style.textColor;
        if (def.style.align) text->align = *def.style.align;
        AddLocalisedText(def, *label);
    }
    return button;
}

// Art wins over a painted box. With no radius and no border the result is null, which leaves a
// plain box in the tint colour; a radius of 8 gets a painted one.
engine::SpritePtr UILayoutBuilder::SpriteFor(const UIElementDef& def, bool raised) {
    const UIStyle& style = def.style;
    if (style.art) return art_.Icon(*style.art);
    if (style.radius <= 0.0f && !style.border) return nullptr;
    // Stretched elements have no size of their own; the frame's size is a fair guess for the art.
    const engine::Vec2 size = def.layout.stretch ? engine::Vec2{1280.0f, 720.0f} : def.layout.size;
    return art_.RoundedBox(size, style.radius, style.color.value_or(kWhite), style.border, style.borderWidth, raised);
}

void UILayoutBuilder::AddBackground(const UIElementDef& def, engine::GameObject& object) {
    const UIStyle& style = def.style;
    const bool button = def.kind == UIElementKind::Button;
    auto* image = object.GetComponent<engine::UIImage>();
    // A panel with no colour, art or radius gets no image, so it stays a mere group.
    if (!image && !style.color && !style.art && style.radius <= 0.0f) return;
    if (!image) image = &object.AddComponent<engine::UIImage>();
    image->sprite = SpriteFor(def, button);
    // The colour already went into `RoundedBox`, so it must not be applied again as tint.
    const bool painted = image->sprite && !style.art;
    // A painted box carries its own colours; icons and plain boxes take the style colour as tint.
    image->color = painted ? kWhite : style.color.value_or(button ? engine::UIFactory::kButtonColor : kWhite);
    // An image with art keeps its proportions even when the style does not ask; a button's icon
    // does so only on request.
    image->preserveAspect = style.preserveAspect || (style.art.has_value() && def.kind == UIElementKind::Image);
    // Buttons catch the pointer by default and other backgrounds do not; `raycast` in the
    // definition overrides either.
    image->raycastTarget = def.raycast.value_or(button);
}

// Without an entry the literal text stays. The object passed must carry a `UIText`, as it is used
// unchecked.
void UILayoutBuilder::AddLocalisedText(const UIElementDef& def, engine::GameObject& textObject) {
    if (!def.textEntry) return;
    ShowEntryIn(*textObject.GetComponent<engine::UIText>(), *def.textEntry);
}

void UILayoutBuilder::AddAnimator(const UIElementDef& def, engine::GameObject& object) {
    if (def.animator.empty()) return;
    // Looks fade through a Panel on the animated object; a text or image gets one for that.
    if (!object.GetComponent<engine::Panel>()) object.AddComponent<engine::Panel>();
    // `UIFieldBinder` relies on this: a set animator name means the built object has an
    // `Animator`.
    UIAnimations::Apply(def.animator, object.AddComponent<engine::Animator>());
}

}  // namespace scene
