/*
 * Flattens the object trees under the root canvases into one list of elements, with final boxes,
 * opacity and input state, and uses it for drawing, hit tests, focus and presses by name. Collect
 * builds that list in drawing order, so Draw reads it forwards while hit tests read it backwards.
 * The list is rebuilt on every call; only the canvases and component lookups are cached, keyed to
 * the scene's component set revision. LateUpdate handles the pointer first, then the key or scan
 * focus, then the screen stack. Elements hold plain pointers into the scene, so a click, which may
 * change the scene, comes after the list has been used.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/ads/AdService.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGridLayout.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace engine {

namespace {

std::string Quoted(const std::string& name) { return "'" + name + "'"; }

// The search starts at the parent, so a canvas does not find itself. Nested canvases are reached
// through their root's tree; treating them as roots too would collect their elements twice.
bool IsRootCanvas(const Canvas& canvas) {
    const GameObject* parent = canvas.gameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// Depth first, parent before children. A match left in found ends the rest of the search, across
// canvases too. An object being destroyed hides its whole subtree, while an inactive one is still
// searched.
void FindIn(GameObject& object, std::string_view name, GameObject*& found) {
    if (found || object.IsDestroying()) return;
    if (object.name == name) {
        found = &object;
        return;
    }
    for (GameObject* child : object.Children()) FindIn(*child, name, found);
}

// A see-through button shows nothing: a hidden step is not offered to the keys, but one that
// covers the screen is "tap anywhere" (the start screen's start) and is.
bool ShowsSomething(const GameObject& object);

// Compares areas: the frame is 1280 x 720 = 921600, so a box of 829440 or more counts as covering
// the screen. A 1280 x 640 button (819200) falls short and must show something of its own.
bool Offered(const GameObject& object, Rect box) {
    const Rect frame = UIRect::kFrame;
    const bool coversScreen = box.w * box.h >= 0.9f * frame.w * frame.h;
    return coversScreen || ShowsSomething(object);
}

// An image with alpha 0 or an empty text does not count, but an icon or label on a child at any
// depth does. Panel opacity is not looked at here; FocusCandidates tests it through the element's
// opacity.
bool ShowsSomething(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (const UIImage* image : object.GetComponents<UIImage>())
        if (image->enabled && image->color.a > 0.0f) return true;
    for (const UIText* text : object.GetComponents<UIText>())
        if (text->enabled && !text->text.empty()) return true;
    for (const GameObject* child : object.Children())
        if (ShowsSomething(*child)) return true;
    return false;
}

}  // namespace

void UISystem::LateUpdate(float /*dt*/) {
    const Input& input = scene_.input();
    const bool down = input.PointerPhysicallyDown();
    // A press also counts when the pointer is found down after a frame in which it was up. For a
    // tap that starts and ends within one frame, pressed is true and down is false, so BeginPress
    // and EndPress both run below, in that order.
    const bool pressed = input.PointerPressedThisFrame() || (down && !wasDown_);
    const Vec2 at = input.PointerPosition();
    // While the focus walks by itself a press anywhere is the one switch, never a press of what lies under it.
    if (pressed && !Scanning()) BeginPress(at);
    if (!down && (wasDown_ || pressed) && !Scanning()) EndPress(at);
    wasDown_ = down;
    // Runs after the pointer, so the focus works on the interface as a click just left it. Follow
    // comes last, after the pointer and focus clicks of this frame.
    WalkFocus();
    screens_.Follow();
}

// Turning this off also makes Scanning() false, which gives pointer presses back to BeginPress and
// EndPress. The scan interval is kept, so scanning resumes when walking is allowed again.
void UISystem::SetFocusWalkable(bool walkable) {
    focusWalkable_ = walkable;
    if (!walkable) focus_.Clear();
}

// Stores the frame number instead of a flag, so the claim lapses by itself on the next frame. It
// has to be made before this frame's LateUpdate to have an effect.
void UISystem::TakeKeysThisFrame() { keysTakenInFrame_ = scene_.time().FrameCount(); }

