#include "app/DailyRecorder.h"

#include <memory>

namespace app {

DailyRecorder::DailyRecorder(engine::AppEventSource* inner, std::function<ReplayFile()> start)
    : inner_(inner), start_(std::move(start)) {}

void DailyRecorder::Begin() {
    recording_ = start_();
    recording_.startsDailyRun = true;
    // The run starts inside this frame, whose tick still runs after it: the recording starts with the
    // frame's length and none of its input, which was heard before the run began.
    recording_.frames.assign(1, ReplayFrame{frameDelta_, {}, {}});
    active_ = true;
    overflowed_ = false;
    spoiled_.clear();
}

void DailyRecorder::Spoil(const std::string& why) {
    if (active_ && spoiled_.empty()) spoiled_ = why;
}

void DailyRecorder::End() {
    active_ = false;
    recording_ = ReplayFile{};
}

void DailyRecorder::BeginFrame(float delta) {
    frameDelta_ = delta;
    if (!active_) return;
    if (recording_.frames.size() >= kMostFrames) {
        // Past the cap the recording could not be shared anyway: it is let go rather than kept growing.
        overflowed_ = true;
        recording_.frames.clear();
        recording_.frames.shrink_to_fit();
        active_ = false;
        return;
    }
    recording_.frames.push_back({delta, {}, {}});
}

void DailyRecorder::Hear(const engine::InputWrite& write) {
    if (active_ && !recording_.frames.empty()) recording_.frames.back().inputs.push_back(write);
}

std::vector<engine::AppEvent> DailyRecorder::Poll() {
    if (!inner_) return {};
    std::vector<engine::AppEvent> events = inner_->Poll();
    if (active_ && !recording_.frames.empty()) {
        std::vector<engine::AppEvent>& kept = recording_.frames.back().events;
        kept.insert(kept.end(), events.begin(), events.end());
    }
    return events;
}

game::DailyTape::TextMaker DailyRecorder::Snapshot(std::string& error) const {
    if (overflowed_) {
        error = "the daily run is longer than " + std::to_string(kMostFrames) + " frames";
        return {};
    }
    if (!spoiled_.empty()) {
        error = "the daily run was changed by " + spoiled_ + ", which its recording cannot replay";
        return {};
    }
    if (recording_.frames.empty()) {
        error = "no daily run is being recorded";
        return {};
    }
    // A copy: the run may go on (a continue) while the text is made elsewhere.
    auto taken = std::make_shared<const ReplayFile>(recording_);
    return [taken](std::string& why) { return taken->ToText("daily", why); };
}

std::optional<std::string> DailyRecorder::Text(std::string& error) const {
    const TextMaker make = Snapshot(error);
    if (!make) return std::nullopt;
    return make(error);
}

}  // namespace app
