#pragma once
// The settings half of the accessibility page: the assist speed, stored at once and applied at start.

#include "platform/scene/Component.h"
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

    /// The assist speeds the page offers, in percent, in the order a press walks them.
    static constexpr int kAssistChoices[] = {100, 85, 70};

    /// Assist speed in percent.
    int assistPercent = 100;

    /// The assist button's label ("100 %").
    engine::Ref<engine::UIText> assistLabel;

    /// Registers "AccessSettings.NextAssist".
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

private:
    void Apply();
    void Store();
    void ShowChoices();

    int localeSubscription_ = 0;
};

}  // namespace game