void UISystem::WalkFocus() {
    if (Scanning()) return ScanFocus();
    if (keysTakenInFrame_ == scene_.time().FrameCount()) return;
    if (!focusWalkable_ || !focus_.Wanted(scene_.input())) return;
    // Laying out the whole interface is the costly part, so it waits until the checks above have
    // passed. The one list then serves both the candidates and the top screen.
    const std::vector<Element> elements = Collect();
    const std::vector<MenuFocus::Candidate> candidates = FocusCandidates(elements);
    // On a screen on top the focus starts on its way back (a question's Cancel), never on Quit.
    const Panel* top = TopScreenIn(elements);
    UIButton* start = top ? BackButtonOf(*top, candidates) : nullptr;
    if (UIButton* button = focus_.Update(scene_.input(), candidates, start)) button->Click();
}

void UISystem::ScanFocus() {
    // An ad on screen takes the switch (the app hands it the press); the scan waits under it.
    if (const AdService* ads = scene_.services().ads; ads && ads->Showing()) return;
    const Input& input = scene_.input();
    // Keys a component took (a key being bound) are its answer; a pointer press still presses.
    const bool keysTaken = keysTakenInFrame_ == scene_.time().FrameCount();
    const bool pressed = keysTaken ? input.PointerPressedThisFrame() : FocusScan::SwitchPressed(input);
    const std::vector<Element> elements = Collect();
    const std::vector<MenuFocus::Candidate> candidates = FocusCandidates(elements);
    Panel* top = TopScreenIn(elements);
    UIButton* start = top ? BackButtonOf(*top, candidates) : nullptr;
    if (UIButton* button = scan_.Update(scene_.time().UnscaledNow(), pressed, candidates, top, start, focus_))
        button->Click();
}

// The order of backButtons is the order of preference. A way back that is gone, hidden, greyed out
// or covered is not among the candidates, so the next one is tried; nullptr means none can be
// focused.
UIButton* UISystem::BackButtonOf(const Panel& screen, const std::vector<MenuFocus::Candidate>& candidates) {
    for (const Ref<GameObject>& back : screen.backButtons) {
        UIButton* button = back ? back->GetComponent<UIButton>() : nullptr;
        for (const MenuFocus::Candidate& c : candidates)
            if (button && c.button == button) return button;
    }
    return nullptr;
}

// Tests takesInput, not hittable, so a panel with nothing of its own to hit still counts as a
// screen. BlockUnderTopScreen leaves takesInput alone, so the answer is the same before and after
// it runs.
Panel* UISystem::ScreenOn(const Element& element) {
    if (!element.takesInput) return nullptr;
    for (Panel* panel : element.parts->panels)
        if (panel->enabled && panel->TakesEveryPress()) return panel;
    return nullptr;
}

Panel* UISystem::TopScreen() const { return TopScreenIn(Collect()); }

Panel* UISystem::TopScreenIn(const std::vector<Element>& elements) {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (Panel* screen = ScreenOn(*it)) return screen;
    return nullptr;
}

bool UISystem::PressBack() {
    Panel* top = TopScreen();
    if (!top) return false;
    // Press returns the refusal, so an empty result means the click was accepted and the loop
    // stops. A refused way back lets the next one be tried.
    for (const Ref<GameObject>& back : top->backButtons)
        if (back && back->ActiveInHierarchy() && !Press(*back)) break;
    return true;
}

std::vector<MenuFocus::Candidate> UISystem::FocusCandidates(const std::vector<Element>& elements) const {
    std::vector<MenuFocus::Candidate> out;
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        UIButton* button = e.hittable && e.opacity > 0.0f ? FirstButton(*e.parts) : nullptr;
        if (!button || !button->enabled || !button->IsInteractable() || !Offered(*e.object, e.box)) continue;
        // Only a button a press on its middle would reach: one under a panel or a dialog is not offered.
        GameObject* top = nullptr;
        const Vec2 middle{e.box.x + e.box.w * 0.5f, e.box.y + e.box.h * 0.5f};
        // Walks from the topmost element down to element i itself: with 6 elements and i = 2, j
        // takes 5, 4, 3, 2. Whatever lies below i cannot cover it.
        for (size_t j = elements.size(); j-- > i && !top;)
            if (elements[j].hittable && elements[j].box.Contains(middle)) top = elements[j].object;
        // Compares buttons, not objects, because the topmost hit may be the button's own label or
        // icon.
        if (ButtonAt(top) == button) out.push_back({button, e.box});
    }
    return out;
}

