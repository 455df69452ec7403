// motion_trace: plays the game headless with the autoplay bot at several screen rates and prints,
// for the frames recorded while the runner runs, how far the runner is drawn to move from frame to
// frame and how far the view scrolls the ground: frames without movement, the mean step and the
// worst step's distance from the mean. --csv writes every frame for a closer look.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "BuildPaths.h"
#include "MotionTrace.h"

namespace {

void PrintRow(const char* what, int rate, bool interpolate, const tools::StepFigures& f, const std::string& extra) {
    std::printf("| %-13s | %3d Hz | %-3s | %3d | %6.2f | %6.2f | %6.2f | %5.1f %% | %s |\n", what, rate,
                interpolate ? "on" : "off", f.still, f.mean, f.smallest, f.largest, f.worstPercent, extra.c_str());
}

// The lowest and highest screen y of the ground line over the trace.
std::string GroundLineRange(const std::vector<tools::TracedFrame>& frames) {
    float low = 1e9f, high = -1e9f;
    for (const tools::TracedFrame& f : frames) {
        low = std::min(low, f.groundY);
        high = std::max(high, f.groundY);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f to %.2f", low, high);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Prints the frame-to-frame motion of the runner and the ground at several screen rates."};
    std::vector<int> rates{60, 120, 144};
    tools::TraceRequest request;
    request.contentDir = CD_CONTENT_DIR;
    bool compare = false;
    std::string csv;
    app.add_option("--rates", rates, "screen rates, frames per second");
    app.add_option("--frames", request.frames, "frames recorded at each rate");
    app.add_option("--seed", request.seed, "seed of the random source");
    app.add_option("--content", request.contentDir, "content folder");
    app.add_flag("--compare", compare, "also trace with interpolation off");
    app.add_option("--csv", csv, "write every frame (rate, interpolation, frame, runner x, ground x, ground y)");
    CLI11_PARSE(app, argc, argv);

    std::ofstream table;
    if (!csv.empty()) {
        table.open(csv);
        table << "rate,interpolate,frame,runnerX,groundX,groundY,running\n";
    }
    std::printf(
        "| quantity | rate | interpolation | still frames | mean step px | smallest | largest | worst vs mean | ground "
        "line y px |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (int rate : rates)
        for (bool interpolate : compare ? std::vector<bool>{true, false} : std::vector<bool>{true}) {
            request.rate = rate;
            request.interpolate = interpolate;
            const std::vector<tools::TracedFrame> frames = tools::Trace(request);
            PrintRow("runner x", rate, interpolate, tools::Steps(frames, &tools::TracedFrame::runnerX), "");
            PrintRow("ground scroll", rate, interpolate, tools::Steps(frames, &tools::TracedFrame::groundX),
                     GroundLineRange(frames));
            for (size_t i = 0; table.is_open() && i < frames.size(); ++i)
                table << rate << ',' << interpolate << ',' << i << ',' << frames[i].runnerX << ',' << frames[i].groundX
                      << ',' << frames[i].groundY << ',' << frames[i].running << '\n';
        }
    return 0;
}
