/*
 * Goes through the table of interface fields and gives each single-element field of a set target
 * an object to hold. The scene's objects are indexed by name first; a name not found there gets a
 * new element, which joins the index so that later fields of the same name share it. Each field's
 * own wire function makes the assignment, and its result decides whether the field is listed as
 * unfilled.
 */
#include "scene/ui/BareInterface.h"

#include "platform/animation/Animator.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scene/ui/UIElementIndex.h"
#include "scene/ui/UIFieldBinder.h"

namespace scene {

namespace {

// Tells whether the target for an owner's name was given. An unknown name counts as not set, so
// its fields are skipped without a report; a new owner in the field table needs a line here.
bool OwnerSet(const UIFieldTargets& t, const std::string& owner) {
    if (owner == "UIManager") return t.ui;
    if (owner == "GameManager") return t.hub.runState;
    if (owner == "EndManager") return t.end;
    if (owner == "AdManager") return t.ads;
    if (owner == "SettingsManager") return t.settings;
    if (owner == "LevelManager") return t.levels;
    if (owner == "SaveManager") return t.save;
    if (owner == "PauseMenu") return t.pause;
    if (owner == "AnimalManager") return t.animals;
    if (owner == "AbilityControl") return t.abilities;
    return false;
}

engine::GameObject& BareElement(engine::Scene& scene, const scene::UIField& field, engine::GameObject& root) {
    engine::GameObject& element = scene.CreateObject(field.element, &root);
    switch (field.kind) {
        case scene::UIFieldKind::Panel: {
            // Hidden and letting presses through, as a screen is until the game shows it.
            auto& panel = element.AddComponent<engine::Panel>();
            panel.opacity = 0.0f;
            panel.blocksInput = false;
            break;
        }
        case scene::UIFieldKind::Text:
            element.AddComponent<engine::UIText>();
            break;
        case scene::UIFieldKind::Image:
            element.AddComponent<engine::UIImage>();
            break;
        case scene::UIFieldKind::Button:
            element.AddComponent<engine::UIButton>();
            break;
        case scene::UIFieldKind::Animator:
            element.AddComponent<engine::Animator>();
            break;
        // Other kinds stay plain objects here; WireBareInterface may still add components when the
        // field refuses the plain one.
        default:
            break;
    }
    return element;
}

}  // namespace

std::vector<std::string> WireBareInterface(engine::Scene& scene, const UIFieldTargets& targets,
                                           engine::GameObject& root) {
    std::vector<std::string> unfilled;
    scene::UIElementIndex existing;
    for (engine::GameObject* object : scene.Objects()) existing.Add(object->name, *object);
    for (const scene::UIField& field : scene::UIFieldBinder::Fields()) {
        const bool list = field.kind == scene::UIFieldKind::PanelList || field.kind == scene::UIFieldKind::ObjectList;
        // Skipping comes before the lookup, so no element is created for a list or for a target
        // that is not set.
        if (list || !OwnerSet(targets, field.owner)) continue;
        engine::GameObject* element = existing.Find(field.element);
        if (!element) {
            element = &BareElement(scene, field, root);
            existing.Add(field.element, *element);
            // The one kind of component an object field holds besides the object: a text's entry.
            if (!field.wire(targets, *element)) {
                element->AddComponent<engine::UIText>();
                element->AddComponent<engine::LocalizeStringEvent>();
            }
        }
        // Also runs for a new element whose trial call above succeeded, so wire must bear being
        // called twice. An element found in the index gets no added components: if it does not
        // fit, it is listed and the loop goes on.
        if (!field.wire(targets, *element))
            unfilled.push_back(field.Label() + ": '" + field.element + "' cannot fill it");
    }
    return unfilled;
}

}  // namespace scene
