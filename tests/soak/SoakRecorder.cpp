#include "SoakRecorder.h"

#include <cstdio>
#include <utility>

#include "BuildPaths.h"
#include "app/ContentVersion.h"

namespace soak {

void SoakRecorder::Start(game_test::GameHarness& game, uint64_t seed, const std::vector<std::string>& startLog,
                         const std::vector<engine::PrefEntry>& save, const std::string& startTime) {
    game_ = &game;
    replay_ = {};
    replay_.contentVersion = app::ContentVersion(CD_CONTENT_DIR);
    replay_.seed = seed;
    replay_.scriptName = "soak";
    replay_.startTime = startTime;
    replay_.save = save;
    replay_.startLog = startLog;
    // Every write between two frames is the next frame's input, as a window's would be.
    game.scene.input().SetWriteListener(
        [this](const engine::InputWrite& write) { NextFrame().inputs.push_back(write); });
    pending_.clear();
    clicks_.clear();
    game.stepper.SetEventPump(this);
}

void SoakRecorder::Stop() {
    if (game_) {
        game_->scene.input().SetWriteListener({});
        game_->stepper.SetEventPump(nullptr);
    }
    game_ = nullptr;
}

void SoakRecorder::Event(engine::AppEvent event) {
    NextFrame().events.push_back(event);
    pending_.push_back(event);
}

std::vector<engine::AppEvent> SoakRecorder::Poll() {
    // Inside the frame, as the script's click is: the sound it makes belongs to this frame.
    for (const std::string& name : std::exchange(clicks_, {})) game_->ui().Press(name);
    return std::exchange(pending_, {});
}

void SoakRecorder::Click(const std::string& objectName) {
    ScriptLine("click " + objectName);
    clicks_.push_back(objectName);
}

void SoakRecorder::TimeScale(float scale) {
    char line[32];
    std::snprintf(line, sizeof line, "timescale %g", static_cast<double>(scale));
    ScriptLine(line);
}

std::optional<std::string> SoakRecorder::Write(const std::string& path) {
    // Every frame played so far (one queued for the frame about to run stays too).
    const size_t played = game_ ? game_->scene.time().FrameCount() : 0;
    if (replay_.frames.size() < played) replay_.frames.resize(played, app::ReplayFrame{game_test::kFrame, {}, {}});
    return replay_.Write(path);
}

app::ReplayFrame& SoakRecorder::NextFrame() {
    const size_t next = game_ ? game_->scene.time().FrameCount() : replay_.frames.size();
    if (replay_.frames.size() <= next) replay_.frames.resize(next + 1, app::ReplayFrame{game_test::kFrame, {}, {}});
    return replay_.frames[next];
}

void SoakRecorder::ScriptLine(const std::string& command) {
    // Due half a frame before the next frame starts: that frame runs it, and not the one before.
    const double at = game_->scene.time().UnscaledNow() - game_test::kFrame / 2.0;
    char time[32];
    std::snprintf(time, sizeof time, "%.6f", at < 0.0 ? 0.0 : at);
    replay_.scriptText += "at " + std::string(time) + " " + command + "\n";
}

}  // namespace soak
