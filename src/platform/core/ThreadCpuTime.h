#pragma once
// The CPU time the calling thread has used: what a frame costs, whatever else the machine is doing
// (time the thread waits or is switched out does not count).

#include <ctime>

namespace engine {

/// Seconds of CPU time used by the calling thread so far.
inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace engine
