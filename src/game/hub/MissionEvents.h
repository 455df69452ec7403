#pragma once
// What the missions hear of a run and of the save: the run, the runner, the world and the save store
// tell the mission board through this, without depending on it.

namespace engine {
class PreferencesStore;
}  // namespace engine

namespace game {

class Obstacles;

/// The mission board's events; MissionBoard implements it, reached by Scene::Single<MissionEvents>().
class MissionEvents {
public:
    virtual ~MissionEvents() = default;
    /// A run has started from the start screen.
    virtual void RunStarted() = 0;
    /// The runner lost a heart.
    virtual void HeartLost() = 0;
    /// The runner smashed through a pig floor.
    virtual void PigFloorSmashed() = 0;
    /// A lost run goes on with a continue.
    virtual void ContinueUsed() = 0;
    /// The run has been lost: counts it, pays every mission it finished and shows them.
    virtual void RunEnded() = 0;
    /// Back on the start screen: every finished mission makes way for a new draw.
    virtual void ReturnedToStart() = 0;
    /// A hazard on the course, to be counted when the runner jumps over it.
    virtual void WatchHazard(Obstacles& hazard) = 0;
    /// Writes the active missions and the draw count.
    virtual void Save(engine::PreferencesStore& prefs) const = 0;
    /// Reads them back.
    virtual void Load(const engine::PreferencesStore& prefs) = 0;
    /// Forgets every mission and draws the first three again, as a fresh save would.
    virtual void Reset() = 0;
};

}  // namespace game
