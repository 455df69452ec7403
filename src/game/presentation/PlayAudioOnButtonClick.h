#pragma once
// Gives a button a click sound: the scene builder adds it to every button of the interface.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class UIButton;
}  // namespace engine

namespace game {

/// Plays "Button Sound" whenever the button on its own object is clicked.
class PlayAudioOnButtonClick : public engine::Component {
public:
    /// The button on this object, found at set-up.
    engine::Ref<engine::UIButton> button;

    /// Finds the button on this object and adds PlaySound to its click listeners.
    void Awake() override;
    /// Plays the click sound as an effect (silent while sound is off).
    void PlaySound();
};

}  // namespace game
