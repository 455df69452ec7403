#include "platform/core/KeyNames.h"

#include <utility>

namespace engine {
namespace {

constexpr std::pair<Key, std::string_view> kNames[] = {
    {Key::Space, "Space"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Escape, "Escape"},
    {Key::Return, "Return"},
    {Key::Backspace, "Backspace"},
    {Key::F11, "F11"},
    {Key::A, "A"},
    {Key::B, "B"},
    {Key::D, "D"},
    {Key::P, "P"},
    {Key::R, "R"},
    {Key::S, "S"},
    {Key::T, "T"},
    {Key::W, "W"},
    {Key::Shift, "Shift"},
    {Key::GamepadStart, "GamepadStart"},
    {Key::GamepadA, "GamepadA"},
    {Key::GamepadX, "GamepadX"},
    {Key::GamepadUp, "GamepadUp"},
    {Key::GamepadDown, "GamepadDown"},
    {Key::GamepadLeft, "GamepadLeft"},
    {Key::GamepadRight, "GamepadRight"},
    {Key::GamepadB, "GamepadB"},
};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [key, text] : kNames)
        if (text == name) return key;
    return std::nullopt;
}

std::string KnownKeyNames() {
    std::string out;
    for (const auto& [key, text] : kNames) {
        if (!out.empty()) out += ", ";
        out += text;
    }
    return out;
}

}  // namespace engine
