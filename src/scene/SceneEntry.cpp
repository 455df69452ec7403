#include "scene/SceneEntry.h"

#include "platform/content/ContentChecker.h"
#include "platform/localization/StringTableLoader.h"
#include "platform/scene/Scene.h"
#include "scene/GameOperations.h"
#include "scene/GameSceneBuilder.h"
#include "scene/animals/AnimalCheck.h"
#include "scene/content/LinksContent.h"
#include "scene/runner/AutoplayBot.h"
#include "scene/ui/LayoutCheck.h"
#include "scene/world/ChunkCheck.h"

namespace scene {

void BuildScene(engine::Scene& scene, const SceneOptions& options) {
    GameSceneOptions game;
    game.contentDir = options.contentDir;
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
    checker.Register("strings", [](const std::filesystem::path& dir) {
        return engine::StringTableLoader::LoadFolder(dir / "strings").errors;
    });
    RegisterChunkCheck(checker);
    RegisterAnimalCheck(checker);
    RegisterLayoutCheck(checker, RegisterGameOperations);
}

}  // namespace scene
