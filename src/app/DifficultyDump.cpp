/*
 * Registers a callback that looks up the ladder, run state and flag afresh each time it runs and
 * turns them into one JSON object, or null when the scene has no ladder.
 */
#include "app/DifficultyDump.h"

#include "game/hub/RunState.h"
#include "game/world/BestDistanceFlag.h"
#include "game/world/DifficultyLadder.h"
#include "platform/scene/Scene.h"
#include "sim/StateDump.h"

namespace app {

namespace {

using nlohmann::json;

json FlagJson(const game::BestDistanceFlag& flag) {
    const engine::Vec3 at = flag.flag->Position();
    return {{"shown", flag.Shown()}, {"x", at.x}, {"y", at.y}};
}

json DifficultySection(engine::Scene& scene) {
    const game::DifficultyLadder* ladder = scene.FindObjectOfType<game::DifficultyLadder>(true);
    if (!ladder) return nullptr;
    // CurrentBand() must index an existing band, 0 to bands.size() - 1, because nothing checks it
    // here.
    const game::DifficultyLadder::Band& band = ladder->bands[static_cast<size_t>(ladder->CurrentBand())];
    const game::RunState* run = scene.Single<game::RunState>();
    const game::BestDistanceFlag* flag = scene.FindObjectOfType<game::BestDistanceFlag>(true);
    // Without a run state the distance reads 0, while a missing flag reads null.
    return {{"band", ladder->CurrentBand()},
            {"bandCount", ladder->bands.size()},
            {"fromMetres", band.fromMetres},
            {"grades", band.grades},
            {"speedMultiple", ladder->SpeedMultiple()},
            {"distance", run ? run->BlocksRanScore() : 0},
            {"noticeShown", ladder->notice && ladder->notice->ActiveSelf()},
            {"bestFlag", flag ? FlagJson(*flag) : json(nullptr)}};
}

}  // namespace

// The callback holds a reference, so the scene must outlive the dump's use of it.
void AddDifficultyDumpSection(engine::Scene& scene, sim::StateDump& dump) {
    dump.AddSection("difficulty", [&scene] { return DifficultySection(scene); });
}

}  // namespace app
