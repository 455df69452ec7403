/*
 * Checks how the UI system finds the element under a point and turns pointer input into button
 * clicks, and what it answers when asked to press or look up elements by code. Pointer state lives
 * in the scene's input and is acted on when the scene ticks, so some tests set input by hand and
 * tick at chosen moments. Hit testing mirrors the draw order: what is drawn last is hit first.
 * Press() takes a separate route that clicks without a pointer, or returns the reason it cannot.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"

using namespace engine;

namespace {

using UISystemTest = UITestScene;

// Comparing names and not pointers makes a failed check readable, and gives a miss a name as well.
std::string NameOf(const GameObject* o) { return o ? o->name : "<none>"; }

}  // namespace

TEST_F(UISystemTest, HitTestFindsTheTopmostElementInDrawOrder) {
    GameObject& back = UIFactory::MakeImage(canvas, "Back", Box(0, 0, 400, 400), nullptr);
    UIFactory::MakeImage(back, "BackChild", Box(0, 0, 100, 100), nullptr);
    UIFactory::MakeImage(canvas, "Front", Box(50, 50, 100, 100), nullptr);

    EXPECT_EQ(NameOf(ui.HitTest({10, 10})), "BackChild");  // a child draws over its parent
    // The point lies in all three images. BackChild is deeper in the tree, but Front comes after
    // the whole Back subtree and so wins.
    EXPECT_EQ(NameOf(ui.HitTest({60, 60})), "Front");      // a later sibling draws over earlier ones
    EXPECT_EQ(NameOf(ui.HitTest({300, 300})), "Back");
    EXPECT_EQ(NameOf(ui.HitTest({500, 500})), "<none>");  // the canvas itself has no raycast target
}

TEST_F(UISystemTest, AHigherSortingOrderCanvasIsHitFirstWhateverTheCreationOrder) {
    canvas.GetComponent<Canvas>()->sortingOrder = 5;
    UIFactory::MakeImage(canvas, "High", Box(0, 0, 100, 100), nullptr);
    GameObject& low = UIFactory::MakeCanvas(scene, "LowCanvas", 1);
    UIFactory::MakeImage(low, "Low", Box(0, 0, 100, 100), nullptr);
    // LowCanvas was created later, so creation order alone would have picked Low.
    EXPECT_EQ(NameOf(ui.HitTest({50, 50})), "High");

    // Equal orders: the later canvas is on top.
    low.GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(NameOf(ui.HitTest({50, 50})), "Low");
}

TEST_F(UISystemTest, HitTestSkipsInactiveNonTargetsAndNonBlockingPanels) {
    // Floor fills the screen behind everything else, so a skipped element shows up as a hit on
    // Floor and not as a miss.
    UIFactory::MakeImage(canvas, "Floor", Box(0, 0, 1280, 720), nullptr);
    GameObject& front = UIFactory::MakeImage(canvas, "Front", Box(0, 0, 100, 100), nullptr);
    EXPECT_EQ(NameOf(ui.HitTest({50, 50})), "Front");

    front.SetActive(false);
    EXPECT_EQ(NameOf(ui.HitTest({50, 50})), "Floor");
    front.SetActive(true);

    front.GetComponent<UIImage>()->raycastTarget = false;
    EXPECT_EQ(NameOf(ui.HitTest({50, 50})), "Floor");
    front.GetComponent<UIImage>()->raycastTarget = true;

    // A panel that does not block input hides itself and everything below it from the pointer.
    GameObject& panel = UIFactory::MakePanel(canvas, "Overlay", UILayout::Fill(), Color{0, 0, 0, 0.5f});
    UIFactory::MakeButton(panel, "OverlayButton", Box(0, 0, 100, 100), "x");
    EXPECT_EQ(NameOf(ui.HitTest({50, 50})), "OverlayButton");
    EXPECT_EQ(NameOf(ui.HitTest({500, 500})), "Overlay");
    panel.GetComponent<Panel>()->blocksInput = false;
    // With the overlay's button out of the way too, the pointer falls through to Front, and
    // elsewhere to Floor.
    EXPECT_EQ(NameOf(ui.HitTest({50, 50})), "Front");
    EXPECT_EQ(NameOf(ui.HitTest({500, 500})), "Floor");

    // Text only catches the pointer when asked; a bare button always does.
    GameObject& label = UIFactory::MakeText(canvas, "Caption", Box(600, 600, 100, 50), "hi");
    // The caption spans x 600 to 700 and y 600 to 650, so the point is inside it and yet passes
    // through.
    EXPECT_EQ(NameOf(ui.HitTest({650, 620})), "Floor");
    label.GetComponent<UIText>()->raycastTarget = true;
    EXPECT_EQ(NameOf(ui.HitTest({650, 620})), "Caption");
    GameObject& bare = scene.CreateObject("Bare", &canvas);
    bare.AddComponent<UIRect>(Box(900, 0, 50, 50));
    bare.AddComponent<UIButton>();
    // The object has a box and a button but no image, so the button alone makes it a target.
    EXPECT_EQ(NameOf(ui.HitTest({920, 20})), "Bare");
}

TEST_F(UISystemTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    int a = 0, b = 0;
    CountingButton(canvas, "A", Box(0, 0, 100, 100), a);
    CountingButton(canvas, "B", Box(200, 0, 100, 100), b);

    Down({50, 50});
    EXPECT_EQ(a, 0) << "a press alone does not click";
    // The held button is remembered from press to release; the release is judged against it.
    EXPECT_EQ(NameOf(ui.HeldButton() ? &ui.HeldButton()->gameObject() : nullptr), "A");
    Up();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(ui.HeldButton(), nullptr);

    // Pressed on A, released on B: neither clicks.
    Down({50, 50});
    // Ending on B must not click B, since the press began on A.
    MoveTo({250, 50});
    Up();
    // Pressed on empty space, released on A: no click either.
    Down({600, 600});
    // The press found no button to hold, so moving onto A afterwards does not pick one up.
    MoveTo({50, 50});
    Up();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    // Dragged off and back before release still counts.
    Down({250, 50});
    MoveTo({600, 600});
    // The return point differs from the press point; what counts is being on the same button, not
    // on the same spot.
    MoveTo({260, 60});
    Up();
    EXPECT_EQ(b, 1);
}

TEST_F(UISystemTest, ATapWithinOneFrameAndAPressOnTheLabelBothClick) {
    int clicks = 0;
    CountingButton(canvas, "Play", Box(0, 0, 200, 100), clicks);
    // Press and release between two frames.
    scene.input().PointerDown({100, 50});
    scene.input().PointerUp();
    // The pointer is already up when this tick runs, so the system has to act on the recorded
    // press and release and not on the current state alone.
    scene.Tick(kFrame);
    EXPECT_EQ(clicks, 1);
    scene.Tick(kFrame);
    EXPECT_EQ(clicks, 1) << "one tap clicks once";

    // The label is drawn over the button; make it catch the pointer and press it.
    ui.FindElement("Label")->GetComponent<UIText>()->raycastTarget = true;
    // The label is now what the hit test returns, so the click below has to find its way from the
    // label to the button.
    ASSERT_EQ(NameOf(ui.HitTest({100, 50})), "Label");
    Tap({100, 50});
    EXPECT_EQ(clicks, 2);
}

// The first tap meets a disabled button in an enabled panel, the second an enabled button in a
// disabled panel; either one is enough to block the click.
TEST_F(UISystemTest, ButtonsThatCannotBeClickedIgnoreThePointer) {
    int clicks = 0;
    GameObject& panel = UIFactory::MakePanel(canvas, "Menu", UILayout::Fill());
    GameObject& button = CountingButton(panel, "Go", Box(0, 0, 100, 100), clicks);
    button.GetComponent<UIButton>()->interactable = false;
    Tap({50, 50});
    button.GetComponent<UIButton>()->interactable = true;
    panel.GetComponent<Panel>()->interactable = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);

    // Switching interaction off between press and release cancels the click.
    panel.GetComponent<Panel>()->interactable = true;
    Down({50, 50});
    // The press was valid, so this proves that interactability is checked again at the release.
    button.GetComponent<UIButton>()->interactable = false;
    Up();
    EXPECT_EQ(clicks, 0);
}

// Every row starts from the same pressable button, spoils one thing and names the refusal expected
// for it. The last row spoils nothing, which shows that the setup itself can be pressed.
TEST_F(UISystemTest, PressRefusesWithAReasonAndClicksOtherwise) {
    struct Case {
        const char* what;
        std::function<void(GameObject& panel, GameObject& button)> spoil;
        // Null means that the press must succeed.
        const char* reason;
    };
    // A button under a hidden panel is reported as inactive itself, and a disabled button
    // component counts as no button. Cover is added beside the panel, after it, so it is drawn on
    // top, and its 300 x 300 box contains the button's centre at (100, 50).
    const Case cases[] = {
        {"inactive", [](GameObject&, GameObject& b) { b.SetActive(false); }, "'Go' is inactive"},
        {"hidden panel", [](GameObject& p, GameObject&) { p.SetActive(false); }, "'Go' is inactive"},
        {"no button", [](GameObject&, GameObject& b) { b.GetComponent<UIButton>()->enabled = false; },
         "'Go' has no button"},
        {"not interactable", [](GameObject&, GameObject& b) { b.GetComponent<UIButton>()->interactable = false; },
         "'Go' is not interactable"},
        {"panel not interactable", [](GameObject& p, GameObject&) { p.GetComponent<Panel>()->interactable = false; },
         "'Go' is not interactable"},
        {"transparent panel", [](GameObject& p, GameObject&) { p.GetComponent<Panel>()->opacity = 0; },
         "'Go' sits in panel 'Menu' with opacity 0"},
        {"panel not blocking", [](GameObject& p, GameObject&) { p.GetComponent<Panel>()->blocksInput = false; },
         "'Go' sits in panel 'Menu' that does not take input"},
        {"covered",
         [](GameObject& p, GameObject&) { UIFactory::MakeImage(*p.Parent(), "Cover", Box(0, 0, 300, 300), nullptr); },
         "'Go' is covered by 'Cover'"},
        {"off canvas", [](GameObject&, GameObject& b) { b.SetParent(nullptr); }, "'Go' is not under an active canvas"},
        {"pressable", [](GameObject&, GameObject&) {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A scene per row keeps one row's damage from reaching the next; the fixture's own scene
        // is not used here.
        Scene local;
        GameObject& root = UIFactory::MakeCanvas(local, "Canvas");
        GameObject& panel = UIFactory::MakePanel(root, "Menu", UILayout::Fill());
        int clicks = 0;
        GameObject& button = UIFactory::MakeButton(panel, "Go", Box(0, 0, 200, 100), "Go", [&] { ++clicks; });
        c.spoil(panel, button);
        // The UI system must come from the local scene, since the fixture's one does not hold this
        // button.
        const std::optional<std::string> refusal = local.System<UISystem>().Press(button);
        if (c.reason) {
            // Stops here if there is no refusal, as the next line dereferences it.
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(*refusal, c.reason);
            // A refused press must not have run the listener either.
            EXPECT_EQ(clicks, 0);
        } else {
            EXPECT_EQ(refusal, std::nullopt);
            EXPECT_EQ(clicks, 1);
        }
    }
}

// The button's centre is (100, 50), and the icon spans x 80 to 120 and y 30 to 70, so the icon is
// what gets hit there. A hit on the button's own descendant does not count as being covered,
// unlike the hit on Cover in the table above.
TEST_F(UISystemTest, PressAcceptsAButtonWhoseOwnChildCoversItsCentreAndFindsByName) {
    int clicks = 0;
    GameObject& button = CountingButton(canvas, "Shop", Box(0, 0, 200, 100), clicks);
    UIFactory::MakeImage(button, "Icon", UILayout::Centered({40, 40}), nullptr);
    EXPECT_EQ(ui.Press("Shop"), std::nullopt);
    EXPECT_EQ(clicks, 1);
    // An unknown name gives a reason like any other refusal.
    EXPECT_EQ(ui.Press("Nowhere"), "no UI element named 'Nowhere'");
}

TEST_F(UISystemTest, IsPointerOverUICountsOnlyAPointerThatIsDown) {
    UIFactory::MakeButton(canvas, "Pause", Box(0, 0, 100, 100), "II");
    scene.input().PointerMove({50, 50});
    scene.Tick(kFrame);
    EXPECT_FALSE(ui.IsPointerOverUI()) << "hovering does not count";

    scene.input().PointerDown({50, 50});
    // No tick has run since the press, so the answer must come from the current input and not from
    // what the last tick stored.
    EXPECT_TRUE(ui.IsPointerOverUI()) << "the frame of the press, before the system has run";
    scene.Tick(kFrame);
    EXPECT_TRUE(ui.IsPointerOverUI());
    EXPECT_TRUE(ui.LastPressWasOnUI());
    Up();
    EXPECT_FALSE(ui.IsPointerOverUI());
    // The two answers part here: one follows the pointer as it is now, the other remembers where
    // the last press landed.
    EXPECT_TRUE(ui.LastPressWasOnUI()) << "kept until the next press";

    Down({600, 600});
    EXPECT_FALSE(ui.IsPointerOverUI());
    // A press on empty space overwrites the remembered answer.
    EXPECT_FALSE(ui.LastPressWasOnUI());
    Up();

    // The jump key stands in for the pointer but is not over anything.
    scene.input().PointerMove({50, 50});
    // The pointer rests on the Pause button, so treating the key as a press at the pointer's
    // position would wrongly give true.
    scene.input().SetKey(Key::Space, true);
    scene.Tick(kFrame);
    EXPECT_FALSE(ui.IsPointerOverUI());
}

// A panel's visibility depends on its parents' opacity as well as its own: Options keeps its own
// opacity but goes when Menu drops to 0. Hud at 0.01 still counts, so being faint is not the same
// as being hidden.
TEST_F(UISystemTest, VisiblePanelsListsActivePanelsThatCanBeSeen) {
    GameObject& menu = UIFactory::MakePanel(canvas, "Menu", UILayout::Fill());
    UIFactory::MakePanel(menu, "Options", UILayout::Fill());
    GameObject& shop = UIFactory::MakePanel(canvas, "Shop", UILayout::Fill());
    GameObject& hud = UIFactory::MakePanel(canvas, "Hud", UILayout::Fill());
    EXPECT_EQ(ui.VisiblePanels(), (std::vector<std::string>{"Menu", "Options", "Shop", "Hud"}));

    menu.GetComponent<Panel>()->opacity = 0;  // hides its child panel too
    shop.SetActive(false);
    hud.GetComponent<Panel>()->opacity = 0.01f;
    EXPECT_EQ(ui.VisiblePanels(), (std::vector<std::string>{"Hud"}));
}

TEST_F(UISystemTest, FindElementFindsInactiveElementsUnderCanvases) {
    GameObject& panel = UIFactory::MakePanel(canvas, "GameOver", UILayout::Fill());
    UIFactory::MakeButton(panel, "Retry", Box(0, 0, 100, 50), "Retry");
    panel.SetActive(false);
    scene.CreateObject("Retry2");  // not under a canvas
    // Comparing with the panel's own child shows that the right object was found, not just one
    // with a matching name.
    EXPECT_EQ(ui.FindElement("Retry"), panel.FindChild("Retry"));
    // The object exists and is active, but the search covers only what hangs under a canvas.
    EXPECT_EQ(ui.FindElement("Retry2"), nullptr);
    EXPECT_EQ(scene.Find("Retry"), nullptr) << "the scene's own lookup skips inactive objects";
}
