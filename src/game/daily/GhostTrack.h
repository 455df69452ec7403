#pragma once
// The compact track of a daily run: the runner's position at every physics step, kept to 1/64 of a unit
// and stored as the steps' differences in a text of printable characters (about two a step), so a
// three-minute run fits a save entry of some twenty kilobytes.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace game {

/// Positions, one per physics step from the run's start.
class GhostTrack {
public:
    /// Steps a track holds at most (an hour of running); later steps are not recorded.
    static constexpr size_t kMostSteps = 180'000;
    /// The grid positions are kept on, in steps per world unit.
    static constexpr float kStepsPerUnit = 64.0f;

    /// Adds the next step's position, kept on the grid; nothing once kMostSteps are held.
    void Add(engine::Vec2 position);
    /// The position at a step (the last one past the end; the origin for an empty track).
    engine::Vec2 At(size_t step) const;
    /// Steps held.
    size_t Size() const { return xs_.size(); }
    /// Whether no step is held.
    bool Empty() const { return xs_.empty(); }
    /// Forgets every step.
    void Clear();

    /// The stored text.
    std::string Encode() const;
    /// Reads a stored text; false (and an empty track) when it is damaged.
    bool Decode(const std::string& text);

private:
    // Grid coordinates of each step.
    std::vector<int> xs_;
    std::vector<int> ys_;
};

}  // namespace game
