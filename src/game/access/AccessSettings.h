#pragma once
// The settings half of the accessibility page: the assist speed, reduced motion and larger text,
// stored at once and applied at start, and the bests of the runs the assist slowed, which the
// game-over panel marks.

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

    /// Stored key of larger text (1 = on, default 0).
    static constexpr const char* kLargerTextKey = "LargerText";

    /// The assist speeds the page offers, in percent, in the order a press walks them.
    static constexpr int kAssistChoices[] = {100, 85, 70};

    /// Assist speed in percent.
    int assistPercent = 100;
    /// No camera shake, no hit flash, panels appear and go without moving, the scenery drifts slower.
    bool reducedMotion = false;
    /// Every text drawn at largerTextScale times its size.
    bool largerText = false;

    /// Scene value: the size of larger text.
    float largerTextScale = 1.25f;
    /// Scene value: the share of its usual speed across the screen the scenery keeps with reduced motion.
    float calmParallax = 0.5f;

    /// The bests of assisted runs.
    AssistedBests assistedBests;

    /// The assist button's label ("100 %").
    engine::Ref<engine::UIText> assistLabel;
    /// The game-over panel's mark of an assisted run, and its text ("Assist 70 %").
    engine::Ref<engine::GameObject> assistBadge;
    engine::Ref<engine::UIText> assistBadgeText;
    /// The on and off looks of the reduced-motion switch.
    engine::Ref<engine::GameObject> reducedMotionGO, reducedMotionGO2;
    /// The on and off looks of the larger-text switch.
    engine::Ref<engine::GameObject> largerTextGO, largerTextGO2;

    /// Registers "AccessSettings.NextAssist", ".ToggleReducedMotion" and ".ToggleLargerText".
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
    /// Switches larger text.
    void ToggleLargerText();
    /// The share of its usual speed across the screen the scenery keeps now (1 without reduced motion).
    float ParallaxShare() const { return reducedMotion ? calmParallax : 1.0f; }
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
/// The share of its usual speed across the screen the scenery keeps in the scene now (1 without the settings).
float ParallaxShare(const engine::Scene& scene);

}  // namespace game
