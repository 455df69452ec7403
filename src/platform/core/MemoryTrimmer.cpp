#include "platform/core/MemoryTrimmer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

bool MemoryTrimmer::FrameEnded(double unscaledNow) {
    // A clock that went back (a restarted scene) starts the period again.
    if (unscaledNow < lastTrim_) lastTrim_ = unscaledNow;
    if (unscaledNow - lastTrim_ < period_) return false;
    lastTrim_ = unscaledNow;
    TrimNow();
    return true;
}

void MemoryTrimmer::TrimNow() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
