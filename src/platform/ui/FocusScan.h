#pragma once
// One-switch play's scan: the focus frame moves by itself from button to button, one step every
// interval, in reading order (rows top to bottom, each row left to right, the way Right and Down
// walk them), wrapping at the end; the one switch presses the focused button. A new screen starts
// the scan again on the button the keys' focus starts on (its way back, or its main button).

#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/MenuFocus.h"
#include "platform/ui/Panel.h"

namespace engine {

class Input;

/// The focus that walks by itself while one-switch play is on.
class FocusScan {
public:
    using Candidate = MenuFocus::Candidate;

    /// Seconds between two steps; 0 (or less) switches the scan off.
    void SetInterval(float seconds);
    /// Seconds between two steps (0 while off).
    float Interval() const { return interval_; }
    /// Whether one-switch play scans the screens.
    bool On() const { return interval_ > 0.0f; }

    /// Whether the one switch went down this frame: a jump key (as bound), Space, Enter, a pad's A,
    /// or a pointer press anywhere.
    static bool SwitchPressed(const Input& input);
    /// The buttons in the order the scan visits them.
    static std::vector<Candidate> InScanOrder(std::vector<Candidate> candidates);

    /// One frame of the scan at unscaled time `now` over the buttons one can press, on the screen
    /// on top (`screen`, nullptr for none) whose scan starts where the keys' focus would
    /// (`start` when offered, else the largest button).
    /// Moves `focus` when a step is due; returns the button the switch presses now, or nullptr.
    UIButton* Update(double now, bool switchPressed, const std::vector<Candidate>& candidates, Panel* screen,
                     const UIButton* start, MenuFocus& focus);

private:
    void Restart(double now, const std::vector<Candidate>& order, Panel* screen, const UIButton* start,
                 MenuFocus& focus);

    float interval_ = 0.0f;
    double nextStepAt_ = 0.0;
    Ref<Panel> screen_;
    // Whether the scan has a screen at all yet (the start screen has no screen on top).
    bool started_ = false;
    // No step or press yet on this screen: the focus keeps to the screen's start while it settles.
    bool onStart_ = false;
};

}  // namespace engine
