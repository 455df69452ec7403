#pragma once
// The course's difficulty: distance bands, each with the chunk grades the streamer may draw and the
// runner's speed as a multiple of its animal's. A chunk takes the band of the distance where it
// begins, and the runner runs at the band of the chunk under its feet, so a chunk is always run at
// the speed of the band that drew it. The first band is the game as it always was.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

/// Distance bands of the course and the band the runner is in.
class DifficultyLadder : public engine::Component {
public:
    /// One stretch of the course.
    struct Band {
        /// Distance, in metres, where the band begins (the first band begins at 0).
        int fromMetres = 0;
        /// The chunk grades the streamer may draw in this band.
        std::vector<int> grades;
        /// The runner's speed as a multiple of its animal's.
        float speed = 1.0f;
    };

    /// The bands, by distance; at least one. A single band is a course without a ramp.
    std::vector<Band> bands{Band{0, {1}, 1.0f}};
    /// The "Faster!" notice on the run screen, shown while NoticeLeft() is above 0.
    engine::Ref<engine::GameObject> notice;
    /// Seconds the "Faster!" notice stays up after the runner enters a faster band.
    float noticeSeconds = 1.5f;

    /// The band of a distance in metres.
    int BandAt(int metres) const;
    /// The band of the course's distance at a world x.
    int BandAtX(float x) const;
    /// True when the band may draw a chunk of this grade.
    bool Draws(int band, int grade) const;
    /// The streamer laid a chunk beginning at this world x, drawn in this band.
    void NoteChunk(float fromX, int band);
    /// The course was torn down: the runner is back in the first band.
    void ClearCourse();

    /// The band of the chunk under the runner (0 on the start chunk).
    int CurrentBand() const { return current_; }
    /// The runner's speed multiple in the current band.
    float SpeedMultiple() const { return bands[static_cast<size_t>(current_)].speed; }
    /// Seconds left of the "Faster!" notice (0: not showing).
    float NoticeLeft() const { return noticeLeft_; }

    /// Follows the runner into its band, sets its speed and shows the notice when it speeds up.
    void Update() override;

private:
    /// Where a streamed chunk begins and the band that drew it.
    struct LaidChunk {
        float fromX = 0.0f;
        int band = 0;
    };

    /// The band of the last chunk laid at or before a world x.
    int BandUnder(float x) const;
    /// Shows or hides the notice.
    void ShowNotice(bool shown);

    /// The newest chunks laid since the course was last torn down, in course order: enough to
    /// cover every chunk still standing, where a continue may put the runner back.
    std::vector<LaidChunk> laid_;
    /// The band of the chunks before the oldest of laid_.
    int bandBefore_ = 0;
    int current_ = 0;
    float noticeLeft_ = 0.0f;
};

}  // namespace game