// Any element hit counts as a press on the UI, with or without a button. A press that finds no
// button clears held_, so its release clicks nothing.
void UISystem::BeginPress(Vec2 at) {
    GameObject* hit = HitTest(at);
    lastPressOnUI_ = hit != nullptr;
    UIButton* button = ButtonAt(hit);
    // A greyed-out button is held too: its release is refused, and it may say why.
    held_.Reset(button);
}

void UISystem::EndPress(Vec2 at) {
    UIButton* pressedButton = held_.Get();
    // Cleared before the click, so HeldButton() is already empty while the button's handler runs,
    // and a release elsewhere drops the hold as well.
    held_.Reset();
    // A real click: the release lands on the same button the press did.
    if (pressedButton && ButtonAt(HitTest(at)) == pressedButton) pressedButton->Click();
}

UIButton* UISystem::ButtonAt(GameObject* hit) {
    // A hit on a button's icon or label belongs to the button.
    for (GameObject* o = hit; o; o = o->Parent()) {
        // A disabled button does not end the climb; an enabled one further up can still take the
        // hit. The canvas object's own button is tried before the climb stops there.
        if (auto* button = o->GetComponent<UIButton>(); button && button->enabled) return button;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// An enabled button makes its whole box hittable even when its images and texts ignore the
// pointer. Greyed-out buttons count too, as only the enabled flag is read.
bool UISystem::HasRaycastTarget(const UIParts& parts) {
    for (const UIImage* image : parts.images)
        if (image->enabled && image->raycastTarget) return true;
    for (const UIText* text : parts.texts)
        if (text->enabled && text->raycastTarget) return true;
    for (const UIButton* button : parts.buttons)
        if (button->enabled) return true;
    return false;
}

UIButton* UISystem::FirstButton(const UIParts& parts) { return parts.buttons.empty() ? nullptr : parts.buttons.front(); }

std::vector<Canvas*> UISystem::CanvasesInDrawOrder() const {
    // The cache holds every canvas, active or not. Enabled, active and sortingOrder can change
    // without a new revision, so they are read again on each call below.
    if (canvasesAt_ != scene_.ComponentSetRevision()) {
        canvases_ = scene_.FindObjectsOfType<Canvas>(true);
        canvasesAt_ = scene_.ComponentSetRevision();
    }
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : canvases_) {
        const GameObject& object = canvas->gameObject();
        if (canvas->enabled && !object.IsDestroying() && object.ActiveInHierarchy() && IsRootCanvas(*canvas))
            canvases.push_back(canvas);
    }
    // The sort must be stable so that equal orders keep creation order: A, B, C with orders 5, 0,
    // 5 come out as B, A, C.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

// Although const, this also arranges the enabled grids it passes, which moves their children.
std::vector<UISystem::Element> UISystem::Collect() const {
    std::vector<Element> out;
    for (Canvas* canvas : CanvasesInDrawOrder())
        CollectTree(canvas->gameObject(), UIRect::kFrame, UITransform{}, 1.0f, false, out);
    BlockUnderTopScreen(out);
    return out;
}

void UISystem::BlockUnderTopScreen(std::vector<Element>& elements) {
    // Elements come in drawing order, so everything before the last screen on top is under it; its
    // own elements and whatever draws over it follow it.
    for (size_t i = elements.size(); i-- > 0;) {
        // With the last screen at index 5 of 8, elements 0 to 4 lose hittable and 5 to 7 keep
        // theirs. Opacity is untouched, so what lies under is still drawn.
        if (!ScreenOn(elements[i])) continue;
        for (size_t under = 0; under < i; ++under) elements[under].hittable = false;
        return;
    }
}

// The layout, map, opacity and blocked state are passed by value, so what an element changes
// reaches its descendants but not its siblings. An element without a UIRect takes its parent's
// box.
void UISystem::CollectTree(GameObject& object, Rect parentLayout, UITransform toScreen, float opacity, bool blocked,
                           std::vector<Element>& out) const {
    if (!object.ActiveSelf() || object.IsDestroying()) return;
    // The reference points into an unordered_map, whose entries keep their address while others
    // are added, so elements collected earlier in the walk stay valid.
    const UIParts& parts = parts_.Of(scene_, object);
    if (parts.canvas) {
        // A canvas lays out in the whole frame, even nested (matching UIRect::ScreenRect).
        parentLayout = UIRect::kFrame;
        toScreen = UITransform{};
    }
    Rect layout = parentLayout;
    if (const UIRect* rect = parts.rect) {
        layout = rect->LayoutIn(parentLayout);
        // The element's own look is applied first, then those of its ancestors. Under a map of
        // scale 0.5 and shift (10, 0), a look that only shifts by (20, 0) gives scale 0.5 and
        // shift 20 * 0.5 + 10 = 20.
        toScreen = toScreen.After(rect->Look(layout));
    }
    for (const Panel* panel : parts.panels) {
        if (!panel->enabled) continue;
        // Opacities multiply down the tree: 0.5 inside 0.5 gives 0.25. A blocked state, once set,
        // holds for everything below.
        opacity *= std::clamp(panel->opacity, 0.0f, 1.0f);
        blocked = blocked || !panel->blocksInput;
    }
    // Opacity does not affect hittable, so a fully transparent element can still catch the
    // pointer. takesInput does need opacity above 0.
    out.push_back({&object, &parts, toScreen.Apply(layout), opacity, !blocked && HasRaycastTarget(parts),
                   !blocked && opacity > 0.0f});
    // A grid places its children before they are laid out, so entries shown or hidden this frame
    // already sit in their cells.
    if (const UIGridLayout* grid = parts.grid; grid && grid->enabled)
        grid->Arrange({layout.w, layout.h});
    for (GameObject* child : object.Children()) CollectTree(*child, layout, toScreen, opacity, blocked, out);
}

GameObject* UISystem::HitTest(Vec2 point) const {
    const std::vector<Element> elements = Collect();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->hittable && it->box.Contains(point)) return it->object;
    return nullptr;
}

bool UISystem::IsPointerOverUI() const {
    const Input& input = scene_.input();
    if (!input.PointerPhysicallyDown() && !input.PointerPressedThisFrame()) return false;
    return HitTest(input.PointerPosition()) != nullptr;
}

std::optional<std::string> UISystem::Press(GameObject& element) {
    // Worked out before the click, since the handler may hide or change the element.
    const std::optional<std::string> refusal = Refusal(element);
    UIButton* button = element.GetComponent<UIButton>();
    // An empty refusal already means an active object with an enabled button, so this check guards
    // the pointer only for the greyed-out case, which clicks and still returns its refusal.
    const bool there = !element.IsDestroying() && element.ActiveInHierarchy() && button && button->enabled;
    // A greyed-out button still hears the press, and may say why it cannot act.
    if (!refusal || (there && !button->IsInteractable())) button->Click();
    return refusal;
}

std::optional<std::string> UISystem::Refusal(const GameObject& element) const {
    const std::string name = Quoted(element.name);
    if (element.IsDestroying() || !element.ActiveInHierarchy()) return name + " is inactive";
    const UIButton* button = element.GetComponent<UIButton>();
    if (!button || !button->enabled) return name + " has no button";
    if (!button->IsInteractable()) return name + " is not interactable";
    // Asked before CoverRefusal so that the panel at fault gets named, and because CoverRefusal
    // has to lay out the whole interface.
    if (auto refusal = PanelRefusal(element)) return refusal;
    return CoverRefusal(element);
}

std::optional<std::string> UISystem::Press(std::string_view name) {
    GameObject* element = FindElement(name);
    if (!element) return "no UI element named '" + std::string(name) + "'";
    return Press(*element);
}

// Climbs from the element to the root and reports the nearest enabled panel that stops the press.
// Testing each opacity alone is enough, since one factor of 0 makes the product in CollectTree 0.
std::optional<std::string> UISystem::PanelRefusal(const GameObject& element) const {
    for (const GameObject* o = &element; o; o = o->Parent()) {
        for (const Panel* panel : o->GetComponents<Panel>()) {
            if (!panel->enabled) continue;
            const std::string where = Quoted(element.name) + " sits in panel " + Quoted(o->name);
            if (panel->opacity <= 0.0f) return where + " with opacity 0";
            if (!panel->blocksInput) return where + " that does not take input";
        }
    }
    return std::nullopt;
}

std::optional<std::string> UISystem::CoverRefusal(const GameObject& element) const {
    const std::vector<Element> elements = Collect();
    const auto own =
        std::find_if(elements.begin(), elements.end(), [&](const Element& e) { return e.object == &element; });
    if (own == elements.end()) return Quoted(element.name) + " is not under an active canvas";
    // The element may have lost hittable to a screen drawn over it. A screen that contains the
    // element is not its cover, so it is passed over.
    if (!own->hittable)
        for (auto it = elements.rbegin(); it != elements.rend(); ++it)
            if (ScreenOn(*it) && !element.IsDescendantOf(*it->object))
                return Quoted(element.name) + " is under " + Quoted(it->object->name) + ", which takes every press";
    const Vec2 centre = own->box.Center();
    // The topmost hittable box over the centre decides. If it belongs to a descendant such as the
    // button's label, the element is not covered; the message after the loop is for a centre that
    // no hittable box holds.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->hittable || !it->box.Contains(centre)) continue;
        if (it->object->IsDescendantOf(element)) return std::nullopt;
        return Quoted(element.name) + " is covered by " + Quoted(it->object->name);
    }
    return "nothing can be hit at the centre of " + Quoted(element.name);
}

