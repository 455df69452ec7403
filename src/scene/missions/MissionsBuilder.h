#pragma once
// Puts the mission board into the scene: the missions of content/missions.json, and its rows on the
// start screen, the missions screen and the game-over panel.

#include <filesystem>
#include <vector>

#include "platform/content/ContentError.h"
#include "scene/ui/UIArt.h"
#include "scene/ui/UIElementIndex.h"

namespace engine {
class Scene;
}  // namespace engine

namespace scene {

/// Builds the board; false (with the errors) when an element its rows need is missing.
bool BuildMissionBoard(engine::Scene& scene, const std::filesystem::path& contentDir, const UIElementIndex& elements,
                       UIArt& art, std::vector<engine::ContentError>& errors);

/// The screens that show the missions, by the prefix of their rows' element names ("startMission0Text").
inline constexpr const char* kMissionScreens[] = {"start", "missionsScreen", "gameover"};

}  // namespace scene
