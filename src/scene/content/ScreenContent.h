#pragma once
// What the checks of the screens read: the layouts as the game loads them and the string tables.
// Problems in the files themselves are the layout and string checks' to report, so these readers
// drop them and hand over whatever loaded.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/localization/LocaleStrings.h"
#include "scene/ui/LayoutCheck.h"
#include "scene/ui/UILayoutDef.h"

namespace scene {

/// The layouts and locales of a content folder.
struct ScreenContent {
    /// Every layout of content/ui, read against the operations buttons may call.
    std::vector<UILayoutDef> layouts;
    /// Every locale whose file is valid, in picker order.
    std::vector<engine::LocaleStrings> locales;
    /// The lines a text with "fillsFrom" may show, by list: each a "String Table" entry and the number
    /// its "{0}" shows.
    std::map<std::string, std::vector<std::pair<int64_t, int>>> fills;

    /// Reads both from a content folder, with the operations the registrar gives a scene.
    static ScreenContent Load(const std::filesystem::path& contentDir, const OperationsRegistrar& registerOperations);
};

/// The file name of a locale's table ("de.json").
std::string TableFile(const engine::LocaleStrings& locale);
/// The text of a "String Table" entry in a locale, or nullptr when the locale lacks it.
const std::string* EntryText(const engine::LocaleStrings& locale, int64_t id);

}  // namespace scene
