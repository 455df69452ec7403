// A clone built a part at a time ends as the one Instantiate builds, wakes each part's components
// as the part is done, and stops when its root is destroyed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/StagedClone.h"

using namespace engine;

namespace {

// Notes its owner's name when it wakes, so the order of waking can be read back. The journal is
// borrowed: the tests declare it before the Scene, so it is destroyed after the scene.
struct Woken : Component {
    explicit Woken(std::vector<std::string>* out) : out(out) {}
    void Awake() override { out->push_back(gameObject().name + ".Awake"); }
    std::vector<std::string>* out;
};

// Three children, one per part, each with a component that notes its Awake.
Template ThreePartRecipe(std::vector<std::string>* journal) {
    // Holds the journal pointer by value, and the lambdas below copy child, so the recipe still
    // works after this function returns.
    const auto child = [journal](GameObject& root, std::string name, float x) {
        root.GetScene().CreateObject(std::move(name), &root, {x, 0, 0}).AddComponent<Woken>(journal);
    };
    // This whole build and the parts below must make the same children in the same order, or the
    // Shape comparison fails.
    Template recipe{"chunk", [child](GameObject& root) {
                        child(root, "a", 1);
                        child(root, "b", 2);
                        child(root, "c", 3);
                    }};
    recipe.parts = [child](GameObject& root) {
        // Each part keeps a reference to root, so it may run only while root is alive.
        return std::vector<std::function<void()>>{
            [&root, child] { child(root, "a", 1); },
            [&root, child] { child(root, "b", 2); },
            [&root, child] { child(root, "c", 3); },
        };
    };
    return recipe;
}

std::vector<std::string> Shape(const GameObject& root) {
    // Lists the root and then its direct children in order, each as name@x. Deeper levels and the
    // other axes are not compared.
    std::vector<std::string> shape{root.name + "@" + std::to_string(root.Position().x)};
    for (const GameObject* c : root.Children()) shape.push_back(c->name + "@" + std::to_string(c->Position().x));
    return shape;
}

}  // namespace

TEST(StagedClone, BuildsAPartAtATimeAndEndsAsInstantiateBuildsIt) {
    std::vector<std::string> journal;
    Scene scene;
    const Template recipe = ThreePartRecipe(&journal);
    StagedClone clone(scene, recipe, {10, 0, 0});
    ASSERT_NE(clone.Root(), nullptr);
    // The constructor makes the root alone; the children wait for BuildNext.
    EXPECT_TRUE(clone.Root()->Children().empty());
    EXPECT_EQ(clone.PartsLeft(), 3u);

    clone.BuildNext();
    // No frame has been ticked, so Awake ran within BuildNext.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
    EXPECT_FALSE(clone.Done());
    clone.Finish();
    EXPECT_TRUE(clone.Done());
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "b.Awake", "c.Awake"}));
    clone.BuildNext();  // nothing left: builds nothing more
    EXPECT_EQ(clone.Root()->Children().size(), 3u);

    // Comes after the journal checks because this second copy is built from the same recipe and
    // writes to the same journal.
    const GameObject& whole = scene.Instantiate(recipe, {10, 0, 0});
    EXPECT_EQ(Shape(*clone.Root()), Shape(whole));
}

TEST(StagedClone, StopsWhenItsRootIsDestroyedAndBuildsARecipeWithoutPartsWhole) {
    std::vector<std::string> journal;
    Scene scene;
    const Template recipe = ThreePartRecipe(&journal);
    StagedClone clone(scene, recipe, {});
    clone.BuildNext();
    scene.Destroy(*clone.Root());
    // Done turns true at Destroy, before the flush, although two parts were still left. Finish
    // must then build neither b nor c.
    EXPECT_TRUE(clone.Done());
    clone.Finish();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake"}));
    scene.FlushDestroyed();
    EXPECT_EQ(clone.Root(), nullptr);

    Template whole = recipe;
    // Without parts only the whole build function remains. It counts as one part, and that part
    // makes all three children.
    whole.parts = nullptr;
    StagedClone single(scene, whole, {});
    EXPECT_EQ(single.PartsLeft(), 1u);
    single.BuildNext();
    EXPECT_TRUE(single.Done());
    EXPECT_EQ(single.Root()->Children().size(), 3u);
}
