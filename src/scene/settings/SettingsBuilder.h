#pragma once
// The settings controller's scene values: the credits line and its names, the outside links from
// the game's fixed list, and the review prompts' death counts (from content/economy.json).

#include <filesystem>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/scene/Template.h"

namespace game {
class SettingsManager;
}  // namespace game

namespace scene {

class UIElementIndex;

/// The all-time runs lost that bring the first and the second review prompt.
struct ReviewPromptDeaths {
    int first = 5;
    int second = 15;
};

/// Fills in what the settings controller needs from the scene.
class SettingsBuilder {
public:
    /// The element the credits lines are cloned under (a grid of one column).
    static constexpr const char* kCreditParent = "creditParent";

    /// One credits line: a text with a Credits component.
    static engine::Template CreditLine();
    /// Wires the credits, the links and the prompt numbers; a missing piece is reported.
    static void Wire(game::SettingsManager& settings, const engine::Template& creditLine,
                     const UIElementIndex& elements, const std::filesystem::path& contentDir,
                     ReviewPromptDeaths prompts, std::vector<engine::ContentError>& errors);
};

}  // namespace scene
