/*
 * Feeds a recorded session to the game frame by frame. BeginFrame must run before Poll in each
 * frame: it picks the current entry, whose input and events Poll then delivers. After the last
 * frame no entry is current, and Poll can only report the window's close.
 */
#include "app/SessionPlayback.h"

#include <algorithm>

#include "platform/core/Input.h"

namespace app {

SessionPlayback::SessionPlayback(const ReplayFile& replay, engine::Input& input, engine::AppEventSource* window)
    : replay_(replay), input_(input), window_(window) {}

float SessionPlayback::BeginFrame() {
    if (Finished()) {
        current_ = nullptr;
        return 0.0f;
    }
    if (repeatsLeft_ > 0) {
        --repeatsLeft_;
    } else {
        current_ = &replay_.frames[next_++];
        // This frame is the entry's first play: a repeat of 3 leaves 2 more.
        repeatsLeft_ = current_->repeat - 1;
    }
    return current_->delta;
}

std::vector<engine::AppEvent> SessionPlayback::Poll() {
    std::vector<engine::AppEvent> events;
    // Closing the window that shows a replay ends it; nothing else the watcher does reaches the game.
    if (window_) {
        const std::vector<engine::AppEvent> live = window_->Poll();
        if (std::find(live.begin(), live.end(), engine::AppEvent::Quit) != live.end())
            events.push_back(engine::AppEvent::Quit);
    }
    if (!current_) return events;
    for (const engine::InputWrite& write : current_->inputs) input_.Apply(write);
    events.insert(events.end(), current_->events.begin(), current_->events.end());
    return events;
}

}  // namespace app
