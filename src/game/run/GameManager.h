#pragma once
// The hub of the game and the owner of a run's lifecycle: run-state flags, the time and distance
// scores, the stored high scores, the three resources and the chaser. Every other component reaches
// it through MyInstance and uses its references to the other managers.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/time/Coroutine.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"

#ifndef CD_WEB_VERSION
#define CD_WEB_VERSION 0
#endif

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class Player;
class UIManager;
class LevelManager;
class SettingsManager;
class AnimalManager;
class AnimalPicture;
class EndManager;
class ShopManager;
class CollectibleManager;
class SaveManager;
class AdManager;
class LocalizationManager;

/// Runs the game: starts, scores, ends and continues runs, keeps the resources, spawns the chaser.
class GameManager : public engine::Component {
public:
    /// Web-build switch read by the ads and the settings.
    struct Itch {
        /// True in the build that runs in a web page (the build setting CD_WEB_VERSION).
        bool webVersion = CD_WEB_VERSION != 0;
    };

    /// State of the hidden developer panel.
    struct Dev {
        /// The developer panel, inactive until the hidden sequence completes.
        engine::Ref<engine::GameObject> devMode;
        /// Prints the listing of unlock flags to the console while true.
        bool isInDeveloperMode = false;
        /// The level picker panel.
        engine::Ref<engine::GameObject> levelSelector;
        /// Label of the interstitial-ads switch.
        engine::Ref<engine::UIText> adsText;
        /// Coin amount to claim, in steps of 100.
        int currentCoinNumber = 0;
        /// Shows currentCoinNumber x 100.
        engine::Ref<engine::UIText> coinNumberText;
        /// Diamond amount to claim, in steps of 25.
        int currentDiamondNumber = 0;
        /// Shows currentDiamondNumber x 25.
        engine::Ref<engine::UIText> diamondNumberText;
        /// Step counter of the hidden opening sequence, 0 to 3.
        int devNumber = 0;
    };

    /// The active runner; replaced when the runner is changed.
    engine::Ref<Player> player;
    /// The chaser template cloned a few seconds into a run.
    const engine::Template* enemy = nullptr;
    /// Web-build switch.
    Itch ITCHIO;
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
    /// Ads are shown at all (stored).
    bool _playAds = true;
    /// Interstitial ads are shown (stored; switched off from the developer panel).
    bool _playInsterstitialAds = true;
    /// The runner-selection screen is open.
    bool pickScreen = false;
    /// The start screen is showing; no run is in progress.
    bool startScreen = true;
    /// The runner has died and the game-over panel is up.
    bool deathScreen = false;
    /// The run has ended and has not been reset.
    bool gameOver = false;
    /// Set by Ability; nothing reads it.
    bool pressedAbilityButton = false;
    /// Spawn point of the runner and of the first chaser.
    engine::Ref<engine::GameObject> startPosition;
    /// The last checkpoint reached in this run, where a continued run restarts.
    engine::Ref<engine::GameObject> playAgainPosition;
    /// Parent of cloned runners and chasers.
    engine::Ref<engine::GameObject> playerParent;
    /// The live chaser, or unset.
    engine::Ref<engine::GameObject> enemyToDelete;
    /// The continue-after-an-ad control on the game-over panel.
    engine::Ref<engine::UIButton> respawnButton;
    /// Runs ever lost (stored under "alltimeDeaths").
    int alltimeDeaths = 0;
    /// Seconds from the start of a run to the chaser's spawn.
    int enemySpawnTime = 5;
    /// Extra seconds added to enemySpawnTime (loaded from the store with default 0).
    int playerSneak = 3;
    /// The idle catch-up has been done.
    bool teleported = false;
    /// Seconds the runner has been moving since the app started.
    float timeSinceLastClick = 0.0f;
    /// Running time after which the chaser is brought close once.
    float timeToShowEnemy = 5.0f;
    /// The time and distance scores are being recorded.
    bool recordScore = false;
    /// Time score of the current run, in seconds.
    int score = 0;
    /// Distance score of the current run, in metres.
    int blocksRanScore = 0;
    /// Best distance (stored under "blocksRanHighScore").
    int blocksRanHighScore = 0;
    /// Best time (stored under "highScore").
    int highScore = 0;
    /// Shows the best time.
    engine::Ref<engine::UIText> highScoreText;
    /// Shows the best distance.
    engine::Ref<engine::UIText> blocksRanScoreText;
    /// Shows the live distance of the current run.
    engine::Ref<engine::UIText> currentBlocksRanScoreText;
    /// Coins owned.
    int totalCoins = 0;
    /// Hearts left in the current run (set to 3 before the first frame and at every game over).
    int totalHearts = 0;
    /// Diamonds owned.
    int totalDiamonds = 0;
    /// Heart limit: at or above it a heart pickup pays coins instead (scene value).
    int maxHearts = 3;
    /// The game camera; follows the runner during a run.
    engine::Ref<engine::GameObject> cameraObject;
    /// Digits of the continue countdown.
    engine::Ref<engine::UIText> replayCountdown;
    /// The continue countdown overlay.
    engine::Ref<engine::GameObject> countdownObject;
    /// Traps that caught the runner; nothing reads or clears it.
    std::vector<engine::Ref<engine::GameObject>> obstaclesActive;
    /// Start-screen text; not used by any operation.
    engine::Ref<engine::UIText> startText;
    /// Developer panel state.
    Dev DEVELOPER;

