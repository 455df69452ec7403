/*
 * Lets the player choose the key and controller button of each action. Listen opens a question,
 * Update passes a pressed key to Offer, and Offer binds it or, when another action holds it, opens
 * the swap question that Swap or CancelSwap answers. At most one question is open: Listen drops a
 * pending swap, and Offer stops listening before it asks for one. A change the player makes goes
 * into the table, then to the store, and then through Apply to the input and the labels.
 */
#include "game/access/ControlBindings.h"

#include <string>

#include "game/access/KeyLabel.h"
#include "platform/core/Input.h"
#include "platform/core/KeyNames.h"
#include "platform/localization/LocalizationService.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UISystem.h"

namespace game {

namespace {

// Picked by the enum's value, so the order must stay that of ControlAction. The words are also the
// texts handed to the translation, and SlotNamed builds the operation arguments from them.
constexpr const char* kActionWords[] = {"Jump", "Ability", "Pause"};

std::optional<BindingSlot> SlotNamed(const std::string& name) {
    for (ControlAction action : kControlActions)
        for (bool pad : {false, true}) {
            const std::string word = kActionWords[static_cast<int>(action)];
            std::string lower = word;
            // This needs a word that starts with a plain capital letter: 'J' becomes 'j', so
            // "Jump" yields "jumpKey" and "jumpPad".
            lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
            if (name == lower + (pad ? "Pad" : "Key")) return BindingSlot{action, pad};
        }
    return std::nullopt;
}

std::string ActionWord(ControlAction action, const engine::LocalizationService* localization) {
    return engine::LocalizationService::Translate(localization, kActionWords[static_cast<int>(action)]);
}

}  // namespace

void ControlBindings::RegisterOperations(engine::Scene& scene) {
    auto on = [&scene](const char* name, void (*call)(ControlBindings&, const std::string&)) {
        scene.operations().Register(std::string("ControlBindings.") + name, [&scene, call](const std::string& arg) {
            if (ControlBindings* controls = scene.Single<ControlBindings>()) call(*controls, arg);
        });
    };
    on("Listen", [](ControlBindings& c, const std::string& arg) {
        if (const std::optional<BindingSlot> slot = SlotNamed(arg))
            c.Listen(*slot);
        else
            c.scene().log().Write(
                "UI: ControlBindings.Listen needs jumpKey, jumpPad, abilityKey, abilityPad, "
                "pauseKey or pausePad, got '" +
                arg + "'");
    });
    on("CancelListen", [](ControlBindings& c, const std::string&) { c.CancelListen(); });
    on("Swap", [](ControlBindings& c, const std::string&) { c.Swap(); });
    on("CancelSwap", [](ControlBindings& c, const std::string&) { c.CancelSwap(); });
    on("ResetToDefaults", [](ControlBindings& c, const std::string&) { c.ResetToDefaults(); });
}

void ControlBindings::Awake() {
    const engine::PreferencesStore* prefs = scene().services().prefs;
    if (!prefs) return;  // a scene without a store keeps the game's own keys
    // The stored keys are gathered in a table of their own, so an early return leaves table_
    // untouched. A slot whose stored name gives no key keeps what a new table holds.
    KeyBindingTable stored;
    for (ControlAction action : kControlActions)
        for (bool pad : {false, true}) {
            const BindingSlot slot{action, pad};
            const std::optional<engine::Key> key =
                engine::KeyFromName(prefs->GetString(KeyBindingTable::StoredKey(slot)));
            // A key that cannot go there leaves every binding as it was made.
            if (key && !KeyBindingTable::Bindable(slot, *key)) return;
            if (key) stored.Bind(slot, *key);
        }
    // So does a set in which two actions would share a key.
    for (ControlAction action : kControlActions)
        for (bool pad : {false, true})
            if (stored.Holder({action, pad}, stored.Bound({action, pad}))) return;
    // Clashes are looked for once all slots are read. If jump and ability had traded keys, a check
    // during the reading could see one key in both places and refuse a valid set.
    table_ = stored;
}

void ControlBindings::Start() {
    // Word keys ("Space") follow a change of language.
    if (engine::LocalizationService* localization = scene().services().localization)
        localeSubscription_ = localization->Subscribe([this] { ShowLabels(); });
    Apply();
    // Both questions start closed, whatever the layout left them at.
    Show(canvasBindKey, false);
    Show(canvasBindSwap, false);
}

void ControlBindings::OnDestroy() {
    if (engine::LocalizationService* localization = scene().services().localization;
        localization && localeSubscription_)
        localization->Unsubscribe(localeSubscription_);
}

void ControlBindings::Update() {
    if (!listening_) return;  // no binding waits for a key
    engine::UISystem& ui = scene().System<engine::UISystem>();
    // The keys pressed while listening are the player's answer, not a walk of the page.
    ui.TakeKeysThisFrame();
    const engine::Input& input = scene().input();
    // Escape is Back: it presses the question's Cancel, whichever of us sees the frame first.
    if (input.KeyPressedThisFrame(engine::Key::Escape)) return;
    // The first key that fits the slot is the answer, and others are passed over while the
    // question stays open. The return matters: Offer clears listening_, which the loop's test
    // reads.
    for (engine::Key key : input.KeysPressedThisFrame())
        if (KeyBindingTable::Bindable(*listening_, key)) {
            Offer(key);
            return;
        }
}

bool ControlBindings::Pressed(ControlAction action) const { return table_.Pressed(scene().input(), action); }

bool BoundKeyPressed(engine::Scene& scene, ControlAction action) {
    if (const ControlBindings* controls = scene.Single<ControlBindings>()) return controls->Pressed(action);
    // A scene without the component falls back on a fresh table, so the actions still answer to
    // the game's own keys.
    return KeyBindingTable{}.Pressed(scene.input(), action);
}

void ControlBindings::Listen(BindingSlot slot) {
    listening_ = slot;
    swapSlot_.reset();
    if (bindActionText) bindActionText->SetText(ActionWord(slot.action, scene().services().localization));
    Show(canvasBindSwap, false);
    Show(canvasBindKey, true);
}

void ControlBindings::CancelListen() {
    listening_.reset();
    Show(canvasBindKey, false);
}

void ControlBindings::Offer(engine::Key key) {
    if (!listening_ || !KeyBindingTable::Bindable(*listening_, key)) return;
    // The slot is copied because CancelListen empties listening_.
    const BindingSlot slot = *listening_;
    CancelListen();
    // Nothing is bound while another action holds the key; the slot and key are remembered until
    // the player answers.
    if (const std::optional<BindingSlot> holder = table_.Holder(slot, key)) {
        swapSlot_ = slot;
        swapKey_ = key;
        if (swapActionText) swapActionText->SetText(ActionWord(holder->action, scene().services().localization));
        Show(canvasBindSwap, true);
        return;
    }
    table_.Bind(slot, key);
    Store(slot);
    Apply();
}

void ControlBindings::Swap() {
    if (!swapSlot_) return;  // no swap was asked (a stale press of the question's button)
    const BindingSlot slot = *swapSlot_;
    // The holder is looked up again because the bindings can change while the question is open,
    // for instance through ResetToDefaults. If the key has become free by then, it is simply
    // bound.
    if (const std::optional<BindingSlot> holder = table_.Holder(slot, swapKey_)) {
        table_.Swap(slot, *holder);
        // A swap changes two slots, so the other action's new key is stored here and this slot's
        // below. With one left out, the next start could find two actions on one key and drop the
        // whole set.
        Store(*holder);
    } else {
        table_.Bind(slot, swapKey_);
    }
    Store(slot);
    CancelSwap();
    Apply();
}

void ControlBindings::CancelSwap() {
    swapSlot_.reset();
    Show(canvasBindSwap, false);
}

void ControlBindings::ResetToDefaults() {
    table_.Reset();
    // The defaults are written over the stored keys; otherwise Awake would bring the old choices
    // back at the next start.
    for (ControlAction action : kControlActions)
        for (bool pad : {false, true}) Store({action, pad});
    Apply();
}

void ControlBindings::Store(BindingSlot slot) {
    // The key is stored by name, which Awake turns back into a key with KeyFromName.
    if (engine::PreferencesStore* prefs = scene().services().prefs)
        prefs->SetString(KeyBindingTable::StoredKey(slot), std::string(engine::KeyName(table_.Bound(slot))));
}

void ControlBindings::Apply() {
    // The input keeps its own list of pointer keys, so it must be told again after a change to the
    // table, or the old jump key would go on serving there.
    scene().input().SetPointerKeys(table_.KeysOf(ControlAction::Jump));
    ShowLabels();
}

void ControlBindings::ShowLabels() {
    // The order must match the loops below, action by action with the key before the pad: index 3
    // is the ability's pad label.
    const engine::Ref<engine::UIText>* labels[] = {&jumpKeyLabel,    &jumpPadLabel,  &abilityKeyLabel,
                                                   &abilityPadLabel, &pauseKeyLabel, &pausePadLabel};
    int at = 0;
    for (ControlAction action : kControlActions)
        for (bool pad : {false, true}) {
            const engine::Ref<engine::UIText>& label = *labels[at++];
            if (label) label->SetText(KeyLabel(table_.Bound({action, pad}), scene().services().localization));
        }
}

void ControlBindings::Show(const engine::Ref<engine::Panel>& panel, bool shown) {
    if (!panel) return;  // a layout without the question
    // Opacity and input blocking change together, so a hidden question does not go on blocking
    // input.
    panel->opacity = shown ? 1.0f : 0.0f;
    panel->blocksInput = shown;
}

}  // namespace game
