/*
 * Creates the daily run's manager and its ghost in the scene, then ties the manager to the
 * laid-out elements it shows things in. Build makes both objects first and looks the elements up
 * by name afterwards, passing the caller's error list to the lookup. Its result therefore reflects
 * the lookups alone.
 */
#include "scene/daily/DailyBuilder.h"

#include "game/daily/DailyRun.h"
#include "game/daily/GhostRunner.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scene/ui/LayoutParts.h"
#include "scene/ui/UIElementIndex.h"

namespace scene {

namespace {

// Just under the runner (drawn at 20), so the player's own runner stays in front of its ghost.
constexpr int kGhostSortingOrder = 19;

game::GhostRunner& MakeGhost(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("DailyGhost");
    auto& ghost = object.AddComponent<game::GhostRunner>();
    ghost.look = object.AddComponent<engine::SpriteRenderer>(nullptr, kGhostSortingOrder);
    // The ghost starts inactive and its renderer has no sprite yet, so nothing shows until other
    // code supplies both.
    object.SetActive(false);
    return ghost;
}

}  // namespace

bool DailyBuilder::Build(engine::Scene& scene, const std::string& contentVersion, const UIElementIndex& elements,
                         const std::string& layoutFolder, std::vector<engine::ContentError>& errors) {
    auto& daily = scene.CreateObject("DailyRun").AddComponent<game::DailyRun>();
    daily.contentVersion = contentVersion;
    daily.ghost = MakeGhost(scene);
    LayoutParts find(elements, layoutFolder, "the daily run", errors);
    daily.canvasDaily = find.Part<engine::Panel>("canvasDaily", "a panel");
    daily.dailyDateText = find.Part<engine::UIText>("dailyDateText", "a text");
    daily.dailyAnimalImage = find.Part<engine::UIImage>("dailyAnimalImage", "an image");
    daily.dailyAnimalText = find.Part<engine::UIText>("dailyAnimalText", "a text");
    daily.dailyBestText = find.Part<engine::UIText>("dailyBestText", "a text");
    daily.dailyStreakText = find.Part<engine::UIText>("dailyStreakText", "a text");
    daily.dailyNoticeText = find.Part<engine::UIText>("dailyNoticeText", "a text");
    daily.ghostGapText = find.Part<engine::UIText>("ghostGapText", "a text");
    // Each pass appends one entry whatever the lookup gives, so boardRows[i] stays paired with
    // element "dailyRow" + i, from 0 to 29.
    for (int i = 0; i < kBoardRows; ++i)
        daily.boardRows.emplace_back(find.Part<engine::UIText>("dailyRow" + std::to_string(i), "a text"));
    // Answered only after every lookup has run; on false the manager and ghost remain in the
    // scene.
    return find.Complete();
}

}  // namespace scene
