#pragma once
// The run screen's ability control and what starts and ends each ability. A runner that can smash
// (the pig) or bark (the dogs, the dino) gets a button on the run screen, with Down, S or Shift as
// its key; the button greys out while the ability cools down.
//
//   Smash: a press while airborne starts it; it ends when the runner settles on ground again (the
//          destroyer goes off and the gravity is back to normal), and then its cooldown runs.
//   Bark:  a press starts it together with its cooldown; the bark itself ends after barkDuration.
//
// A press with the ability unavailable (cooling down, or a smash on the ground) does nothing.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIButton.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class Player;

/// Starts and ends the runner's bark and smash from the run screen's control and keys.
class AbilityControl : public engine::Component {
public:
    /// Which ability the control starts.
    enum class Ability { None, Smash, Bark };

    /// The smash control, shown during a run of a runner that can smash.
    engine::Ref<engine::UIButton> smashButton;
    /// The bark control, shown during a run of a runner that can bark.
    engine::Ref<engine::UIButton> barkButton;

    /// Registers "AbilityControl._UseAbility" for the control's buttons and the simulator.
    static void RegisterOperations(engine::Scene& scene);
    /// The ability of a runner's kind: the pig smashes; Kobi, Kora and the dino bark.
    static Ability AbilityOf(const Player& runner);

    /// Shows the control that fits the runner, greys it while unavailable, and reads the keys.
    void Update() override;
    /// Ends a smash once the runner has come down on ground.
    void FixedUpdate() override;

    /// Starts the runner's ability when it is available; a smash only in the air.
    void _UseAbility();

private:
    /// True while the runner runs in an unpaused run.
    bool RunGoingOn(const Player& runner) const;
    /// Shows one button (or none), interactable while its ability is available.
    void ShowControl(Ability shown, const Player* runner);
};

}  // namespace game
