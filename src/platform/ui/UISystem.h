#pragma once
// The UI of a scene: finds canvases, draws them, hit-tests the pointer, clicks buttons and lets
// the simulator press buttons by name.
//
// Input is read once per frame in LateUpdate (after every Update, inside Scene::Tick), so the app
// only has to pump input before ticking. A press remembers the topmost element hit; a release over
// the same button clicks it. A press and release within one frame clicks too.
//
// A screen on top (a Panel with a way back) takes every press while it shows: nothing drawn under
// it can be hit, focused or pressed by name, and Back presses its way back (PressBack).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/FocusScan.h"
#include "platform/ui/MenuFocus.h"
#include "platform/ui/ScreenStack.h"
#include "platform/ui/UIParts.h"
#include "platform/ui/UITransform.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;
class UIButton;

/// Per-scene UI: drawing, hit testing, clicks and presses by name.
class UISystem : public SceneSystem {
public:
    /// The system of a scene (made by scene.System<UISystem>()).
    explicit UISystem(Scene& scene) : scene_(scene) {}

    /// Reads the pointer: presses remember the element hit, releases click buttons.
    void LateUpdate(float dt) override;

    /// The topmost element that can be hit at a point, or nullptr.
    GameObject* HitTest(Vec2 point) const;
    /// True while the pointer is down (or went down this frame) over an element that can be hit; a
    /// resting mouse, or Space held, does not count.
    bool IsPointerOverUI() const;
    /// True when the most recent pointer press landed on an element (until the next press).
    bool LastPressWasOnUI() const { return lastPressOnUI_; }
    /// The button held since a press on it, or nullptr.
    UIButton* HeldButton() const { return held_.Get(); }

    /// Clicks an element's button as a player would; returns why not when it cannot be pressed.
    std::optional<std::string> Press(GameObject& element);
    /// Why Press would refuse the element now, without pressing it; nothing when it would click.
    std::optional<std::string> Refusal(const GameObject& element) const;
    /// Presses the element of that name (see FindElement).
    std::optional<std::string> Press(std::string_view name);
    /// Names of Panel objects active in the hierarchy whose effective opacity is above 0.
    std::vector<std::string> VisiblePanels() const;
    /// Adds every visible element: canvases by sortingOrder, elements depth first, images then texts.
    void Draw(DrawList& list) const;
    /// Draws every text at its size times `scale` (1 as designed; the larger-text setting raises it).
    /// Texts are fitted to their boxes as they are drawn, so a screen already open follows at once.
    void SetTextScale(float scale) { textScale_ = scale; }
    /// The scale every text is drawn at.
    float TextScale() const { return textScale_; }
    /// The first element of that name under any canvas, active or not, in canvas creation order.
    GameObject* FindElement(std::string_view name) const;
    /// Whether keys and the d-pad walk the buttons now (not in a run, where they steer the runner).
    void SetFocusWalkable(bool walkable);
    /// One-switch play: the focus walks the buttons by itself, a step every `seconds` (0 stops it),
    /// and the one switch presses the focused button; a pointer press then presses it too, wherever
    /// it lands.
    void SetScanInterval(float seconds) { scan_.SetInterval(seconds); }
    /// Whether the focus walks by itself now (one-switch play, and not in a run).
    bool Scanning() const { return scan_.On() && focusWalkable_; }
    /// Leaves this frame's keys to a component that took them for itself (a key being bound): the
    /// focus neither walks nor presses on them.
    void TakeKeysThisFrame();
    /// The button the keys or the d-pad focused, or nullptr.
    UIButton* FocusedButton() const { return focus_.Focused(); }
    /// Active root canvases in drawing order (lowest sortingOrder first).
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    /// Watches a screen on top, so the screens opened from it close when it does.
    void WatchScreen(Panel& screen) { screens_.Watch(screen); }
    /// The screen on top that shows, drawn over every other one, or nullptr.
    Panel* TopScreen() const;
    /// Back: presses the way back of the screen on top. False when no screen on top shows (the
    /// start screen or a run), true when one does, even if none of its ways back can be pressed now.
    bool PressBack();

private:
    /// One element as laid out this moment.
    struct Element {
        GameObject* object = nullptr;
        // Its UI components (valid until the scene's components change).
        const UIParts* parts = nullptr;
        Rect box;
        float opacity = 1.0f;
        bool hittable = false;
        // Shows and takes input: a screen on top counts only then.
        bool takesInput = false;
    };
    std::vector<Element> Collect() const;
    void CollectTree(GameObject& object, Rect parentLayout, UITransform toScreen, float opacity, bool blocked,
                     std::vector<Element>& out) const;
    std::optional<std::string> PanelRefusal(const GameObject& element) const;
    std::optional<std::string> CoverRefusal(const GameObject& element) const;
    static void BlockUnderTopScreen(std::vector<Element>& elements);
    static Panel* ScreenOn(const Element& element);
    static UIButton* BackButtonOf(const Panel& screen, const std::vector<MenuFocus::Candidate>& candidates);
    void BeginPress(Vec2 at);
    void EndPress(Vec2 at);
    static UIButton* ButtonAt(GameObject* hit);
    static bool HasRaycastTarget(const UIParts& parts);
    static UIButton* FirstButton(const UIParts& parts);

    std::vector<MenuFocus::Candidate> FocusCandidates(const std::vector<Element>& elements) const;
    static Panel* TopScreenIn(const std::vector<Element>& elements);
    void WalkFocus();
    void ScanFocus();

    Scene& scene_;
    // Every canvas of the scene in creation order, as found at canvasesAt_ (the scene's component
    // set revision): the walk over every component is done again only when that set changes.
    mutable std::vector<Canvas*> canvases_;
    mutable uint64_t canvasesAt_ = 0;
    mutable UIPartsCache parts_;
    MenuFocus focus_;
    FocusScan scan_;
    ScreenStack screens_;
    bool focusWalkable_ = true;
    float textScale_ = 1.0f;
    // The frame whose keys a component took (FrameCount), or none.
    uint64_t keysTakenInFrame_ = 0;
    Ref<UIButton> held_;
    bool wasDown_ = false;
    bool lastPressOnUI_ = false;
};

}  // namespace engine
