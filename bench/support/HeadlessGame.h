#pragma once
// The real game scene as `critterdash --headless` runs it: the app's headless services (in-memory
// save, silent audio, simulated ads, the string tables) and the scene built from the content folder.

#include <cstdlib>
#include <functional>
#include <memory>

#include "app/AppServices.h"
#include "platform/core/DebugLog.h"
#include "platform/scene/Scene.h"
#include "scene/GameSceneBuilder.h"
#include "scene/SceneEntry.h"

namespace bench {

/// Simulated minutes a long benchmark runs: as asked, or one in a smoke run (CD_BENCH_SMOKE set).
inline int BenchMinutes(int64_t asked) { return std::getenv("CD_BENCH_SMOKE") ? 1 : static_cast<int>(asked); }

/// A headless game: services first, so they outlive the scene.
struct HeadlessGame {
    /// beforeBuild runs on the empty scene (to add a system ahead of the game's own, say).
    explicit HeadlessGame(bool autoplay, uint64_t seed = 1, const std::function<void(engine::Scene&)>& beforeBuild = {})
        : services(Options(seed)) {
        scene = std::make_unique<engine::Scene>(services.View());
        if (beforeBuild) beforeBuild(*scene);
        scene::SceneOptions options;
        options.contentDir = scene::SourceContentDir();
        options.autoplay = autoplay;
        scene::BuildScene(*scene, options);
    }

    static app::AppOptions Options(uint64_t seed) {
        app::AppOptions options;
        options.headless = true;
        options.seed = seed;
        options.contentDir = scene::SourceContentDir();
        return options;
    }

    app::AppServices services;
    std::unique_ptr<engine::Scene> scene;
};

}  // namespace bench
