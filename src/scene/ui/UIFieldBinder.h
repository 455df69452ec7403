#pragma once
// The interface fields of the game's components and how each is wired from a layout element of the
// same name: a panel field takes the element's Panel, a text field its UIText, an animator field its
// Animator, an object field the element itself, a list field the element's children. The same table
// checks content (every field has an element of a fitting kind) and wires the built scene.

#include <functional>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "scene/ui/UIElementIndex.h"
#include "scene/ui/UIFieldTargets.h"
#include "scene/ui/UILayoutDef.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace scene {

/// What a field holds, and so which elements can fill it.
enum class UIFieldKind { Panel, Text, Image, Button, Animator, Object, PanelList, ObjectList };

/// One interface field of a game component.
struct UIField {
    /// The component's class ("UIManager").
    std::string owner;
    /// The field as written in the class ("canvasStart", "DEVELOPER.adsText").
    std::string member;
    /// The element name that fills it.
    std::string element;
    /// What the field holds.
    UIFieldKind kind = UIFieldKind::Object;
    /// Stores the element in the field; false when the element lacks what the field needs.
    std::function<bool(const UIFieldTargets&, engine::GameObject&)> wire;
    /// The field holds an element's part (false when its owner is not among the targets).
    std::function<bool(const UIFieldTargets&)> filled;

    /// "Owner.member", as errors name it.
    std::string Label() const { return owner + "." + member; }
};

/// The field table, the content check and the wiring.
class UIFieldBinder {
public:
    /// Every interface field wired from layouts, owner by owner in declaration order.
    static const std::vector<UIField>& Fields();
    /// How a kind reads in errors ("a panel", "an element with an animator").
    static const char* KindName(UIFieldKind kind);
    /// Reports each field with no element of its name, or one of a kind that cannot fill it; `where`
    /// names the layout folder for fields no file mentions.
    static void Check(const std::vector<UILayoutDef>& layouts, const std::string& where,
                      std::vector<engine::ContentError>& errors);
    /// Wires every field of the targets from the built elements; reports the ones it cannot fill.
    static void Wire(const UIElementIndex& elements, const UIFieldTargets& targets, const std::string& where,
                     std::vector<engine::ContentError>& errors);
};

}  // namespace scene
