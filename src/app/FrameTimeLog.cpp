/*
 * BeginFrame stores the thread's CPU seconds; EndFrame, called on the same thread, writes the
 * difference scaled to microseconds.
 */
#include "app/FrameTimeLog.h"

#include <iomanip>

#include "platform/core/ThreadCpuTime.h"

namespace app {

void FrameTimeLog::BeginFrame() { cpuStart_ = engine::ThreadCpuSeconds(); }

void FrameTimeLog::EndFrame() {
    const double microseconds = (engine::ThreadCpuSeconds() - cpuStart_) * 1e6;
    file_ << std::fixed << std::setprecision(1) << microseconds << '\n';
}

}  // namespace app
