/*
 * Turns a key into display text by searching two tables in turn and falling back on the engine's
 * own key name. Only words from the first table are translated; printed button names and fallback
 * names come out the same in every language.
 */
#include "game/access/KeyLabel.h"

#include <utility>

#include "platform/core/KeyNames.h"
#include "platform/localization/LocalizationService.h"

namespace game {

namespace {

using engine::Key;

// Keys whose name is a word: the "String Table" key of that word.
constexpr std::pair<Key, const char*> kWordKeys[] = {
    {Key::Space, "Space"},
    {Key::Return, "Enter"},
    {Key::Shift, "Shift"},
    {Key::Up, "Up arrow"},
    {Key::Down, "Down arrow"},
    {Key::Left, "Left arrow"},
    {Key::Right, "Right arrow"},
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::Control, "Ctrl"},
    {Key::Alt, "Alt"},
    {Key::GamepadUp, "D-pad up"},
    {Key::GamepadDown, "D-pad down"},
    {Key::GamepadLeft, "D-pad left"},
    {Key::GamepadRight, "D-pad right"},
};

// A controller's buttons as printed on it.
constexpr std::pair<Key, const char*> kPrintedButtons[] = {
    {Key::GamepadA, "A"},
    {Key::GamepadB, "B"},
    {Key::GamepadX, "X"},
    {Key::GamepadY, "Y"},
    {Key::GamepadStart, "Start"},
    {Key::GamepadBack, "Select"},
    {Key::GamepadLeftShoulder, "LB"},
    {Key::GamepadRightShoulder, "RB"},
    {Key::GamepadLeftStick, "LS"},
    {Key::GamepadRightStick, "RS"},
};

}  // namespace

std::string KeyLabel(Key key, const engine::LocalizationService* localization) {
    // The word doubles as the lookup key for its translation, so rewording one here also needs a
    // matching string table entry.
    for (const auto& [known, word] : kWordKeys)
        if (known == key) return engine::LocalizationService::Translate(localization, word);
    for (const auto& [known, printed] : kPrintedButtons)
        if (known == key) return printed;
    // Letters and any key absent from both tables end up here, so a newly bindable key shows its
    // engine name until it gets a table row.
    std::string name(engine::KeyName(key));
    // The prefix is five characters long, so "Digit7" becomes "7".
    if (name.starts_with("Digit")) return name.substr(5);
    return name;
}

}  // namespace game
