#pragma once
// One element of a screen layout as read from content/ui/*.json, with its children.

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UILayout.h"
#include "scene/ui/UICall.h"
#include "scene/ui/UIElementKind.h"
#include "scene/ui/UIStyle.h"

namespace scene {

/// The one list a text may be filled from today: the missions' lines (content/missions.json).
inline constexpr const char* kFillsFromMissions = "missions";

/// Rows of equal cells for an element's children.
struct UIGridDef {
    /// One cell's width and height in pixels.
    engine::Vec2 cell{160.0f, 200.0f};
    /// Gaps across and down.
    engine::Vec2 spacing{16.0f, 16.0f};
    /// Cells in a row.
    int columns = 6;
};

/// A checked element description, ready for UILayoutBuilder.
struct UIElementDef {
    /// The object name; game fields and operations find the element by it.
    std::string name;
    /// What the element is.
    UIElementKind kind = UIElementKind::Panel;
    /// Where it sits in its parent's box.
    engine::UILayout layout;
    /// How it looks.
    UIStyle style;
    /// The text of a text element or a button's label.
    std::string text;
    /// A string table entry that replaces the text in the player's language.
    std::optional<int> textEntry;
    /// Operations a button calls, in order, when clicked.
    std::vector<UICall> onClick;
    /// The animation preset on the element (see UIAnimations::Names), or empty.
    std::string animator;
    /// More field names this element answers to (a second reference to the same object).
    std::vector<std::string> bind;
    /// A panel's ways back (buttons, the first that can be pressed): it is a screen on top, which
    /// takes every press while it shows, and Back presses its way back.
    std::vector<std::string> back;
    /// The line of "back" in the file.
    int backLine = 0;
    /// Elements this one shows in place of, never beside (the run's controls instead of the start
    /// screen's, one ability's button instead of another's): a press never reaches both.
    std::vector<std::string> insteadOf;
    /// Texts the game fills this text with as it plays, from a list in content ("missions": a
    /// mission's line), which the text-fit check measures in every language; empty for none.
    std::string fillsFrom;
    /// A panel that starts invisible and lets presses through.
    bool hidden = false;
    /// The object's starting active flag.
    bool active = true;
    /// Whether the pointer can hit the element's image (buttons: true, others: false unless set).
    std::optional<bool> raycast;
    /// When set, the children sit in rows of cells whatever their own layout says.
    std::optional<UIGridDef> grid;
    /// Child elements, drawn over this one in order.
    std::vector<UIElementDef> children;
    /// The file the element came from.
    std::string file;
    /// The line of the element in that file.
    int line = 0;
};

}  // namespace scene
