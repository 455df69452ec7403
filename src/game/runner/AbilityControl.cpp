#include "game/runner/AbilityControl.h"

#include "game/access/ControlBindings.h"
#include "game/hub/RunState.h"
#include "game/presentation/UIManager.h"
#include "game/runner/Player.h"
#include "platform/core/Input.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// A smash is over once the runner stands on ground and no longer falls faster than this (units per
// second): the ground ray alone may see the floor a step before the body meets it, and a pig floor
// must still be struck by a smashing pig.
constexpr float kSettledFallSpeed = 0.5f;

void SetShown(const engine::Ref<engine::UIButton>& button, bool shown, bool available) {
    if (button->gameObject().ActiveSelf() != shown) button->gameObject().SetActive(shown);
    button->interactable = available;
}

}  // namespace

void AbilityControl::RegisterOperations(engine::Scene& scene) {
    scene.operations().Register("AbilityControl._UseAbility", [&scene](const std::string&) {
        if (AbilityControl* control = scene.Single<AbilityControl>()) control->_UseAbility();
    });
}

AbilityControl::Ability AbilityControl::AbilityOf(const Player& runner) {
    switch (runner.animalChosen) {
        case Player::MyCharacter::Pig:
            return Ability::Smash;
        case Player::MyCharacter::Kobi:
        case Player::MyCharacter::Kora:
        case Player::MyCharacter::Dino:
            return Ability::Bark;
        case Player::MyCharacter::NoAbility:
        case Player::MyCharacter::Chicken:
            break;
    }
    return Ability::None;
}

bool AbilityControl::RunGoingOn(const Player& runner) const {
    const RunState& run = *scene().Single<RunState>();
    return runner.moving && !run.startScreen && !run.pickScreen && !run.gameOver && scene().time().TimeScale() > 0.0f;
}

void AbilityControl::Update() {
    Player* runner = Player::MyInstance(scene());
    const Ability ability = runner && RunGoingOn(*runner) ? AbilityOf(*runner) : Ability::None;
    ShowControl(ability, runner);
    if (ability != Ability::None && BoundKeyPressed(scene(), ControlAction::Ability)) _UseAbility();
}

void AbilityControl::ShowControl(Ability shown, const Player* runner) {
    // The run screen's layer of in-run controls is up exactly while a control is.
    UIManager& ui = *scene().Single<UIManager>();
    const bool anyShown = shown != Ability::None;
    if (ui.canvasGameplay && (ui.canvasGameplay->opacity > 0.0f) != anyShown) {
        if (anyShown)
            ui._ShowCanvas(ui.canvasGameplay);
        else
            ui._HideCanvas(ui.canvasGameplay);
    }
    SetShown(smashButton, shown == Ability::Smash, runner && runner->SMASH.canSmash);
    SetShown(barkButton, shown == Ability::Bark, runner && runner->BARK.canBark);
}

void AbilityControl::_UseAbility() {
    Player* runner = Player::MyInstance(scene());
    if (!runner || !RunGoingOn(*runner)) return;
    switch (AbilityOf(*runner)) {
        case Ability::Smash:
            if (runner->SMASH.canSmash && !runner->IsGrounded()) runner->StartSmash();
            break;
        case Ability::Bark:
            if (!runner->BARK.canBark) break;  // the bark is cooling down
            runner->StartBark();
            runner->StartCoroutine(runner->BarkCooldown());
            break;
        case Ability::None:
            break;
    }
}

void AbilityControl::FixedUpdate() {
    Player* runner = Player::MyInstance(scene());
    if (!runner || !runner->SMASH.smashing) return;
    if (!runner->IsGrounded() || runner->rb->Velocity().y < -kSettledFallSpeed) return;
    runner->StopSmash();
    runner->LandSmash();
    runner->DisableDestroyer();
    // The smash's pull ends with it, or every later jump of this runner would be half as high.
    runner->ResetGliding();
    runner->StartCoroutine(runner->SmashCooldown());
}

}  // namespace game
