#pragma once
// Reads the screen layouts in content/ui/*.json and checks them: unknown keys (the allowed ones
// named), kinds, ranges, colours, art and animation names, buttons calling operations nobody
// registered, names used twice, panel arguments naming no panel, and every interface field of the
// game left without an element. Every problem is a `file:line: what is wrong` error.
//
//   {"formatVersion": 1, "canvas": "HudCanvas", "sortingOrder": 0,
//    "elements": [{"name": "canvasBottom", "kind": "panel", "anchor": [0.5, 0], "size": [1280, 110],
//                  "style": {"color": "#1B2140CC", "radius": 24}, "hidden": true,
//                  "children": [{"name": "scoreNumber", "kind": "text", "text": "0s", ...}]}]}
//
// An element: `name`, `kind` (panel, image, text, button), `anchor` (fractions of the parent box,
// 0,0 = top-left), `pivot` (fractions of its own size; defaults to the anchor, so [1, 0] hangs from
// the top-right corner), `offset` (pixels), `size` (pixels) or `stretch` with `margins`
// [left, top, right, bottom], `style` {color, textColor, fontSize, align, art, radius, border,
// borderWidth, preserveAspect}, `text` and `textEntry` (a "String Table" entry id), `onClick` (a
// button's list of {"call": "Class.Operation", "arg": "..."}), `animator` (a preset of
// UIAnimations), `bind` (more field names for the same element), `hidden` (a panel that starts
// invisible and lets presses through), `active`, `raycast`, `children`, `note`.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"
#include "scene/ui/UILayoutDef.h"

namespace engine {
class OperationRegistry;
}  // namespace engine

namespace scene {

/// Loads and checks layout files.
class UILayoutLoader {
public:
    /// The newest layout format this build reads.
    static constexpr int kFormatVersion = 1;
    /// The layout folder inside the content folder.
    static constexpr const char* kFolder = "ui";

    /// Reads one layout text from the named file; nothing when it is not a JSON object.
    static std::optional<UILayoutDef> Parse(std::string_view text, const std::string& file,
                                            const engine::OperationRegistry& operations,
                                            std::vector<engine::ContentError>& errors);
    /// Reads one layout file.
    static std::optional<UILayoutDef> LoadFile(const std::filesystem::path& file,
                                               const engine::OperationRegistry& operations,
                                               std::vector<engine::ContentError>& errors);
    /// Reads every `*.json` file of a folder in file-name order and checks them together.
    static std::vector<UILayoutDef> LoadFolder(const std::filesystem::path& folder,
                                               const engine::OperationRegistry& operations,
                                               std::vector<engine::ContentError>& errors);
    /// Checks layouts together: every name used once (canvases too), panel arguments naming panels,
    /// and every interface field of the game filled; `where` names the folder for unplaced errors.
    static void CheckTogether(const std::vector<UILayoutDef>& layouts, const std::string& where,
                              std::vector<engine::ContentError>& errors);
};

}  // namespace scene
