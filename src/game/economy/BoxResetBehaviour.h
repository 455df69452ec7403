#pragma once
// The behaviour on the ranch box display's reward state: entering it fades the backdrop; leaving it
// hides the panel around the box and puts the box display away until the next box.

#include <string>

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// Resets the ranch box display when its reward state ends.
class BoxResetBehaviour {
public:
    /// Behaviours are kept and deleted through this type.
    virtual ~BoxResetBehaviour() = default;
    /// Puts the behaviour on one state of the display's animator (it lives as long as the animator).
    static void AttachTo(engine::Animator& animator, const std::string& state);
    /// The state was entered: the backdrop fades.
    virtual void OnStateEnter(engine::Animator& animator);
    /// The state was left: the enclosing panel hides and the display's object is deactivated.
    virtual void OnStateExit(engine::Animator& animator);
};

/// The farm box display's behaviour; it does exactly what the ranch box's does.
class BoxFarmResetBehaviour : public BoxResetBehaviour {
public:
    /// Puts the behaviour on one state of the farm display's animator.
    static void AttachTo(engine::Animator& animator, const std::string& state);
};

}  // namespace game
