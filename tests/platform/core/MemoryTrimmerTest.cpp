#include <gtest/gtest.h>

#include "platform/core/MemoryTrimmer.h"

using engine::MemoryTrimmer;

TEST(MemoryTrimmer, TrimsOncePerPeriodAndStartsAgainWhenTheClockGoesBack) {
    MemoryTrimmer trimmer(60.0);
    EXPECT_FALSE(trimmer.FrameEnded(0.0));
    EXPECT_FALSE(trimmer.FrameEnded(59.9));
    EXPECT_TRUE(trimmer.FrameEnded(60.0));
    EXPECT_FALSE(trimmer.FrameEnded(119.9));
    EXPECT_TRUE(trimmer.FrameEnded(120.5));
    // A fresh scene's clock starts at zero again: the next trim is a whole period later.
    EXPECT_FALSE(trimmer.FrameEnded(1.0));
    EXPECT_FALSE(trimmer.FrameEnded(60.9));
    EXPECT_TRUE(trimmer.FrameEnded(61.0));
}
