#pragma once
// The settings half of the accessibility page: the assist speed and reduced motion, stored at once and
// applied at start, and the bests of the runs the assist slowed, which the game-over panel marks.

#include "game/access/AssistedBests.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIText.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// The player's accessibility choices.
class AccessSettings : public engine::Component {
public:
    /// Stored key of the assist speed, in percent of the normal pace (100, 85 or 70; default 100).
    static constexpr const char* kAssistKey = "AssistSpeed";

    /// Stored key of reduced motion (1 = on, default 0).
    static constexpr const char* kReducedMotionKey = "ReducedMotion";

    /// The assist speeds the page offers, in percent, in the order a press walks them.
    static constexpr int kAssistChoices[] = {100, 85, 70};

    /// Assist speed in percent.
    int assistPercent = 100;
    /// No camera shake, no hit flash, panels appear and go without moving.
    bool reducedMotion = false;

    /// The bests of assisted runs.
    AssistedBests assistedBests;

    /// The assist button's label ("100 %").
    engine::Ref<engine::UIText> assistLabel;
    /// The game-over panel's mark of an assisted run, and its text ("Assist 70 %").
    engine::Ref<engine::GameObject> assistBadge;
    engine::Ref<engine::UIText> assistBadgeText;
    /// The on and off looks of the reduced-motion switch.
    engine::Ref<engine::GameObject> reducedMotionGO, reducedMotionGO2;

    /// Registers "AccessSettings.NextAssist" and ".ToggleReducedMotion".
    static void RegisterOperations(engine::Scene& scene);

    /// Reads the stored choices (one not offered counts as the default).
    void Awake() override;
    /// Applies them and shows them on the page.
    void Start() override;
    /// Stops following the language.
    void OnDestroy() override;

    /// The pace the game runs at (1 normal).
    float Pace() const { return static_cast<float>(assistPercent) / 100.0f; }
    /// Whether the assist slows the game now.
    bool AssistOn() const { return assistPercent != 100; }

    /// The next assist speed.
    void NextAssist();
    /// Switches reduced motion.
    void ToggleReducedMotion();
    /// Scores a finished run played with the assist on against the assisted bests only; whether it
    /// beat one of them.
    bool ScoreAssistedRun(int distance, int seconds);

private:
    void Apply();
    void Store();
    void ShowChoices();
    void StillPanels();

    int localeSubscription_ = 0;
};

/// The scene's reduced-motion choice (off in a scene without the settings).
bool ReducedMotion(const engine::Scene& scene);

}  // namespace game
