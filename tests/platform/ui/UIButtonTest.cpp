/*
 * Exercises a button's listener list and its interactable rules by calling Click() directly, with
 * no pointer input or UI system involved. Listeners record their calls in local variables, which
 * shows who ran and in what order. Click() reports whether the click was accepted.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"

using namespace engine;

TEST(UIButton, ListenersRunInOrderAndCanBeRemovedById) {
    Scene scene;
    GameObject& o = scene.CreateObject("Button");
    UIButton& button = o.AddComponent<UIButton>();
    std::vector<int> calls;
    const int first = button.AddListener([&] { calls.push_back(1); });
    button.AddListener([&] { calls.push_back(2); });
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    EXPECT_TRUE(button.RemoveListener(first));
    // An id works once; removing it again reports false and leaves the other listener in place.
    EXPECT_FALSE(button.RemoveListener(first));
    calls.clear();
    button.Click();
    EXPECT_EQ(calls, (std::vector<int>{2}));

    button.RemoveAllListeners();
    calls.clear();
    button.Click();
    EXPECT_TRUE(calls.empty());
}

TEST(UIButton, AListenerMayRemoveListenersWhileTheClickRuns) {
    Scene scene;
    UIButton& button = scene.CreateObject("Button").AddComponent<UIButton>();
    int second = 0;
    int self = 0;
    // The lambda captures self by reference, because the id is not known until AddListener
    // returns; it is read when the click runs.
    self = button.AddListener([&] { button.RemoveListener(self); });
    button.AddListener([&] { ++second; });
    button.Click();
    button.Click();
    // The first click must still reach the second listener although the one before it removed
    // itself mid-run. Skipping it would leave the count at 1.
    EXPECT_EQ(second, 2);
    EXPECT_EQ(button.ListenerCount(), 1u);
}

TEST(UIButton, DoesNotClickWhenItOrAPanelAboveIsNotInteractable) {
    Scene scene;
    GameObject& panelObject = scene.CreateObject("Panel");
    Panel& panel = panelObject.AddComponent<Panel>();
    UIButton& button = scene.CreateObject("Button", &panelObject).AddComponent<UIButton>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });

    button.interactable = false;
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(button.Tint(false), button.disabledTint);
    button.interactable = true;
    panel.interactable = false;
    EXPECT_FALSE(button.Click());
    panel.interactable = true;
    EXPECT_TRUE(button.Click());
    // The two refused clicks ran no listener, so only the last one counts.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.Tint(true), button.pressedTint);
    EXPECT_EQ(button.Tint(false), button.normalTint);
}
