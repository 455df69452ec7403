#pragma once
// Puts the daily run into the scene: its manager, wired to the "Daily" panel's elements and the run
// screen's ghost marker, and the ghost's object (a picture with no body and no collider).

#include <string>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {
class Scene;
}  // namespace engine

namespace scene {

class UIElementIndex;

/// Builds and wires the daily run.
class DailyBuilder {
public:
    /// Rows of the board on the "Daily" panel: elements "dailyRow0" to "dailyRow29".
    static constexpr int kBoardRows = 30;

    /// Makes the daily run's manager and ghost; false (with the reasons in `errors`) when an element it
    /// needs is missing from the layouts in `layoutFolder`.
    static bool Build(engine::Scene& scene, const std::string& contentVersion, const UIElementIndex& elements,
                      const std::string& layoutFolder, std::vector<engine::ContentError>& errors);
};

}  // namespace scene
