#pragma once
// The poses an animal or the chaser is painted in during a run.

namespace scene {

/// Standing, the two running frames, in the air, and dead.
enum class Pose { Stand, RunA, RunB, Air, Dead };

/// A short name of the pose for sprite names ("stand", "run-a", "run-b", "air", "dead").
inline const char* PoseName(Pose pose) {
    switch (pose) {
        case Pose::Stand:
            return "stand";
        case Pose::RunA:
            return "run-a";
        case Pose::RunB:
            return "run-b";
        case Pose::Air:
            return "air";
        case Pose::Dead:
            return "dead";
    }
    return "pose";
}

}  // namespace scene
