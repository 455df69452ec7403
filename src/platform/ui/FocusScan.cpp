#include "platform/ui/FocusScan.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Input.h"

namespace engine {

namespace {

// Two buttons share a row when their middles are closer in height than half the shorter one.
bool SameRow(const Rect& a, const Rect& b) {
    return std::abs(a.Center().y - b.Center().y) < 0.5f * std::min(a.h, b.h);
}

size_t IndexOf(const std::vector<FocusScan::Candidate>& order, const UIButton* button) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].button == button) return i;
    return order.size();
}

}  // namespace

void FocusScan::SetInterval(float seconds) {
    // Switched on, the scan starts on the screen's start; a new interval alone moves nothing.
    if (!On()) started_ = false;
    interval_ = seconds > 0.0f ? seconds : 0.0f;
}

bool FocusScan::SwitchPressed(const Input& input) {
    if (input.PointerPressedThisFrame()) return true;
    for (Key key : {Key::Space, Key::Return, Key::GamepadA})
        if (input.KeyPressedThisFrame(key)) return true;
    for (Key key : input.PointerKeys())
        if (input.KeyPressedThisFrame(key)) return true;
    return false;
}

std::vector<FocusScan::Candidate> FocusScan::InScanOrder(std::vector<Candidate> candidates) {
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.box.Center().y < b.box.Center().y; });
    // Cut the column into rows, then read each row from the left.
    for (size_t rowStart = 0; rowStart < candidates.size();) {
        size_t rowEnd = rowStart + 1;
        while (rowEnd < candidates.size() && SameRow(candidates[rowStart].box, candidates[rowEnd].box)) ++rowEnd;
        std::stable_sort(candidates.begin() + static_cast<std::ptrdiff_t>(rowStart),
                         candidates.begin() + static_cast<std::ptrdiff_t>(rowEnd),
                         [](const Candidate& a, const Candidate& b) { return a.box.Center().x < b.box.Center().x; });
        rowStart = rowEnd;
    }
    return candidates;
}

UIButton* FocusScan::Update(double now, bool switchPressed, const std::vector<Candidate>& candidates,
                            Panel* screen, const UIButton* start, MenuFocus& focus) {
    const std::vector<Candidate> order = InScanOrder(candidates);
    size_t at = IndexOf(order, focus.Focused());
    if (!started_ || screen_.Get() != screen || at == order.size()) {
        Restart(now, order, screen, start, focus);
        at = IndexOf(order, focus.Focused());
    } else if (now >= nextStepAt_) {
        onStart_ = false;
        at = (at + 1) % order.size();
        // Steps keep to the interval's beat unless a long frame left them behind.
        nextStepAt_ += interval_;
        if (nextStepAt_ <= now) nextStepAt_ = now + interval_;
    }
    // A screen still coming in (a panel going away over it) may offer its start a few frames late.
    if (const Candidate* first = onStart_ ? MenuFocus::StartOf(order, start) : nullptr) at = IndexOf(order, first->button);
    if (at == order.size()) return nullptr;  // nothing on this screen can be pressed now
    // Put again every frame: a sliding panel carries its buttons, and the frame follows.
    focus.Put(order[at]);
    if (!switchPressed) return nullptr;
    onStart_ = false;
    // The player gets a whole interval to press again (a choice that walks its values).
    nextStepAt_ = now + interval_;
    return order[at].button;
}

void FocusScan::Restart(double now, const std::vector<Candidate>& order, Panel* screen, const UIButton* start,
                        MenuFocus& focus) {
    started_ = true;
    onStart_ = true;
    screen_.Reset(screen);
    nextStepAt_ = now + interval_;
    if (const Candidate* first = MenuFocus::StartOf(order, start))
        focus.Put(*first);
    else
        focus.Clear();
}

}  // namespace engine
