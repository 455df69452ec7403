#include "platform/ui/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/DrawList.h"
#include "platform/core/Input.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"

namespace engine {

namespace {

// The frame around a focused button: reference pixels wide, and its colour (a warm yellow that
// reads on the game's green, blue and brown screens alike).
constexpr float kFrameWidth = 6.0f;
constexpr Color kFrameColor{1.0f, 0.86f, 0.1f, 1.0f};
// A button off to the side counts this many times its sideways distance, so "down" prefers the
// button below over one further down and far to the side.
constexpr float kSidewaysWeight = 2.0f;

Vec2 DirectionAsked(const Input& input) {
    auto pressed = [&input](Key a, Key b) { return input.KeyPressedThisFrame(a) || input.KeyPressedThisFrame(b); };
    if (pressed(Key::Left, Key::GamepadLeft)) return {-1.0f, 0.0f};
    if (pressed(Key::Right, Key::GamepadRight)) return {1.0f, 0.0f};
    if (pressed(Key::Up, Key::GamepadUp)) return {0.0f, -1.0f};
    if (pressed(Key::Down, Key::GamepadDown)) return {0.0f, 1.0f};
    return {};
}

bool ConfirmAsked(const Input& input) {
    return input.KeyPressedThisFrame(Key::Return) || input.KeyPressedThisFrame(Key::GamepadA);
}

Vec2 Centre(Rect box) { return {box.x + box.w * 0.5f, box.y + box.h * 0.5f}; }

}  // namespace

bool MenuFocus::Wanted(const Input& input) const {
    const Vec2 direction = DirectionAsked(input);
    return focused_ || ConfirmAsked(input) || direction.x != 0.0f || direction.y != 0.0f;
}

UIButton* MenuFocus::Update(const Input& input, const std::vector<Candidate>& candidates, const UIButton* start) {
    if (input.PointerPressedThisFrame()) {
        Clear();
        return nullptr;
    }
    const Candidate* first = StartOf(candidates, start);
    const bool walking = focused_.Get() != nullptr;
    const Candidate* current = Find(candidates, focused_.Get());
    // The screen changed under the focus: a walking player finds it on the new screen's start.
    if (!current) {
        Clear();
        if (walking && first) {
            current = first;
            focused_.Reset(first->button);
        }
    }
    const Vec2 direction = DirectionAsked(input);
    if (!walking && (direction.x != 0.0f || direction.y != 0.0f)) {
        current = first;
        focused_.Reset(current ? current->button : nullptr);
    } else if (direction.x != 0.0f || direction.y != 0.0f) {
        if (const Candidate* next = current ? Nearest(candidates, *current, direction) : nullptr) current = next;
        focused_.Reset(current ? current->button : nullptr);
    }
    if (current) box_ = current->box;
    if (!ConfirmAsked(input)) return nullptr;
    // Enter on a screen nobody walked yet presses its start: the main button, a question's Cancel.
    if (current) return current->button;
    return first ? first->button : nullptr;
}

void MenuFocus::Draw(DrawList& list) const {
    if (!focused_) return;
    const float w = kFrameWidth;
    // A button as large as the screen (the start screen's) is framed just inside the screen's edge.
    const Rect screen = UIRect::kFrame;
    const float left = std::max(box_.x, screen.x + w);
    const float top = std::max(box_.y, screen.y + w);
    const float right = std::min(box_.x + box_.w, screen.x + screen.w - w);
    const float bottom = std::min(box_.y + box_.h, screen.y + screen.h - w);
    const Rect b{left, top, right - left, bottom - top};
    list.FillRect({b.x - w, b.y - w, b.w + 2 * w, w}, kFrameColor);
    list.FillRect({b.x - w, b.y + b.h, b.w + 2 * w, w}, kFrameColor);
    list.FillRect({b.x - w, b.y, w, b.h}, kFrameColor);
    list.FillRect({b.x + b.w, b.y, w, b.h}, kFrameColor);
}

const MenuFocus::Candidate* MenuFocus::StartOf(const std::vector<Candidate>& candidates, const UIButton* start) {
    const Candidate* first = start ? Find(candidates, start) : nullptr;
    return first ? first : Largest(candidates);
}

const MenuFocus::Candidate* MenuFocus::Find(const std::vector<Candidate>& candidates, const UIButton* button) {
    if (!button) return nullptr;
    for (const Candidate& c : candidates)
        if (c.button == button) return &c;
    return nullptr;
}

const MenuFocus::Candidate* MenuFocus::Largest(const std::vector<Candidate>& candidates) {
    const Candidate* best = nullptr;
    for (const Candidate& c : candidates)
        if (!best || c.box.w * c.box.h > best->box.w * best->box.h) best = &c;
    return best;
}

const MenuFocus::Candidate* MenuFocus::Nearest(const std::vector<Candidate>& candidates, const Candidate& from,
                                               Vec2 direction) {
    const Vec2 origin = Centre(from.box);
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& c : candidates) {
        if (c.button == from.button) continue;
        const Vec2 offset = Centre(c.box) - origin;
        const float ahead = offset.x * direction.x + offset.y * direction.y;
        if (ahead <= 0.0f) continue;
        const float sideways = std::fabs(offset.x * direction.y - offset.y * direction.x);
        const float score = ahead + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = &c;
        }
    }
    return best;
}

}  // namespace engine
