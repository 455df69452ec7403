#pragma once
// Walking a screen's buttons without a pointer: arrow keys or a pad's d-pad move a focus to the
// nearest button in that direction, Enter or the pad's A presses it, and a frame around it shows
// where it is. Without a focus, Enter or A presses the screen's main (largest) button and a first
// direction puts the focus there; a screen may name another button to start on (a question's
// Cancel). A pointer press puts the focus away.

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIButton.h"

namespace engine {

class DrawList;
class Input;

/// The keyboard and pad focus over the buttons one can press this frame.
class MenuFocus {
public:
    /// A button that can be pressed now (visible, on top, interactable) and its box on screen.
    struct Candidate {
        UIButton* button = nullptr;
        Rect box;
    };

    /// True when this frame's input asks anything of the focus (or a focus is shown).
    bool Wanted(const Input& input) const;
    /// Moves or uses the focus; returns the button to press this frame, or nullptr. `start`, when
    /// set, is where the focus starts and what Enter presses while nobody walked the screen.
    UIButton* Update(const Input& input, const std::vector<Candidate>& candidates, const UIButton* start = nullptr);
    /// Where the focus starts on a screen: `start` when it is offered, else the largest button.
    static const Candidate* StartOf(const std::vector<Candidate>& candidates, const UIButton* start);
    /// Draws the frame around the focused button.
    void Draw(DrawList& list) const;
    /// The focused button, or nullptr.
    UIButton* Focused() const { return focused_.Get(); }
    /// Puts the focus on a button (the one-switch scan moves it so).
    void Put(const Candidate& candidate) {
        focused_.Reset(candidate.button);
        box_ = candidate.box;
    }
    /// Drops the focus (a pointer press, or a run where the keys steer the runner).
    void Clear() { focused_.Reset(); }

private:
    static const Candidate* Find(const std::vector<Candidate>& candidates, const UIButton* button);
    static const Candidate* Largest(const std::vector<Candidate>& candidates);
    static const Candidate* Nearest(const std::vector<Candidate>& candidates, const Candidate& from, Vec2 direction);

    Ref<UIButton> focused_;
    Rect box_;
};

}  // namespace engine
