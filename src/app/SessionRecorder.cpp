/*
 * BeginFrame opens a frame entry, and Poll fills the latest one with the input and events of the
 * wrapped source.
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
    // The listener refers to an element of the frames vector, so it is removed before a later
    // push_back can move that element.
    input_.SetWriteListener([&frame](const engine::InputWrite& write) { frame.inputs.push_back(write); });
    std::vector<engine::AppEvent> events = inner_->Poll();
    input_.SetWriteListener({});
    frame.events.insert(frame.events.end(), events.begin(), events.end());
    return events;
}

}  // namespace app
