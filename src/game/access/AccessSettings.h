#pragma once
// The settings half of the accessibility page: the assist speed, reduced motion, larger text and
// one-switch play (with its scan's interval), stored at once and applied at start, and the bests
// of the runs the assist slowed, which the game-over panel marks.

#include <vector>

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

    /// Stored key of one-switch play (1 = on, default 0).
    static constexpr const char* kOneSwitchKey = "OneSwitch";

    /// Stored key of the one-switch scan's interval, in milliseconds (one of `scanChoicesMs`).
    static constexpr const char* kScanKey = "ScanInterval";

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

    /// One input does everything: it jumps in a run, and on every other screen the focus walks the
    /// buttons by itself and the input presses the focused one.
    bool oneSwitch = false;
    /// The scan's interval now, in milliseconds.
    int scanMs = 1200;
    /// The intervals the page offers, in the order a press walks them, and the first launch's (from
    /// content/access.json, set by the builder).
    std::vector<int> scanChoicesMs{800, 1200, 1600, 2000};
    int defaultScanMs = 1200;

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
    /// The on and off looks of the one-switch switch, and the interval button's label ("1.2 s").
    engine::Ref<engine::GameObject> oneSwitchGO, oneSwitchGO2;
    engine::Ref<engine::UIText> scanLabel;

    /// Registers "AccessSettings.NextAssist", ".ToggleReducedMotion", ".ToggleLargerText",
    /// ".ToggleOneSwitch" and ".NextScanInterval".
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
    /// Switches one-switch play.
    void ToggleOneSwitch();
    /// The next scan interval.
    void NextScanInterval();
    /// The scan's interval in seconds.
    float ScanSeconds() const { return static_cast<float>(scanMs) / 1000.0f; }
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