    /// The scene's GameManager, found once and remembered until it is destroyed.
    static GameManager* MyInstance(engine::Scene& scene);

    /// Sets the engine time scale to 1.
    void Awake() override;
    /// Sets three hearts, refreshes the resources and shows the start screen.
    void Start() override;
    /// Updates the distance score while a run is being recorded.
    void Update() override;

    /// Sets the engine time scale (0 pauses, 1 resumes).
    void _SetTimeScale(int zeroOne);
    /// Computes the distance score from the runner's x and shows it in a text field.
    void GetBlocksRanScore(engine::Ref<engine::UIText> textToChange);
    /// Starts (true) or stops and clears (false) the time score.
    void _StartCounter(bool record);
    /// One link of the time-score chain: waits a second and adds one while recording.
    engine::Coroutine NewScore();
    /// Starts a run from the start screen.
    void GameStart();
    /// Ends the run at once.
    void _DeathNow();
    /// Scores a lost run: deaths, review prompt, starter collectible, high scores.
    void FinalScoring();
    /// Returns to the start screen: hearts, course, runner, chaser, score, interstitial counting.
    void GameOver();
    /// Marks the next rewarded advertisement as an extra life.
    void PlayAgain();
    /// The continue countdown after an extra-life reward, resuming from the last checkpoint.
    engine::Coroutine Replay();
    /// Hides a panel and stops it blocking input, with a log line naming it.
    void PanelOff(engine::Ref<engine::Panel> panel);
    /// Shows a panel and makes it block input, with a log line naming it.
    void PanelOn(engine::Ref<engine::Panel> panel);
    /// Records that the ability button was pressed.
    void Ability();

    /// Adds ("ADD") or subtracts ("SUB") an amount of "COIN", "DIAMOND" or "HEART", then refreshes.
    void ModifyResource(const std::string& math, const std::string& nameCAPS, int numberFed);
    /// Caps coins and diamonds at 99999 and refreshes every resource number and the heart icons.
    void UpdateResources();
    /// Refreshes the heart number and the three heart icons.
    void UpdateHearts();
    /// Caps coins and diamonds at 99999 without refreshing the display.
    void CheckMaxResource();
    /// 1 for true, 0 for false, as flags are stored.
    static int boolToInt(bool val);
    /// True for any non-zero stored value.
    static bool intToBool(int val);

    /// Waits the spawn delay, then clones the chaser if the runner is moving and none is live.
    engine::Coroutine SpawnChaser();
    /// Stops the live chaser in place.
    void StopChaser();
    /// Sets the stopped chaser running again, or re-creates it behind the runner.
    void ResumeChaser();
    /// Destroys the live chaser.
    void _DeleteChaser();

    /// Enters (true) or leaves (false) picking a runner on the start screen.
    void PickingRunner(bool picking);
    /// While picking: runs the next (true) or previous (false) unlocked animal and remembers it.
    void ChangeAnimalNow(bool right);
    /// Replaces the runner by a clone of a runner template; remembers nothing.
    void ChangeAnimal(const engine::Template* newAnimal);
    /// Runs the animal shown in the statistics panel and remembers it.
    void _ChangeToAnimalFromStats();

    /// Steps of the hidden developer sequence: each moves the counter on from the step before it,
    /// or back to 0; the fourth, after the third, opens the developer panel.
    void _Dev1();
    void _Dev2();
    void _Dev3();
    void _Dev4();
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
