#pragma once
// A clickable element. The UI system clicks it on a press and release over it; the simulator
// presses it by name. Its image on the same object is tinted while held or disabled.

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace engine {

/// Runs its listeners when clicked.
class UIButton : public Component {
public:
    /// Whether the button clicks (Panels above it can also switch clicking off).
    bool interactable = true;
    /// Tint of the button's image at rest.
    Color normalTint{1.0f, 1.0f, 1.0f, 1.0f};
    /// Tint of the button's image while the pointer holds it.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    /// Tint of the button's image when it cannot be clicked.
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    /// Adds a listener; returns its id for RemoveListener.
    int AddListener(std::function<void()> listener);
    /// Removes one listener; false when the id is unknown.
    bool RemoveListener(int id);
    /// Runs instead of the listeners when a press finds the button not clickable, so the game can say
    /// why (a greyed-out continue explains that this run's continues are used up).
    std::function<void()> onRefused;

    /// Removes every listener.
    void RemoveAllListeners() { listeners_.clear(); }
    /// How many listeners are attached.
    size_t ListenerCount() const { return listeners_.size(); }
    /// Runs the listeners (in the order added) when the button can be clicked; returns whether it did.
    /// A button that cannot be clicked runs onRefused instead.
    bool Click();
    /// True when enabled, interactable and every Panel above allows interaction.
    bool IsInteractable() const;
    /// The tint for the image in the current state.
    Color Tint(bool held) const;

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
