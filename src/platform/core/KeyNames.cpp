/*
 * Translates between keys and their names through one constant table that both directions scan
 * from the top. The pad test and the list for messages are derived from the same table, so a key
 * without a row there has no name, does not count as a pad key and is not listed.
 */
#include "platform/core/KeyNames.h"

#include <utility>

namespace engine {
namespace {

// The texts are string literals, so the views handed out from here stay valid for the whole run.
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
    {Key::C, "C"},
    {Key::E, "E"},
    {Key::F, "F"},
    {Key::G, "G"},
    {Key::H, "H"},
    {Key::I, "I"},
    {Key::J, "J"},
    {Key::K, "K"},
    {Key::L, "L"},
    {Key::M, "M"},
    {Key::N, "N"},
    {Key::O, "O"},
    {Key::Q, "Q"},
    {Key::U, "U"},
    {Key::V, "V"},
    {Key::X, "X"},
    {Key::Y, "Y"},
    {Key::Z, "Z"},
    {Key::Digit0, "Digit0"},
    {Key::Digit1, "Digit1"},
    {Key::Digit2, "Digit2"},
    {Key::Digit3, "Digit3"},
    {Key::Digit4, "Digit4"},
    {Key::Digit5, "Digit5"},
    {Key::Digit6, "Digit6"},
    {Key::Digit7, "Digit7"},
    {Key::Digit8, "Digit8"},
    {Key::Digit9, "Digit9"},
    {Key::Tab, "Tab"},
    {Key::Control, "Control"},
    {Key::Alt, "Alt"},
    {Key::GamepadY, "GamepadY"},
    {Key::GamepadBack, "GamepadBack"},
    {Key::GamepadLeftShoulder, "GamepadLeftShoulder"},
    {Key::GamepadRightShoulder, "GamepadRightShoulder"},
    {Key::GamepadLeftStick, "GamepadLeftStick"},
    {Key::GamepadRightStick, "GamepadRightStick"},
};

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    // The comparison is case-sensitive: "Escape" finds its key, "escape" finds nothing.
    for (const auto& [key, text] : kNames)
        if (text == name) return key;
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    for (const auto& [known, text] : kNames)
        if (known == key) return text;
    // A key without a row yields an empty view, which KeyFromName turns into nothing.
    return "";
}

// Goes by the spelling alone, so the name of a new pad button must begin with "Gamepad"; a key
// without a name gives false.
bool IsPadKey(Key key) { return KeyName(key).starts_with("Gamepad"); }

std::string KnownKeyNames() {
    std::string out;
    for (const auto& [key, text] : kNames) {
        // The separator goes before every name but the first, giving "Space, Up, Down" with none
        // left at the end.
        if (!out.empty()) out += ", ";
        out += text;
    }
    return out;
}

}  // namespace engine
