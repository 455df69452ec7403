// The click sound of a button.

#include "game/presentation/PlayAudioOnButtonClick.h"

#include "game/presentation/AudioManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIButton.h"

namespace game {

void PlayAudioOnButtonClick::Awake() {
    button = gameObject().GetComponent<engine::UIButton>();
    if (!button) return;  // on an object that is no button there is no press to hear
    engine::Ref<PlayAudioOnButtonClick> self(this);
    // The button may outlive this component; a destroyed one reads as unset and the listener stays quiet.
    button->AddListener([self] {
        if (self) self->PlaySound();
    });
}

void PlayAudioOnButtonClick::PlaySound() { AudioManager::PlayEffect(scene(), SoundId::Button); }

}  // namespace game
