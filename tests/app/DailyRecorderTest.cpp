// The daily run's recorder: nothing outside a daily run; from the frame the run starts in (its length,
// none of the input heard before the start) to the run's end, every frame with its input and events;
// a run past the cap is let go, and what it would share says why.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "app/DailyRecorder.h"

namespace {

// The window: hands over one event each poll while it has any.
class Window : public engine::AppEventSource {
public:
    std::vector<engine::AppEvent> next;
    std::vector<engine::AppEvent> Poll() override { return std::exchange(next, {}); }
};

app::ReplayFile Start() {
    app::ReplayFile start;
    start.contentVersion = "0123456789abcdef";
    start.startTime = "2027-01-05 10:00:00";
    return start;
}

const engine::InputWrite kPress{engine::InputWrite::Kind::PointerDown, {640.0f, 420.0f}, engine::Key::Space};

TEST(DailyRecorder, RecordsFromTheRunsStartToItsEndAndNothingElse) {
    Window window;
    app::DailyRecorder recorder(&window, Start);
    // Before the run: frames, input and events go by unrecorded.
    recorder.BeginFrame(0.016f);
    window.next = {engine::AppEvent::FocusLost};
    recorder.Poll();
    recorder.Hear(kPress);
    EXPECT_EQ(recorder.Frames(), 0u);

    // The run starts inside a frame whose input was already heard: the frame counts without it.
    recorder.BeginFrame(0.017f);
    recorder.Hear(kPress);
    recorder.Begin();
    recorder.BeginFrame(0.018f);
    window.next = {engine::AppEvent::Pause};
    recorder.Poll();
    recorder.Hear(kPress);
    std::string error;
    const std::optional<std::string> text = recorder.Text(error);
    ASSERT_TRUE(text) << error;
    const nlohmann::json file = nlohmann::json::parse(*text);
    EXPECT_TRUE(file["startsDailyRun"]);
    EXPECT_EQ(file["startTime"], "2027-01-05 10:00:00");
    ASSERT_EQ(file["frames"].size(), 2u);
    EXPECT_FLOAT_EQ(file["frames"][0][0].get<float>(), 0.017f);
    EXPECT_TRUE(file["frames"][0][1].empty()) << "the input before the start is not the run's";
    EXPECT_EQ(file["frames"][1][1].size(), 1u);
    EXPECT_EQ(file["frames"][1][2], nlohmann::json::array({static_cast<int>(engine::AppEvent::Pause)}));

    // After the run: let go, and nothing more.
    recorder.End();
    recorder.BeginFrame(0.016f);
    recorder.Hear(kPress);
    EXPECT_EQ(recorder.Frames(), 0u);
    EXPECT_FALSE(recorder.Text(error));
}

TEST(DailyRecorder, ARunPastTheCapIsLetGoAndCannotBeShared) {
    app::DailyRecorder recorder(nullptr, Start);
    recorder.Begin();
    for (size_t frame = 0; frame <= app::DailyRecorder::kMostFrames; ++frame) recorder.BeginFrame(0.016f);
    EXPECT_EQ(recorder.Frames(), 0u);
    std::string error;
    EXPECT_FALSE(recorder.Text(error));
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;
    // The next run is recorded again.
    recorder.End();
    recorder.Begin();
    recorder.BeginFrame(0.016f);
    EXPECT_TRUE(recorder.Text(error)) << error;
}

}  // namespace
