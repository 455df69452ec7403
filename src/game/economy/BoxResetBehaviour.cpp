/*
 * Ties a box display's cleanup to one state of its animator: entering the state fades the
 * backdrop, leaving it hides the surrounding panel and deactivates the display. AttachTo creates a
 * behaviour and hands it to the animator's enter and exit callbacks, which then keep it alive.
 */
#include "game/economy/BoxResetBehaviour.h"

#include <memory>

#include "game/presentation/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"

namespace game {

namespace {

// The nearest panel above the animated object: the result panel that holds the box display.
engine::Panel* EnclosingPanel(engine::GameObject& object) {
    // The search starts at the parent, so a panel on the display itself is not chosen.
    for (engine::GameObject* o = object.Parent(); o; o = o->Parent())
        if (auto* panel = o->GetComponent<engine::Panel>()) return panel;
    return nullptr;
}

// Both callbacks share ownership of the behaviour but hold the animator as a plain pointer, so
// they must not run after it is destroyed.
void Attach(std::shared_ptr<BoxResetBehaviour> behaviour, engine::Animator& animator, const std::string& state) {
    engine::Animator* owner = &animator;
    animator.OnStateEnter(state, [behaviour, owner] { behaviour->OnStateEnter(*owner); });
    animator.OnStateExit(state, [behaviour, owner] { behaviour->OnStateExit(*owner); });
}

}  // namespace

void BoxResetBehaviour::AttachTo(engine::Animator& animator, const std::string& state) {
    Attach(std::make_shared<BoxResetBehaviour>(), animator, state);
}

void BoxFarmResetBehaviour::AttachTo(engine::Animator& animator, const std::string& state) {
    Attach(std::make_shared<BoxFarmResetBehaviour>(), animator, state);
}

void BoxResetBehaviour::OnStateEnter(engine::Animator& animator) {
    if (UIManager* ui = UIManager::MyInstance(animator.scene())) ui->Fade();
}

void BoxResetBehaviour::OnStateExit(engine::Animator& animator) {
    engine::GameObject& display = animator.gameObject();
    if (engine::Panel* panel = EnclosingPanel(display))
        if (UIManager* ui = UIManager::MyInstance(animator.scene())) ui->_HideCanvas(panel);
    // Runs even when no panel or UIManager was found, so the display is put away either way.
    display.SetActive(false);
}

}  // namespace game
