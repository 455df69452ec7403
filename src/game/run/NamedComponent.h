#pragma once
// The component a named operation acts on, named by its object (a panel to show, a text to change).

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

/// A component of type T on the active object of that name, or nullptr (with a log line).
template <class T>
T* NamedComponent(engine::Scene& scene, const std::string& operation, const std::string& objectName) {
    engine::GameObject* object = scene.Find(objectName);
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (!found) scene.log().Write("UI: " + operation + " found nothing named '" + objectName + "'");
    return found;
}

}  // namespace game
