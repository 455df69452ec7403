#pragma once
// Hands the allocator's free pages back to the system now and then. A long session frees and
// allocates a chunk's worth of small objects every few seconds; the heap in use stays flat, but
// the allocator keeps the freed pages between live ones, so resident memory would creep upwards.

namespace engine {

/// Returns free heap pages to the system at most once per period of unscaled time.
class MemoryTrimmer {
public:
    /// How often free pages are handed back: one frame in so many is about 0.1 ms longer.
    static constexpr double kDefaultPeriodSeconds = 60.0;

    explicit MemoryTrimmer(double periodSeconds = kDefaultPeriodSeconds) : period_(periodSeconds) {}

    /// Called at the end of every frame with the unscaled time; trims when a period has passed.
    /// True when it trimmed.
    bool FrameEnded(double unscaledNow);

    /// Hands free pages back now (nothing where the allocator cannot).
    static void TrimNow();

private:
    double period_;
    double lastTrim_ = 0.0;
};

}  // namespace engine
