#pragma once
// One numbered button of the level picker: pressing it lays its chunk after the start chunk, then
// the end chunk, and sets the screens up for a test run that ends with the "Finished" panel and a
// way back to the picker.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Scene;
class UIText;
}  // namespace engine

namespace game {

class LevelManager;
class UIManager;

/// A level picker button for one chunk template of the level streamer.
class LevelPicker : public engine::Component {
public:
    /// Index of the chunk template in the streamer's Levels.
    int level = 0;
    /// The button's label.
    engine::Ref<engine::UIText> levelText;
    /// The screens controller.
    engine::Ref<UIManager> ui;
    /// The level streamer.
    engine::Ref<LevelManager> lvl_M;

    /// Finds the hub, the screens and the streamer.
    void Start() override;
    /// Starts the level test of this button's chunk.
    void _SpawnSpecificLevel();
    /// Sets the button's label.
    void UpdateText(const std::string& lvlText);
    /// Registers "LevelPicker._SpawnSpecificLevel" (argument: the button's object name).
    static void RegisterOperations(engine::Scene& scene);
};

}  // namespace game
