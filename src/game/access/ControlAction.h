#pragma once
// The actions a player can bind keys and controller buttons to.

namespace game {

/// An action with a key and a controller button of its own.
enum class ControlAction { Jump, Ability, Pause };

/// Every action, in the order the controls page lists them.
inline constexpr ControlAction kControlActions[] = {ControlAction::Jump, ControlAction::Ability, ControlAction::Pause};

/// Where an action's binding goes: its keyboard key or its controller button.
struct BindingSlot {
    ControlAction action = ControlAction::Jump;
    bool pad = false;

    bool operator==(const BindingSlot&) const = default;
};

}  // namespace game
