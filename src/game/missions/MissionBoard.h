#pragma once
// The three missions a player is working on: what each has counted so far, paying a finished one
// through the ledger at the end of the run that finished it, and drawing another in its place when
// the run returns to the start screen. Draws come from the board's own seeded stream (the draw
// count is stored), so they never move the run's random sequence and a save always draws the same.
// Runs of the level picker's tests count for nothing.

#include <array>
#include <string>
#include <vector>

#include "game/hub/MissionEvents.h"
#include "game/missions/MissionSpec.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace engine {
class PreferencesStore;
class Scene;
}  // namespace engine

namespace game {

class Obstacles;

/// The active missions, their progress and their rows on the screens.
class MissionBoard : public engine::Component, public MissionEvents {
public:
    /// How many missions are active at once.
    static constexpr int kActiveCount = 3;

    /// One active mission: which of `missions` it is (-1: none left to draw), its count, whether it is done.
    struct Slot {
        int mission = -1;
        int progress = 0;
        bool done = false;
    };

    /// One mission's row on a screen: its words, its count ("37/150"), its bar, its reward.
    struct Row {
        engine::Ref<engine::GameObject> row;
        engine::Ref<engine::UIText> text;
        engine::Ref<engine::UIText> count;
        engine::Ref<engine::UIImage> bar;
        engine::Ref<engine::UIText> reward;
        engine::Ref<engine::UIImage> rewardIcon;
    };

    /// Every mission that can be drawn (scene value, from the missions file).
    std::vector<MissionSpec> missions;
    /// The active missions.
    std::array<Slot, kActiveCount> active;
    /// Missions drawn since the save began (stored): the draw stream's position.
    int draws = 0;
    /// The rows of each screen that shows the missions, kActiveCount to a screen.
    std::vector<std::array<Row, kActiveCount>> screens;
    /// "Mission complete!" on the game-over panel, shown after a run that finished a mission.
    engine::Ref<engine::GameObject> completeBadge;
    /// The reward icons.
    engine::SpritePtr coinIcon;
    engine::SpritePtr diamondIcon;

    /// The scene's board, or nullptr in a scene without missions.
    static MissionBoard* Of(engine::Scene& scene);
    /// Every key the board stores.
    static std::vector<std::string> StoredKeys();

    /// Shows the rows.
    void Start() override;
    /// Counts the hazards the runner jumps over during a run.
    void Update() override;
    /// Stops following the language.
    void OnDestroy() override;

    /// A run has started from the start screen.
    void RunStarted() override;
    /// The runner lost a heart.
    void HeartLost() override;
    /// The runner smashed through a pig floor.
    void PigFloorSmashed() override;
    /// A lost run goes on with a continue.
    void ContinueUsed() override;
    /// The run has been lost: counts it, pays every mission it finished and shows them on the game-over panel.
    void RunEnded() override;
    /// Back on the start screen: every finished mission makes way for a new draw.
    void ReturnedToStart() override;
    /// A hazard on the course, to be counted when the runner jumps over it.
    void WatchHazard(Obstacles& hazard) override;

    /// Writes the active missions and the draw count.
    void Save(engine::PreferencesStore& prefs) const override;
    /// Reads them back; a stored mission the file no longer has, or a finished one, is drawn anew.
    void Load(const engine::PreferencesStore& prefs) override;
    /// Forgets every mission and draws the first three again, as a fresh save would.
    void Reset() override;

    /// The mission of a slot, or nullptr for an empty slot.
    const MissionSpec* MissionOf(const Slot& slot) const;
    /// A mission's words in the player's language, its target in them (empty before the strings are ready).
    std::string MissionText(const MissionSpec& mission) const;

private:
    // A hazard ahead of the runner: the runner was in the air as it passed its middle.
    struct WatchedHazard {
        engine::Ref<Obstacles> hazard;
        // The hazard's zone, found on its first look and kept while it lives (looked for again
        // while there is none).
        engine::Ref<engine::Collider2D> zone;
        bool airborneOverMiddle = false;
        bool passedMiddle = false;
    };

    bool Counting() const;
    void Add(MissionKind kind, int amount);
    void RecordBest(MissionKind kind, int value);
    void CountRun();
    void Pay(const MissionSpec& mission);
    void FillEmptySlots();
    void Draw(Slot& slot, int replaced);
    void WatchHazards(float runnerX, bool grounded);
    void ShowRows();
    void ShowRow(const Row& row, const Slot& slot) const;

    // This run has been counted among the runs finished (a continued run is still one run).
    bool runCounted_ = false;
    // A heart has been lost in this run, at this distance.
    bool hitThisRun_ = false;
    int distanceBeforeHit_ = 0;
    std::vector<WatchedHazard> hazards_;
    int wordsSubscription_ = 0;
};

}  // namespace game
