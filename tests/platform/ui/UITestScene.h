#pragma once
// A scene with one canvas and helpers that drive the pointer frame by frame.

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIText.h"

namespace engine {

/// Fixture: a canvas, the UI system and pointer helpers.
struct UITestScene : ::testing::Test {
    /// One frame at 60 Hz.
    static constexpr float kFrame = 1.0f / 60.0f;

    Scene scene;
    UISystem& ui = scene.System<UISystem>();
    GameObject& canvas = UIFactory::MakeCanvas(scene, "Canvas");

    /// A box covering [x, x+w] x [y, y+h] (top-left placement in the frame).
    static UILayout Box(float x, float y, float w, float h) { return UILayout::At({0, 0}, {w, h}, {x, y}, {0, 0}); }
    /// A button whose clicks are counted into `clicks`.
    GameObject& CountingButton(GameObject& parent, const std::string& name, UILayout layout, int& clicks) {
        return UIFactory::MakeButton(parent, name, layout, name, [&clicks] { ++clicks; });
    }
    /// Presses the pointer at a point and runs a frame.
    void Down(Vec2 at) {
        scene.input().PointerDown(at);
        scene.Tick(kFrame);
    }
    /// Moves the pointer and runs a frame.
    void MoveTo(Vec2 at) {
        scene.input().PointerMove(at);
        scene.Tick(kFrame);
    }
    /// Releases the pointer and runs a frame.
    void Up() {
        scene.input().PointerUp();
        scene.Tick(kFrame);
    }
    /// A press and a release on two frames.
    void Tap(Vec2 at) {
        Down(at);
        Up();
    }
};

}  // namespace engine
