#pragma once
// The controls half of the accessibility page: which key and controller button jump, use the
// ability and pause. A binding button starts listening; the next key or button of its kind binds
// (Escape cancels); one another action holds asks first whether to swap the two. Every change is
// stored at once under its own key and reaches the input at once; the stored bindings apply at start.

#include <optional>

#include "game/access/KeyBindingTable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIText.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// The player's key and button bindings and the page's binding flow.
class ControlBindings : public engine::Component {
public:
    /// The label of each binding button, in the order of `kControlActions`, key then button.
    engine::Ref<engine::UIText> jumpKeyLabel, jumpPadLabel, abilityKeyLabel, abilityPadLabel, pauseKeyLabel,
        pausePadLabel;
    /// "Press the new key or button for ...", shown while listening.
    engine::Ref<engine::Panel> canvasBindKey;
    /// The action being bound, on that panel.
    engine::Ref<engine::UIText> bindActionText;
    /// "That one is already used by ... Swap them?"
    engine::Ref<engine::Panel> canvasBindSwap;
    /// The action holding the key, on that question.
    engine::Ref<engine::UIText> swapActionText;

    /// Registers "ControlBindings.Listen" (argument "jumpKey", "abilityPad", ...), ".CancelListen",
    /// ".Swap", ".CancelSwap" and ".ResetToDefaults".
    static void RegisterOperations(engine::Scene& scene);

    /// Reads the stored bindings (a stored set that is not usable counts as the defaults).
    void Awake() override;
    /// Hands the jump keys to the input and shows the labels.
    void Start() override;
    /// Listens for the new key while a binding button asked.
    void Update() override;
    /// Stops following the language.
    void OnDestroy() override;

    /// The bindings now.
    const KeyBindingTable& Table() const { return table_; }
    /// Whether a key of the action went down this frame.
    bool Pressed(ControlAction action) const;
    /// The slot being listened for, if any.
    std::optional<BindingSlot> Listening() const { return listening_; }
    /// The slot waiting for the swap question's answer, if any.
    std::optional<BindingSlot> AskingToSwap() const { return swapSlot_; }

    /// Starts listening for a slot's new key.
    void Listen(BindingSlot slot);
    /// Stops listening; nothing changes.
    void CancelListen();
    /// Offers a key to the slot being listened for: it binds, or asks when another action holds it.
    void Offer(engine::Key key);
    /// Answers the swap question with yes: the two actions trade keys.
    void Swap();
    /// Answers the swap question with no.
    void CancelSwap();
    /// Every binding back to the game's own keys.
    void ResetToDefaults();

private:
    void Store(BindingSlot slot);
    void Apply();
    void ShowLabels();
    static void Show(const engine::Ref<engine::Panel>& panel, bool shown);

    KeyBindingTable table_;
    std::optional<BindingSlot> listening_;
    std::optional<BindingSlot> swapSlot_;
    engine::Key swapKey_ = engine::Key::Space;
    int localeSubscription_ = 0;
};

/// Whether a key of the action went down this frame, as the scene's bindings (or, in a scene
/// without them, the defaults) say.
bool BoundKeyPressed(engine::Scene& scene, ControlAction action);

}  // namespace game
