/*
 * Walks from an object up through its parents, so a panel's opacity and input gate reach
 * everything below it without being stored there.
 */
#include "platform/ui/Panel.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace engine {

float Panel::EffectiveOpacity(const GameObject& object) {
    float opacity = 1.0f;
    // Each factor is clamped before multiplying: 1.5 above 0.5 gives 0.5, not 0.75.
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const Panel* panel : o->GetComponents<Panel>())
            if (panel->enabled) opacity *= std::clamp(panel->opacity, 0.0f, 1.0f);
    return opacity;
}

bool Panel::ShownAndTakingInput(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    // Runs for every watched screen each frame: the components are looked at in place, not listed.
    for (const GameObject* o = &object; o; o = o->Parent())
        for (const auto& component : o->Components())
            if (const auto* panel = dynamic_cast<const Panel*>(component.get()))
                if (panel->enabled && (panel->opacity <= 0.0f || !panel->blocksInput)) return false;
    // Also reached when no panel sits on the way up.
    return true;
}

void Panel::ShowLook(const TweenLook& look, float t) {
    // A look without an opacity span leaves the current value alone.
    if (look.opacity) opacity = TweenLook::At(*look.opacity, t);
}

}  // namespace engine
