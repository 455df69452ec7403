/*
 * Builds one bundle of layouts, locales and mission lines from a content folder, and offers
 * lookups into a locale's tables. Each part loads by itself, so a problem in one does not keep the
 * others from being filled.
 */
#include "scene/content/ScreenContent.h"

#include "platform/content/ContentError.h"
#include "platform/localization/StringTableLoader.h"
#include "platform/scene/Scene.h"
#include "scene/missions/MissionsContent.h"
#include "scene/ui/UILayoutLoader.h"

namespace scene {

ScreenContent ScreenContent::Load(const std::filesystem::path& contentDir,
                                  const OperationsRegistrar& registerOperations) {
    ScreenContent content;
    // An empty scene holds the registry the game fills, so buttons' calls read as the game reads them.
    engine::Scene scratch;
    // Must come before the layouts load, which are read against this scene's operations.
    registerOperations(scratch);
    std::vector<engine::ContentError> ignored;
    content.layouts = UILayoutLoader::LoadFolder(contentDir / UILayoutLoader::kFolder, scratch.operations(), ignored);
    content.locales = engine::StringTableLoader::LoadFolder(contentDir / "strings").locales;
    for (const game::MissionSpec& mission : MissionsContent::Load(contentDir, ignored).missions)
        content.fills[kFillsFromMissions].push_back({mission.textEntry, mission.target});
    return content;
}

std::string TableFile(const engine::LocaleStrings& locale) { return locale.code + ".json"; }

// The result points into the locale's own entry, so it must not be used after the locale is gone
// or its tables change.
const std::string* EntryText(const engine::LocaleStrings& locale, int64_t id) {
    const auto table = locale.tables.find("String Table");
    if (table == locale.tables.end()) return nullptr;
    const engine::StringEntry* entry = table->second.FindById(id);
    return entry ? &entry->text : nullptr;
}

}  // namespace scene
