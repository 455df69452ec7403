/*
 * Each call to BeginFrame opens a new frame record, and Poll fills the newest one with the input
 * writes heard while the inner source polls and with the events it returns. BeginFrame has to run
 * first: with no frame yet, Poll returns nothing and leaves the inner source unasked.
 */
#include "app/SessionRecorder.h"

#include "platform/core/Input.h"

namespace app {

SessionRecorder::SessionRecorder(engine::AppEventSource* inner, engine::Input& input, ReplayFile start)
    : inner_(inner), input_(input), recording_(std::move(start)) {}

void SessionRecorder::BeginFrame(float delta) { recording_.frames.push_back({delta, {}, {}}); }

std::vector<engine::AppEvent> SessionRecorder::Poll() {
    if (!inner_ || recording_.frames.empty()) return {};
    ReplayFrame& frame = recording_.frames.back();
    // Whoever heard the writes before (the daily run's recorder) still hears them.
    std::function<void(const engine::InputWrite&)> before = input_.WriteListener();
    // The listener refers to this call's locals, so it has to be replaced before Poll returns.
    input_.SetWriteListener([&frame, &before](const engine::InputWrite& write) {
        frame.inputs.push_back(write);
        if (before) before(write);
    });
    std::vector<engine::AppEvent> events = inner_->Poll();
    input_.SetWriteListener(std::move(before));
    frame.events.insert(frame.events.end(), events.begin(), events.end());
    return events;
}

}  // namespace app
