/*
 * Measures how evenly the game moves on screen. Trace builds a scene of its own, ticks it until
 * the runner has run long enough, then ticks at the requested rate and samples the scene after
 * each tick. Steps reduces one field of those samples to figures. Running decides both when
 * settling ends and which samples count.
 */
#include "MotionTrace.h"

#include <algorithm>
#include <cmath>

#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "scene/SceneEntry.h"

namespace tools {
namespace {

constexpr float kBuildFrame = 1.0f / 60.0f;
// A step smaller than this (pixels) counts as no movement.
constexpr double kStill = 0.01;

bool Running(engine::Scene& scene) {
    game::GameManager* hub = game::GameManager::MyInstance(scene);
    game::Player* runner = game::Player::MyInstance(scene);
    return hub && runner && runner->moving && !hub->StartScreen() && !hub->IsGameOver();
}

// Without a camera or a runner the frame keeps its defaults, running false among them, so Steps
// leaves it out.
TracedFrame Record(engine::Scene& scene) {
    TracedFrame frame;
    const engine::Camera* camera = engine::Camera::Main(scene);
    game::Player* runner = game::Player::MyInstance(scene);
    if (!camera || !runner) return frame;
    const engine::WorldView view = camera->View();
    frame.runnerX = runner->gameObject().RenderPosition().x * view.PixelsPerUnit();
    // The world's origin, a fixed point of the ground: off screen it still scrolls with the world.
    frame.groundX = view.ToScreen(engine::Vec2{0.0f, 0.0f}).x;
    frame.groundY = view.ToScreen(engine::Vec2{0.0f, 0.0f}).y;
    frame.running = Running(scene);
    return frame;
}

void SetInterpolation(engine::Scene& scene, bool on) {
    for (engine::Rigidbody2D* body : scene.FindObjectsOfType<engine::Rigidbody2D>(true)) body->interpolate = on;
}

}  // namespace

std::vector<TracedFrame> Trace(const TraceRequest& request) {
    engine::Scene scene;
    scene.log().SetCaptureAll(false);
    // Seeded before the scene is built, so random draws made while building follow the seed too.
    scene.random().Seed(request.seed);
    scene::SceneOptions options;
    options.contentDir = request.contentDir;
    options.autoplay = true;
    scene::BuildScene(scene, options);
    // The bot starts a run after a moment on the start screen; let it run a while first.
    float ranFor = 0.0f;
    // At most 3600 ticks, one minute of game time; after that recording starts even if the runner
    // has not run long enough. Running time adds up across separate runs.
    for (int i = 0; i < 60 * 60 && ranFor < request.settleSeconds; ++i) {
        scene.Tick(kBuildFrame);
        if (Running(scene)) ranFor += kBuildFrame;
    }
    const float frame = 1.0f / static_cast<float>(request.rate);
    std::vector<TracedFrame> out;
    out.reserve(static_cast<size_t>(request.frames));
    for (int i = 0; i < request.frames; ++i) {
        // Set again before each tick, so bodies that appeared since the last frame get the setting
        // too.
        SetInterpolation(scene, request.interpolate);
        scene.Tick(frame);
        out.push_back(Record(scene));
    }
    return out;
}

StepFigures Steps(const std::vector<TracedFrame>& frames, float TracedFrame::*quantity) {
    std::vector<double> steps;
    for (size_t i = 1; i < frames.size(); ++i)
        if (frames[i].running && frames[i - 1].running)
            steps.push_back(std::abs(static_cast<double>(frames[i].*quantity - frames[i - 1].*quantity)));
    StepFigures figures;
    if (steps.empty()) return figures;
    for (double step : steps) {
        figures.mean += step;
        figures.still += step < kStill ? 1 : 0;
    }
    figures.mean /= static_cast<double>(steps.size());
    figures.smallest = *std::min_element(steps.begin(), steps.end());
    figures.largest = *std::max_element(steps.begin(), steps.end());
    // Needs the finished mean, hence a second pass; when nothing moved the mean is 0 and the
    // division is skipped.
    for (double step : steps)
        if (figures.mean > 0.0)
            figures.worstPercent = std::max(figures.worstPercent, std::abs(step - figures.mean) / figures.mean * 100.0);
    return figures;
}

}  // namespace tools
