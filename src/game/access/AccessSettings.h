#pragma once
// The settings half of the accessibility page: the assist speed, reduced motion, larger text and
// one-switch play with its step. Each choice is stored at once under its own key and applied at start.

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
    /// Stored key of the one-switch focus step, in tenths of a second (default 12).
    static constexpr const char* kOneSwitchStepKey = "OneSwitchStep";

    /// The assist speeds the page offers, in percent, in the order a press walks them.
    static constexpr int kAssistChoices[] = {100, 85, 70};
    /// The one-switch steps the page offers, in tenths of a second.
    static constexpr int kStepChoices[] = {12, 16, 20, 30, 8};
    /// How much larger text gets with the switch on.
    static constexpr float kLargerTextScale = 1.25f;

    /// Assist speed in percent.
    int assistPercent = 100;
    /// No camera shake, no hit flash, no sliding panels, slower scenery.
    bool reducedMotion = false;
    /// Every text 1.25 times its size.
    bool largerText = false;
    /// A single input does everything: the focus walks the buttons by itself.
    bool oneSwitch = false;
    /// How long the one-switch focus rests on a button, in tenths of a second.
    int oneSwitchStepTenths = 12;

    /// The assist button's label ("100 %").
    engine::Ref<engine::UIText> assistLabel;
    /// The on and off looks of the three switches.
    engine::Ref<engine::GameObject> reducedMotionGO, reducedMotionGO2, largerTextGO, largerTextGO2, oneSwitchGO,
        oneSwitchGO2;
    /// The step button's label ("1.2 s").
    engine::Ref<engine::UIText> oneSwitchStepLabel;

    /// Registers "AccessSettings.NextAssist", ".ToggleReducedMotion", ".ToggleLargerText",
    /// ".ToggleOneSwitch" and ".NextOneSwitchStep".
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
    /// The one-switch step in seconds.
    float OneSwitchStep() const { return static_cast<float>(oneSwitchStepTenths) / 10.0f; }

    /// The next assist speed.
    void NextAssist();
    /// Switches reduced motion.
    void ToggleReducedMotion();
    /// Switches larger text.
    void ToggleLargerText();
    /// Switches one-switch play.
    void ToggleOneSwitch();
    /// The next one-switch step.
    void NextOneSwitchStep();

private:
    void Apply();
    void Store();
    void ShowChoices();

    int localeSubscription_ = 0;
};

/// The scene's reduced-motion choice (off in a scene without the settings).
bool ReducedMotion(const engine::Scene& scene);

}  // namespace game
