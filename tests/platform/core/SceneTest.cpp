/*
 * Drives small scenes frame by frame and checks which hooks run, in what order, and what lookups
 * and refs return meanwhile. Awake runs as soon as a component is on an active object, or after
 * the whole template is built; Start and Update wait for Tick, and destroyed objects are removed
 * at its end or by FlushDestroyed. Hook order is read from a vector of strings that the components
 * write to. Components still alive when the scene ends write to it as well, so the vector is
 * declared before the scene.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// Records the hooks it receives, in order, into a shared journal.
struct Journal : Component {
    explicit Journal(std::vector<std::string>* out, std::string id) : out(out), id(std::move(id)) {}
    void Awake() override { out->push_back(id + ".Awake"); }
    void Start() override { out->push_back(id + ".Start"); }
    void Update() override { out->push_back(id + ".Update"); }
    void OnDestroy() override { out->push_back(id + ".OnDestroy"); }
    // Not owned. It must outlive the component, because OnDestroy writes through it.
    std::vector<std::string>* out;
    std::string id;
};

// Has no hooks, so it serves where only lookup by type or lifetime matters.
struct Marker : Component {};

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

TEST(Scene, DestructionIsDeferredAndRefsReadUnsetAfterIt) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    Marker& marker = child.AddComponent<Marker>();
    // Refs do not keep their objects alive; they read as unset once the target is gone.
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Marker> markerRef(marker);

    // Marks the child and its component as well, so all three refs become unset in the same flush.
    scene.Destroy(parent);
    // Still there until the end of the frame, but no longer found.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(markerRef);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr);
    scene.Tick(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(scene.LiveObjectCount(), 0u);
}

TEST(Scene, DestroyingPartOfTheSceneKeepsTheRestInCreationOrder) {
    // Objects and components of the dying tree were made before, between and after the survivors,
    // and a survivor was moved out of the dying tree after it was made.
    std::vector<std::string> journal;  // outlives the scene, whose end reaches the survivors
    Scene scene;
    GameObject& doomed = scene.CreateObject("doomed");
    doomed.AddComponent<Journal>(&journal, "d1");
    GameObject& a = scene.CreateObject("a");
    a.AddComponent<Journal>(&journal, "a");
    GameObject& late = scene.CreateObject("late", &doomed);
    late.AddComponent<Journal>(&journal, "d2");
    GameObject& b = scene.CreateObject("b", &doomed);
    b.AddComponent<Journal>(&journal, "b");
    // Leaves the dying tree before Destroy is called, so b survives although it was created under
    // doomed.
    b.SetParent(nullptr, true);
    doomed.AddComponent<Journal>(&journal, "d3");
    GameObject& c = scene.CreateObject("c");
    c.AddComponent<Journal>(&journal, "c");
    // Gets the Start calls out of the way, so the next ticks record updates and destruction alone.
    scene.Tick(kFrame);

    scene.Destroy(doomed);
    journal.clear();
    scene.Tick(kFrame);
    // Dying components get no Update, and OnDestroy comes after the survivors' updates. It follows
    // the creation order of the components, not the objects: d2 on the child comes before d3,
    // which was added to the parent later.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "d1.OnDestroy", "d2.OnDestroy",
                                                 "d3.OnDestroy"}));
    EXPECT_EQ(scene.Objects(), (std::vector<GameObject*>{&a, &b, &c}));
    journal.clear();
    // One more frame shows that no hook of the dead components is left in the scene's lists.
    scene.Tick(kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
    EXPECT_EQ(scene.FindObjectsOfType<Journal>().size(), 3u);
}

TEST(Scene, DestroyingScatteredObjectsAndRunsOfThemKeepsEveryOtherInOrder) {
    // Every third object, a run in the middle and the last one die in one round; the lists the
    // scene keeps must lose exactly those, whatever gaps lie between them.
    Scene scene;
    std::vector<GameObject*> all;
    std::vector<Marker*> markers;
    for (int i = 0; i < 120; ++i) {
        all.push_back(&scene.CreateObject("o" + std::to_string(i)));
        markers.push_back(&all.back()->AddComponent<Marker>());
    }
    // The multiples of three are 40 objects, the run from 50 to 79 adds the 20 that are not among
    // them, and 119 adds one: 61 die and 59 stay.
    const auto dies = [](int i) { return i % 3 == 0 || (i >= 50 && i < 80) || i == 119; };
    std::vector<GameObject*> survivors;
    std::vector<Marker*> surviving;
    for (int i = 0; i < 120; ++i)
        if (dies(i))
            scene.Destroy(*all[static_cast<size_t>(i)]);
        else {
            survivors.push_back(all[static_cast<size_t>(i)]);
            surviving.push_back(markers[static_cast<size_t>(i)]);
        }
    // Removes what was marked without running a frame.
    scene.FlushDestroyed();
    EXPECT_EQ(scene.Objects(), survivors);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>(), surviving);
}

TEST(Scene, RefsTakenWhileAnObjectDiesReadUnset) {
    // Nothing referred to either object before: a ref to the child is made in its OnDestroy, and one
    // to the parent, whose life has ended by then, in the destructor of the child's component.
    struct TakesRefs : Component {
        Ref<GameObject>* inOnDestroy = nullptr;
        bool* setInDestructor = nullptr;
        // Takes a ref to an object that is already being destroyed; it must still read unset once
        // the object is gone.
        void OnDestroy() override { *inOnDestroy = gameObject(); }
        // Runs when the parent's life has ended, so a ref made from the parent pointer must be
        // unset from the start. The result goes into a flag because the component is gone when the
        // test checks it.
        ~TakesRefs() override { *setInDestructor = static_cast<bool>(Ref<GameObject>(gameObject().Parent())); }
    };
    Scene scene;
    Ref<GameObject> inOnDestroy;
    // Starts as true, so reading false later proves that the destructor ran and wrote it.
    bool setInDestructor = true;
    GameObject& parent = scene.CreateObject("parent");
    auto& taker = scene.CreateObject("child", &parent).AddComponent<TakesRefs>();
    taker.inOnDestroy = &inOnDestroy;
    taker.setInDestructor = &setInDestructor;
    scene.Tick(kFrame);
    scene.Destroy(parent);
    scene.FlushDestroyed();
    EXPECT_FALSE(inOnDestroy);
    EXPECT_FALSE(setInDestructor);
}

TEST(Scene, DestroyingAComponentLeavesItsObject) {
    Scene scene;
    GameObject& o = scene.CreateObject("o");
    Ref<Marker> m(o.AddComponent<Marker>());
    // Given a component, Destroy removes just that one; the object stays and still counts as live.
    scene.Destroy(*m);
    scene.Tick(kFrame);
    EXPECT_FALSE(m);
    EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(scene.LiveObjectCount(), 1u);
}

TEST(Scene, InstantiateUnderAParentKeepsWorldPositions) {
    Scene scene;
    GameObject& holder = scene.CreateObject("holder", nullptr, {10, 5, 0});
    // A template is a name and a function that fills in the new root. Here it adds a child that
    // ends up 3 right of and 1 above the root.
    Template recipe{"Chunk", [](GameObject& root) { root.GetScene().CreateObject("End", &root, {3, 1, 0}); }};
    // The position is in world space: under a holder at (10, 5) the point (12, 6) becomes the
    // local position (2, 1).
    GameObject& clone = scene.Instantiate(recipe, {12, 6, 0}, &holder);
    EXPECT_EQ(clone.Position(), (Vec3{12, 6, 0}));
    EXPECT_EQ(clone.LocalPosition(), (Vec3{2, 1, 0}));
    ASSERT_NE(clone.FindChild("End"), nullptr);
    EXPECT_EQ(clone.FindChild("End")->Position(), (Vec3{15, 7, 0}));

    // Re-parenting keeps the world position unless told otherwise.
    GameObject& other = scene.CreateObject("other", nullptr, {-4, 0, 0});
    clone.SetParent(&other);
    EXPECT_EQ(clone.Position(), (Vec3{12, 6, 0}));
    // With false the local position is kept instead. Under other at x = -4 the local x was 12 + 4
    // = 16, and without a parent that becomes the world x.
    clone.SetParent(nullptr, false);
    EXPECT_EQ(clone.Position(), (Vec3{16, 6, 0}));
}

TEST(Scene, AwakeRunsAfterTheWholeTemplateIsBuiltAndStartBeforeTheFirstUpdate) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still reports OnDestroy
    Scene scene;
    Template recipe{"T", [&](GameObject& root) {
                        root.AddComponent<Journal>(&j, "a");
                        j.push_back("built a");
                        root.GetScene().CreateObject("kid", &root).AddComponent<Journal>(&j, "b");
                        j.push_back("built b");
                    }};
    scene.Instantiate(recipe, {});
    // Both "built" lines come first, so an Awake can rely on finding the complete tree.
    EXPECT_EQ(j, (std::vector<std::string>{"built a", "built b", "a.Awake", "b.Awake"}));
    j.clear();
    scene.Tick(kFrame);
    // All Start calls come before the first Update, not in pairs for each component.
    EXPECT_EQ(j, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST(Scene, InactiveObjectsGetNoHooksUntilActivated) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still reports OnDestroy
    Scene scene;
    GameObject& o = scene.CreateObject("o");
    // Must come before AddComponent, which would otherwise run Awake at once.
    o.SetActive(false);
    o.AddComponent<Journal>(&j, "x");
    scene.Tick(kFrame);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(scene.FindObjectOfType<Journal>(), nullptr);
    // Passing true makes the search include inactive objects.
    EXPECT_NE(scene.FindObjectOfType<Journal>(true), nullptr);
    o.SetActive(true);
    // Activation runs Awake immediately; Start still waits for the next tick.
    EXPECT_EQ(j, (std::vector<std::string>{"x.Awake"}));
    scene.Tick(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"x.Awake", "x.Start", "x.Update"}));
}

TEST(Scene, FindsByTagNameTypeAndAncestors) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    a.tag = "Chaser";
    a.AddComponent<Marker>();
    GameObject& deep = scene.CreateObject("deep", &scene.CreateObject("mid", &a));
    EXPECT_EQ(scene.FindWithTag("Chaser"), &a);
    EXPECT_EQ(scene.Find("deep"), &deep);
    // A path is followed step by step from the object's direct children, so "deep" alone is not
    // found in the next check, while FindDescendant searches at any depth.
    EXPECT_EQ(a.FindChild("mid/deep"), &deep);
    EXPECT_EQ(a.FindChild("deep"), nullptr);
    EXPECT_EQ(a.FindDescendant("deep"), &deep);
    EXPECT_EQ(deep.GetComponentInParent<Marker>(), a.GetComponent<Marker>());
    // The search includes the object it starts from; the children of a have no Marker.
    EXPECT_EQ(a.GetComponentInChildren<Marker>(), a.GetComponent<Marker>());
    EXPECT_EQ(scene.FindObjectsOfType<Marker>().size(), 1u);
}

TEST(Scene, ObjectsCreatedDuringUpdateStartNextFrame) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still reports OnDestroy
    Scene scene;
    struct Spawner : Component {
        std::vector<std::string>* j;
        bool done = false;
        void Update() override {
            // Without this flag every frame would add another object and the second tick would
            // record more than one.
            if (done) return;
            done = true;
            gameObject().GetScene().CreateObject("late").AddComponent<Journal>(j, "late");
        }
    };
    scene.CreateObject("s").AddComponent<Spawner>().j = &j;
    scene.Tick(kFrame);
    // Awake ran inside AddComponent during the update, but the start pass of this frame was
    // already over.
    EXPECT_EQ(j, (std::vector<std::string>{"late.Awake"}));
    scene.Tick(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"late.Awake", "late.Start", "late.Update"}));
}

TEST(Scene, NamedOperationsAreCalledByName) {
    Scene scene;
    std::string got;
    scene.operations().Register("GameManager._SetTimeScale", [&](const std::string& arg) { got = arg; });
    // Returns whether the name is registered, and hands the argument on as text.
    EXPECT_TRUE(scene.operations().Call("GameManager._SetTimeScale", "0"));
    EXPECT_EQ(got, "0");
    EXPECT_FALSE(scene.operations().Call("GameManager.Nope"));
}

TEST(Scene, ASingleIsFoundOnceAndFoundAgainWhenItIsDestroyed) {
    Scene scene;
    GameObject& first = scene.CreateObject("first");
    first.SetActive(false);
    Marker& hidden = first.AddComponent<Marker>();
    EXPECT_EQ(scene.Single<Marker>(), &hidden) << "a single is found on inactive objects too";
    // An active candidate now exists too, yet the remembered one is still returned.
    Marker& later = scene.CreateObject("later").AddComponent<Marker>();
    EXPECT_EQ(scene.Single<Marker>(), &hidden) << "remembered, not looked up again";

    scene.Destroy(first);
    // The remembered component is dropped as soon as its object is marked, without waiting for the
    // end of the frame.
    EXPECT_EQ(scene.Single<Marker>(), &later) << "one being destroyed is not returned";
    scene.Tick(kFrame);
    EXPECT_EQ(scene.Single<Marker>(), &later);
    EXPECT_EQ(scene.Single<Journal>(), nullptr);

    Scene other;
    EXPECT_EQ(other.Single<Marker>(), nullptr) << "each scene has its own";
}

TEST(Scene, AnActivationWakesOnlyWhatWaitsUnderItInCreationOrder) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still reports OnDestroy
    Scene scene;
    GameObject& panel = scene.CreateObject("panel");
    panel.SetActive(false);
    GameObject& first = scene.CreateObject("first", &panel);
    GameObject& asleep = scene.CreateObject("asleep", &panel);
    // Switched off itself, so it stays asleep when the panel above it is switched on.
    asleep.SetActive(false);
    asleep.AddComponent<Journal>(&j, "asleep");
    GameObject& deep = scene.CreateObject("deep", &scene.CreateObject("mid", &panel));
    // Added before the component on first, although that object is older. The expected order
    // therefore shows that waking follows the creation of components, not of objects.
    deep.AddComponent<Journal>(&j, "deep");
    first.AddComponent<Journal>(&j, "first");
    GameObject& outside = scene.CreateObject("outside");
    // Inactive but not under the panel, so the panel's activation must leave it alone.
    outside.SetActive(false);
    outside.AddComponent<Journal>(&j, "outside");
    scene.Tick(kFrame);
    // Asked while the panel is off, so the answer is remembered.
    EXPECT_FALSE(deep.ActiveInHierarchy());

    panel.SetActive(true);
    // The answer remembered for deep must be thrown away when an ancestor two levels up changes.
    EXPECT_TRUE(deep.ActiveInHierarchy());
    EXPECT_FALSE(asleep.ActiveInHierarchy());
    // No tick has run since the activation, so both Awake calls happened inside SetActive.
    EXPECT_EQ(j, (std::vector<std::string>{"deep.Awake", "first.Awake"}));
    panel.SetActive(false);
    EXPECT_FALSE(deep.ActiveInHierarchy());
    EXPECT_FALSE(outside.ActiveInHierarchy());
}

TEST(Scene, AStartThatSwitchesOnANewerObjectStartsItInTheSamePass) {
    std::vector<std::string> j;  // outlives the scene, whose teardown still reports OnDestroy
    Scene scene;
    struct Opener : Component {
        GameObject* target = nullptr;
        std::vector<std::string>* j = nullptr;
        // Runs in the middle of the start pass and wakes an object that was created later, so the
        // pass has to pick up components added to its work on the way.
        void Start() override {
            j->push_back("opener.Start");
            target->SetActive(true);
        }
    };
    auto& opener = scene.CreateObject("opener").AddComponent<Opener>();
    GameObject& door = scene.CreateObject("door");
    door.SetActive(false);
    door.AddComponent<Journal>(&j, "door");
    // Set after AddComponent, which has already run Awake on this active object, so Start is the
    // first hook that can use these fields.
    opener.target = &door;
    opener.j = &j;
    scene.Tick(kFrame);
    // The door gets all three hooks within one tick, unlike an object created during Update, which
    // starts a frame later.
    EXPECT_EQ(j, (std::vector<std::string>{"opener.Start", "door.Awake", "door.Start", "door.Update"}));
}

TEST(Scene, AwokenComponentsSwitchedOffStartOnceAnActivationOrAMoveSwitchesThemOn) {
    // Woken while on, then switched off before their first start pass: the pass sets them aside,
    // and what switches them back on (their parent's activation, a move out from under an inactive
    // parent, the enabled flag) starts them in creation order at the next pass.
    std::vector<std::string> j;
    Scene scene;
    GameObject& screen = scene.CreateObject("screen");
    scene.CreateObject("a", &screen).AddComponent<Journal>(&j, "a");
    GameObject& holder = scene.CreateObject("holder");
    GameObject& moved = scene.CreateObject("moved", &holder);
    moved.AddComponent<Journal>(&j, "moved");
    scene.CreateObject("b", &screen).AddComponent<Journal>(&j, "b");
    Journal& waiting = scene.CreateObject("waiting").AddComponent<Journal>(&j, "waiting");
    // The flag holds back Start and Update but not Awake, which AddComponent has already run.
    waiting.enabled = false;
    screen.SetActive(false);
    holder.SetActive(false);
    scene.Tick(kFrame);
    // Each was awake before it was switched off, so the tick adds neither Start nor Update.
    EXPECT_EQ(j, (std::vector<std::string>{"a.Awake", "moved.Awake", "b.Awake", "waiting.Awake"}));

    j.clear();
    // Gives the next start pass something to do while the others are set aside; it must start the
    // new component and none of those.
    scene.CreateObject("late").AddComponent<Journal>(&j, "late");
    scene.Tick(kFrame);
    EXPECT_EQ(j, (std::vector<std::string>{"late.Awake", "late.Start", "late.Update"}));

    j.clear();
    screen.SetActive(true);
    scene.Tick(kFrame);
    // Switching the screen on does not run Awake again. b starts in the same pass as a, and late,
    // which started a frame earlier, still updates after them because it was created last.
    EXPECT_EQ(j, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "late.Update"}));

    j.clear();
    waiting.enabled = true;
    // The holder stays inactive; leaving it is what makes moved active.
    moved.SetParent(nullptr, true);
    scene.Tick(kFrame);
    // The flag was set before the move, yet moved starts first because it is older. The updates
    // too fall back into creation order, whatever order the components started in.
    EXPECT_EQ(j, (std::vector<std::string>{"moved.Start", "waiting.Start", "a.Update", "moved.Update", "b.Update",
                                           "waiting.Update", "late.Update"}));
}
