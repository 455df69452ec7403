/*
 * Creates the mission board object, gives it the missions and currency icons, and ties it to the
 * layout elements that show them. One LayoutParts finder does the lookups for every screen and
 * remembers whether something was missing, so the build runs to its end and answers for all
 * elements at once.
 */
#include "scene/missions/MissionsBuilder.h"

#include <string>

#include "game/missions/MissionBoard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scene/missions/MissionsContent.h"
#include "scene/ui/LayoutParts.h"
#include "scene/ui/UILayoutLoader.h"

namespace scene {

namespace {

// One row of a screen's missions: its panel, text, count, bar, reward and reward icon.
game::MissionBoard::Row FindRow(LayoutParts& find, const std::string& name) {
    game::MissionBoard::Row row;
    row.row = find.Element(name);
    row.text = find.Part<engine::UIText>(name + "Text", "a text");
    row.count = find.Part<engine::UIText>(name + "Count", "a text");
    row.bar = find.Part<engine::UIImage>(name + "Bar", "an image");
    row.reward = find.Part<engine::UIText>(name + "Reward", "a text");
    row.rewardIcon = find.Part<engine::UIImage>(name + "RewardIcon", "an image");
    return row;
}

}  // namespace

bool BuildMissionBoard(engine::Scene& scene, const std::filesystem::path& contentDir, const UIElementIndex& elements,
                       UIArt& art, std::vector<engine::ContentError>& errors) {
    auto& board = scene.CreateObject("MissionBoard").AddComponent<game::MissionBoard>();
    board.missions = MissionsContent::Load(contentDir, errors).missions;
    board.coinIcon = art.Icon("coin");
    board.diamondIcon = art.Icon("diamond");
    LayoutParts finder(elements, (contentDir / UILayoutLoader::kFolder).string(), "the missions", errors);
    for (const char* screen : kMissionScreens) {
        std::array<game::MissionBoard::Row, game::MissionBoard::kActiveCount> rows;
        // On the "start" screen, i = 0 gives the row "startMission0", and FindRow adds the
        // endings, as in "startMission0Text". The row count is the board's own kActiveCount, while
        // MissionsContent checks against a separate constant; change them together.
        for (int i = 0; i < game::MissionBoard::kActiveCount; ++i)
            rows[static_cast<size_t>(i)] = FindRow(finder, std::string(screen) + "Mission" + std::to_string(i));
        board.screens.push_back(rows);
    }
    board.completeBadge = finder.Element("missionCompleteBadge");
    // Asked last, so that the badge counts too.
    return finder.Complete();
}

}  // namespace scene
