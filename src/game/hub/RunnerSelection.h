#pragma once
// Picking and changing the runner: the roster and its entries ask the hub for these, without
// depending on the whole hub.

namespace engine {
struct Template;
}  // namespace engine

namespace game {

/// Runner selection; GameManager implements it, reached by Scene::Single<RunnerSelection>().
class RunnerSelection {
public:
    virtual ~RunnerSelection() = default;

    /// Enters (true) or leaves (false) picking a runner on the start screen.
    virtual void PickingRunner(bool picking) = 0;
    /// While picking: runs the next (true) or previous (false) unlocked animal and remembers it.
    virtual void ChangeAnimalNow(bool right) = 0;
    /// Replaces the runner by a clone of a runner template; remembers nothing.
    virtual void ChangeAnimal(const engine::Template* newAnimal) = 0;
    /// Runs the animal shown in the statistics panel and remembers it.
    virtual void _ChangeToAnimalFromStats() = 0;
};

}  // namespace game