std::vector<std::string> UISystem::VisiblePanels() const {
    std::vector<std::string> names;
    // Duplicates are found by object, not by name, so two different objects that share a name are
    // both listed.
    std::vector<const GameObject*> listed;
    for (const Panel* panel : scene_.FindObjectsOfType<Panel>()) {
        const GameObject& object = panel->gameObject();
        // An object with two Panels is listed once.
        if (!panel->enabled || std::find(listed.begin(), listed.end(), &object) != listed.end()) continue;
        if (Panel::EffectiveOpacity(object) <= 0.0f) continue;
        names.push_back(object.name);
        listed.push_back(&object);
    }
    return names;
}

void UISystem::Draw(DrawList& list) const {
    for (const Element& e : Collect()) {
        if (e.opacity <= 0.0f) continue;
        Color tint;
        // The held look lasts until the release, even if the pointer slides off the button. The
        // tint goes to this element's images only, not to its texts or children.
        if (const UIButton* button = FirstButton(*e.parts); button && button->enabled)
            tint = button->Tint(held_.Get() == button);
        for (const UIImage* image : e.parts->images)
            if (image->enabled) image->DrawInto(list, e.box, tint, e.opacity);
        for (const UIText* text : e.parts->texts)
            if (text->enabled) text->DrawInto(list, e.box, e.opacity, textScale_);
    }
    // Drawn last, so the focus mark lies over every element.
    focus_.Draw(list);
}

// Searches canvases in creation order, whatever their sortingOrder, so with duplicate names the
// match need not be the one drawn on top.
GameObject* UISystem::FindElement(std::string_view name) const {
    GameObject* found = nullptr;
    for (Canvas* canvas : scene_.FindObjectsOfType<Canvas>(true))
        if (IsRootCanvas(*canvas)) FindIn(canvas->gameObject(), name, found);
    return found;
}

}  // namespace engine
