#include "scene/SceneEntry.h"

#include "platform/audio/SilentAudioService.h"
#include "platform/content/ContentChecker.h"
#include "platform/core/DebugLog.h"
#include "platform/localization/StringTableLoader.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "scene/GameOperations.h"
#include "scene/GameSceneBuilder.h"
#include "scene/animals/AnimalCheck.h"
#include "scene/book/BookContent.h"
#include "scene/content/LinksContent.h"
#include "scene/content/ControlOverlapCheck.h"
#include "scene/content/InternalNameCheck.h"
#include "scene/content/StringIdCheck.h"
#include "scene/content/TextFitCheck.h"
#include "scene/economy/EconomyContent.h"
#include "scene/missions/MissionsContent.h"
#include "scene/runner/AutoplayBot.h"
#include "scene/ui/LayoutCheck.h"
#include "scene/world/ChunkCheck.h"
#include "scene/world/ChunkLibrary.h"
#include "scene/world/DifficultyContent.h"

namespace scene {

namespace {

// Builds the game scene from the content, headless with a store in memory, and returns every problem the
// build meets: a file's own errors repeat what the file's check says (the checker says each once), and the
// others (an offer whose element is missing, a wire left unset) are found only here.
std::vector<engine::ContentError> CheckSceneWiring(const std::filesystem::path& dir) {
    engine::DebugLog log;
    // The problems are the check's result; the build's log must not print them a second time.
    log.SetWarningsToStderr(false);
    auto prefs = engine::PreferencesStore::InMemory(log);
    engine::SilentAudioService audio;
    engine::Services services;
    services.log = &log;
    services.prefs = prefs.get();
    services.audio = &audio;
    engine::Scene scene(services);
    GameSceneOptions options;
    options.contentDir = dir;
    options.onlyToCheck = true;
    return BuildGameScene(scene, options);
}

}  // namespace

void BuildScene(engine::Scene& scene, const SceneOptions& options) {
    GameSceneOptions game;
    game.contentDir = options.contentDir;
    game.contentVersion = options.contentVersion;
    BuildGameScene(scene, game);
    if (options.autoplay) {
        auto& bot = scene.CreateObject("AutoplayBot").AddComponent<AutoplayBot>();
        // With a script the script runs the game and the bot only jumps.
        bot.jumpOnly = options.scripted;
    }
}

void RegisterContentChecks(engine::ContentChecker& checker) {
    checker.Register("links", [](const std::filesystem::path& dir) {
        std::vector<engine::ContentError> errors;
        LinksContent::Load(dir, errors);
        return errors;
    });
    checker.Register("economy", [](const std::filesystem::path& dir) {
        std::vector<engine::ContentError> errors;
        EconomyContent::Load(dir, errors);
        AdsContent::Load(dir, errors);
        return errors;
    });
    checker.Register("missions", [](const std::filesystem::path& dir) {
        std::vector<engine::ContentError> errors;
        MissionsContent::Load(dir, errors);
        return errors;
    });
    checker.Register("book", [](const std::filesystem::path& dir) {
        std::vector<engine::ContentError> errors;
        BookContent::Load(dir, errors);
        return errors;
    });
    checker.Register("strings", [](const std::filesystem::path& dir) {
        engine::StringTableLoader::FolderResult strings = engine::StringTableLoader::LoadFolder(dir / "strings");
        for (engine::ContentError& missing :
             engine::StringTableLoader::MissingEntries(strings.locales, dir / "strings"))
            strings.errors.push_back(std::move(missing));
        return strings.errors;
    });
    RegisterChunkCheck(checker);
    checker.Register("difficulty", [](const std::filesystem::path& dir) {
        std::vector<engine::ContentError> errors;
        const DifficultyContent difficulty = DifficultyContent::Load(dir, errors);
        // The chunks' own problems are the chunk check's to report.
        std::vector<engine::ContentError> chunkErrors;
        difficulty.CheckDrawable(
            DifficultyContent::LevelGrades(ChunkLibrary::LoadDirectory(dir / "chunks", chunkErrors)), errors);
        return errors;
    });
    RegisterAnimalCheck(checker);
    RegisterLayoutCheck(checker, RegisterGameOperations);
    RegisterStringIdCheck(checker, RegisterGameOperations);
    RegisterTextFitCheck(checker, RegisterGameOperations);
    RegisterControlOverlapCheck(checker, RegisterGameOperations);
    RegisterInternalNameCheck(checker, RegisterGameOperations);
    checker.Register("scene", CheckSceneWiring);
}

}  // namespace scene
