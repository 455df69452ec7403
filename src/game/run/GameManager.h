#pragma once
// The hub of the game and the owner of a run's lifecycle: run-state flags, the time and distance
// scores, the stored high scores, the three resources and the chaser. The run's own code reaches it
// through MyInstance; other subsystems reach the narrow face they need (game/hub/) through
// Scene::Single, so they do not depend on this header.

#include <functional>
#include <string>

#include "game/hub/DeveloperMode.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/hub/RunnerSelection.h"
#include "game/hub/StoredProgress.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/time/Coroutine.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class AnimalPicture;
class UIManager;
class LevelManager;
class SettingsManager;
class AnimalManager;
class EndManager;
class ShopManager;
class CollectibleManager;
class SaveManager;
class AdManager;
class LocalizationManager;

/// Runs the game: starts, scores, ends and continues runs, keeps the resources, spawns the chaser.
/// Its fields and calls come in narrow faces (the run state, the ledger, the stored progress, the
/// runner selection, the developer panel) so that a subsystem depends on the face it uses; only the
/// run's own lifecycle needs this whole class. The managers it drives through a run are wired to it;
/// any other component reaches a manager itself, by Scene::Single.
class GameManager : public engine::Component,
                    public RunState,
                    public ResourceLedger,
                    public StoredProgress,
                    public RunnerSelection,
                    public DeveloperMode {
public:
    /// Screens and panels.
    engine::Ref<UIManager> ui;
    /// Level streamer; its testingLevel is the level-test mode.
    engine::Ref<LevelManager> lvl_M;
    /// Settings, review prompts and tutorial.
    engine::Ref<SettingsManager> settings_M;
    /// Roster, active runner, statistics and barn.
    engine::Ref<AnimalManager> animal_M;
    /// Run tallies shown on the end-of-run screen.
    engine::Ref<EndManager> end_M;
    /// Box shop.
    engine::Ref<ShopManager> shop_M;
    /// Collectible prices, chances and the starter collectible.
    engine::Ref<CollectibleManager> coll_M;
    /// Persistence and the ad cooldown clocks.
    engine::Ref<SaveManager> save_M;
    /// Ad reward bookkeeping.
    engine::Ref<AdManager> ad_M;
    /// Language selection.
    engine::Ref<LocalizationManager> local_M;
    /// Parent of cloned runners and chasers.
    engine::Ref<engine::GameObject> playerParent;
    /// The game camera; follows the runner during a run.
    engine::Ref<engine::GameObject> cameraObject;
    /// The chaser template cloned a few seconds into a run.
    const engine::Template* enemy = nullptr;

    /// The scene's GameManager, found once and remembered until it is destroyed.
    static GameManager* MyInstance(engine::Scene& scene);

    /// What a named operation does to the hub, with the operation's argument.
    using Operation = std::function<void(GameManager&, const std::string&)>;
    /// Registers "GameManager." + name; the operation finds the hub when called and does nothing without one.
    static void RegisterOperation(engine::Scene& scene, const std::string& name, Operation op);

    /// Sets the engine time scale to 1.
    void Awake() override;
    /// Sets three hearts, refreshes the resources and shows the start screen.
    void Start() override;
    /// Updates the distance score while a run is being recorded.
    void Update() override;

    /// Sets the engine time scale (0 pauses, 1 resumes).
    void _SetTimeScale(int zeroOne) override;
    /// Computes the distance score from the runner's x and shows it in a text field.
    void GetBlocksRanScore(engine::Ref<engine::UIText> textToChange);
    /// Starts (true) or stops and clears (false) the time score.
    void _StartCounter(bool record);
    /// One link of the time-score chain: waits a second and adds one while recording.
    engine::Coroutine NewScore();
    /// Starts a run from the start screen.
    void GameStart();
    /// Ends the run at once.
    void _DeathNow() override;
    /// The run's side of the runner's death: the game-over panel, the chaser stopped, the continue
    /// button, then the run scored (or the level test's summary).
    void RunnerDied() override;
    /// Scores a lost run: deaths, review prompt, starter collectible, high scores.
    void FinalScoring();
    /// Raises the best distance and time a run beat, shows and stores them; whether it beat either.
    bool RaiseBests();
    /// Returns to the start screen: hearts, course, runner, chaser, score, interstitial counting.
    void GameOver() override;
    /// Marks the next rewarded advertisement as an extra life.
    void PlayAgain();
    /// The continue countdown after an extra-life reward, resuming from the last checkpoint.
    engine::Coroutine Replay();
    /// Starts Replay as a sequence of this component.
    void StartReplay() override;
    /// Hides a panel and stops it blocking input, with a log line naming it.
    void PanelOff(engine::Ref<engine::Panel> panel);
    /// Shows a panel and makes it block input, with a log line naming it.
    void PanelOn(engine::Ref<engine::Panel> panel);
    /// Records that the ability button was pressed.
    void Ability();

    /// Adds or subtracts an amount of a resource, then refreshes; a lost heart is also seen and heard.
    void Change(ResourceOp op, Resource resource, int amount) override;
    /// Caps coins and diamonds at 99999 and refreshes every resource number and the heart icons.
    void UpdateResources() override;
    /// Refreshes the heart number and the three heart icons.
    void UpdateHearts();
    /// Caps coins and diamonds at 99999 without refreshing the display.
    void CheckMaxResource();

    /// Waits the spawn delay, then clones the chaser if the runner is moving and none is live.
    engine::Coroutine SpawnChaser();
    /// Stops the live chaser in place.
    void StopChaser();
    /// Sets the stopped chaser running again, or re-creates it behind the runner.
    void ResumeChaser();
    /// Destroys the live chaser.
    void _DeleteChaser();

    /// Enters (true) or leaves (false) picking a runner on the start screen.
    void PickingRunner(bool picking) override;
    /// While picking: runs the next (true) or previous (false) unlocked animal and remembers it.
    void ChangeAnimalNow(bool right) override;
    /// Replaces the runner by a clone of a runner template; remembers nothing.
    void ChangeAnimal(const engine::Template* newAnimal) override;
    /// Runs the animal shown in the statistics panel and remembers it.
    void _ChangeToAnimalFromStats() override;

    /// Steps of the hidden developer sequence: each moves the counter on from the step before it,
    /// or back to 0; the fourth, after the third, opens the developer panel.
    void _Dev1() override;
    void _Dev2() override;
    void _Dev3() override;
    void _Dev4() override;
    /// Opens the developer panel and starts the sequence over.
    void Trick();
    /// Claims the stepped amount: "COIN" adds 100 coins a step, "DIAMOND" 100 diamonds a step.
    void _DevClaimCurrency(const std::string& currency);
    /// Steps a claim amount: "COINADD", "COINSUB", "DIAMONDADD" or "DIAMONDSUB"; both wrap around.
    void _DevChangeNumberCurrency(const std::string& currencyOperator);
    /// Unlocks every animal of the roster, in roster order.
    void _DevUnlockAllAnimals();
    /// Near-endless hearts; the heart display catches up at the next resource change.
    void _DevGodmode();
    /// Switches interstitial ads off, or back on, with the switch's label.
    void _DevAdsNone();
    /// Labels the ads switch with what pressing it does now ("Disable Ads" while ads play).
    void ShowAdsSwitch();
    /// Zeroes the interstitial and rewarded-click counters of the ads.
    void _DevAdsResetCounters();
    /// Opens the level picker.
    void _DevEnableLevelSelector();
    /// Kept for the panel's bindings; does nothing.
    void DeveloperMode();
    /// Kept for the panel's bindings; does nothing.
    void _Cheat();

private:
    /// Runs started since the scene began; a chaser spawn sequence belongs to the run that started it.
    int runsStarted_ = 0;
    /// Time-score chains started so far; a link only counts for the latest one, so a chain left
    /// waiting by an earlier run (or an earlier start) cannot count beside the new one.
    int scoreChains_ = 0;
    /// Camera on the runner, the runner running, its run counted (the tail of GameStart).
    void SetRunnerRunning();
    /// Stops the runner and puts it back at the start position.
    void ReturnRunnerToStart();
    /// Puts the runner at the last checkpoint and the chaser behind it, before the countdown.
    void PrepareReplay();
    /// Sets the run going again once the countdown has ended.
    void ResumeAfterCountdown();
    /// A heart was taken away: "Death Sound", the lost heart's icon breaks, the view shakes.
    void HeartLost();
    /// The summary of a level test's end: no best, the coins of the test in one sentence.
    void EndLevelTestRun();
    /// Writes an int to the preferences store at once (nothing without a store).
    void StoreInt(const std::string& key, int value);
    /// Clones a runner template at the start position under playerParent and makes it the runner:
    /// activeAnimal, player, the camera back under playerParent, the summary's goods icons.
    void PlaceRunner(const engine::Template& runner);
    /// The runner's name label object, or nullptr.
    engine::GameObject* RunnerNameLabel() const;
    /// Stores an entry's animal as the last runner, with its log line.
    void RememberRunner(AnimalPicture& entry);
};

}  // namespace game
