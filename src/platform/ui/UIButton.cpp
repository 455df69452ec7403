#include "platform/ui/UIButton.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Panel.h"

namespace engine {

int UIButton::AddListener(std::function<void()> listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

bool UIButton::RemoveListener(int id) {
    return std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; }) > 0;
}

bool UIButton::Click() {
    if (!IsInteractable()) {
        // Only a press on a button that is there but greyed out is refused; a hidden one hears nothing.
        if (onRefused && gameObject().ActiveInHierarchy()) onRefused();
        return false;
    }
    // A listener may add or remove listeners, or destroy the button; run the ones present now.
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot)
        if (entry.second) entry.second();
    return true;
}

bool UIButton::IsInteractable() const {
    if (!enabled || !interactable) return false;
    for (const GameObject* o = &gameObject(); o; o = o->Parent())
        for (const Panel* panel : o->GetComponents<Panel>())
            if (panel->enabled && !panel->interactable) return false;
    return true;
}

Color UIButton::Tint(bool held) const {
    if (!IsInteractable()) return disabledTint;
    return held ? pressedTint : normalTint;
}

}  // namespace engine
