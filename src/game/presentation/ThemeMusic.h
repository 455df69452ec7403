#pragma once
// The theme music: a 64-second tune in C major in four sections (A, A', a bridge B, A''), with lead,
// chords, bass and drums, whose last bar turns back into the first so it loops without a seam.

#include <cstddef>
#include <vector>

namespace game {

/// The score of the theme and its rendering to samples.
class ThemeMusic {
public:
    /// Bars in one pass of the tune.
    static constexpr int kBars = 32;
    /// Seconds per bar (four beats at 120 beats a minute).
    static constexpr float kBarSeconds = 2.0f;

    /// Samples in one pass of the tune, known without rendering it.
    static size_t SampleCount();
    /// Renders one pass, peak 0.8, starting and ending at silence between two notes.
    static std::vector<float> Render();
};

}  // namespace game
