#include "platform/ui/UIParts.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGridLayout.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace engine {

const UIParts& UIPartsCache::Of(const Scene& scene, const GameObject& object) {
    // Objects live and die with their components, so a new set of components is also the only way
    // an address can come back as another object.
    if (foundAt_ != scene.ComponentSetRevision()) {
        parts_.clear();
        foundAt_ = scene.ComponentSetRevision();
    }
    auto found = parts_.find(&object);
    if (found == parts_.end()) found = parts_.emplace(&object, Find(object)).first;
    return found->second;
}

UIParts UIPartsCache::Find(const GameObject& object) {
    UIParts parts;
    parts.canvas = object.GetComponent<Canvas>() != nullptr;
    parts.rect = object.GetComponent<UIRect>();
    parts.grid = object.GetComponent<UIGridLayout>();
    parts.panels = object.GetComponents<Panel>();
    parts.buttons = object.GetComponents<UIButton>();
    for (const UIImage* image : object.GetComponents<UIImage>()) parts.images.push_back(image);
    for (const UIText* text : object.GetComponents<UIText>()) parts.texts.push_back(text);
    return parts;
}

}  // namespace engine
