#pragma once
// The save store: the one component that moves the game's durable state between memory and the
// preferences store. It loads everything on creation, saves everything when the app is paused, loses
// focus or quits (and at the quit control), erases everything on request, and keeps the cooldown clock
// of the two start-screen ad offers.

#include <string>

#include "game/hub/AdCooldowns.h"
#include "game/hub/StoredProgress.h"
#include "game/persistence/TimeKeeper.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class PreferencesStore;
class Scene;
}  // namespace engine

namespace game {

class StoredProgress;
class ResourceLedger;
class AdManager;
class AnimalManager;
class SettingsManager;

/// Saves, loads and erases progress; keeps the ad offer cooldowns.
class SaveManager : public engine::Component, public AdCooldowns {
public:
    /// The wall-clock record's type, as the save store's own.
    using TimeKeeper = game::TimeKeeper;

    /// Every key a save writes besides the per-animal ones ("unlocked..." and "STAT..."), in the order
    /// it writes them.
    static constexpr const char* kSavedKeys[] = {"timeNowStr",
                                                 "adBoxRewardCurrentDelay",
                                                 "adBoxRewardDisabled",
                                                 "adCoinRewardCurrentDelay",
                                                 "adCoinRewardDisabled",
                                                 "numberCurrentForInsterstitial",
                                                 "_playInsterstitialAds",
                                                 "_playAds",
                                                 "totalCoins",
                                                 "totalHearts",
                                                 "totalDiamonds",
                                                 "highScore",
                                                 "blocksRanHighScore",
                                                 "alltimeDeaths",
                                                 "playerSneak",
                                                 "allUnlocked",
                                                 "Vibration",
                                                 "Sound",
                                                 "Music",
                                                 "reviewed",
                                                 "promptReviewOne",
                                                 "promptReviewTwo",
                                                 "tutorialPlayed"};
    /// Stored key of the ranch-box offer's next-free time (written when its cooldown starts).
    static constexpr const char* kBoxNextTimeKey = "adBoxRewardNextTimeText";
    /// Stored key of the coin offer's next-free time (written when its cooldown starts).
    static constexpr const char* kCoinNextTimeKey = "adCoinRewardNextTimeText";
    /// Stored key of the time of the last save.
    static constexpr const char* kTimeNowKey = "timeNowStr";
    /// The hearts every save stores, whatever the current run has left.
    static constexpr int kSavedHearts = 3;
    /// The largest count or score a load accepts, so later additions cannot overflow.
    static constexpr int kLargestCount = StoredProgress::kLargestCount;

    /// The hub's stored values: high scores, counters and the two ad switches (the currencies and
    /// hearts are the hub's ResourceLedger, the run's flags its RunState).
    engine::Ref<StoredProgress> progress;
    /// Ad bookkeeping: the interstitial counter and the two offer buttons.
    engine::Ref<AdManager> adsManager;
    /// The animal roster.
    engine::Ref<AnimalManager> animalManager;
    /// The settings.
    engine::Ref<SettingsManager> settings;
    /// Times and cooldowns of the ad offers.
    TimeKeeper TIME;
    /// A small notice shown while progress does not reach the save file (full disk, read-only folder).
    engine::Ref<engine::GameObject> progressNotSavedNotice;
    /// A notice shown for a while after a start that found the save damaged and put the last good copy back.
    engine::Ref<engine::GameObject> saveRestoredNotice;
    /// A notice shown for a while after a start that found saves in the save's log it could not use; its
    /// entry's "{0}" shows the local time (HH:MM) of the last save that came through.
    engine::Ref<engine::GameObject> saveLogDamagedNotice;

    /// How long the notices of a restored save and of a damaged log stay, in unscaled seconds.
    static constexpr float kRestoredNoticeSeconds = 8.0f;

    /// Seconds of play between two saves of progress, so a kill or crash loses at most this much.
    static constexpr float kProgressSaveSeconds = 30.0f;

    /// Registers the save store's controls: "SaveManager._QuitGame", "SaveManager._EraseAll" (erase)
    /// and "SaveManager.SaveData".
    static void RegisterOperations(engine::Scene& scene);

    /// Takes the time and loads everything.
    void Awake() override;
    /// Counts both ad offer cooldowns down, saves progress every 30 s and shows whether saving works.
    void Update() override;
    /// Saves when the app goes to the background.
    void OnApplicationPause(bool paused) override;
    /// Saves when focus is lost; recomputes the cooldowns from the wall clock when it returns.
    void OnApplicationFocus(bool focused) override;
    /// Saves when the app quits.
    void OnApplicationQuit() override;

    /// Writes the whole durable state.
    void SaveData();
    /// Reads the whole durable state.
    void LoadData();
    /// Resets every durable value, clears the store and saves the reset state.
    void EraseData();
    /// Saves and asks the app to quit.
    void _QuitGame();
    /// Writes the whole durable state while play goes on (at the end of each run and every 30 s) or as
    /// the app quits, and folds the store's log into its file after writing, so a damaged log can cost
    /// at most the saves of one such interval. The interstitial counter's one-short rule applies to the
    /// stored value only.
    void SaveProgress();

    /// Takes the current time and stores it under "timeNowStr".
    void SaveTime();
    /// Recomputes both cooldowns and the time since the last save from the wall clock.
    void LoadTime();
    /// Recomputes the ranch-box cooldown from its stored next-free time.
    void AdBoxTimer();
    /// Recomputes the coin cooldown from its stored next-free time.
    void AdCoinTimer();
    /// Counts the ranch-box cooldown down by the frame time; frees the offer when it ends.
    void AdBoxUpdater();
    /// Counts the coin cooldown down by the frame time; frees the offer when it ends.
    void AdCoinUpdater();
    /// Starts the ranch-box cooldown now and stores its next-free time.
    void StartAdBoxCooldown() override;
    /// Starts the coin cooldown now and stores its next-free time.
    void StartAdCoinCooldown() override;
    /// Hides both start-screen ad offer buttons (false), or shows the free ones on the start screen.
    void _ToggleUserAds(bool toggle);
    /// A run starts: the start screen's ad offers go.
    void OnRunStart();

private:
    /// The preferences store, which the scene's wiring check requires.
    engine::PreferencesStore& Prefs() const;
    /// The hub's coins, diamonds and hearts.
    ResourceLedger& Ledger() const;
    /// Applies the one-short rule and stores the ad switches and the interstitial counter.
    void SaveAds(engine::PreferencesStore& prefs);
    /// Stores coins, the constant hearts and diamonds.
    void SaveCurrency(engine::PreferencesStore& prefs);
    /// Stores the high scores, the death count and the chaser's extra delay.
    void SavePlayer(engine::PreferencesStore& prefs);
    /// Reads the ad switches and the interstitial counter.
    void LoadAds(engine::PreferencesStore& prefs);
    /// Reads coins, hearts and diamonds and refreshes their displays.
    void LoadCurrency(engine::PreferencesStore& prefs);
    /// Reads the high scores, the death count and the chaser's extra delay.
    void LoadPlayer(engine::PreferencesStore& prefs);
    /// Zeroes the currencies, the high scores and the counters of the hub (erase steps 5 to 7).
    void ResetHub();
    /// Frees both cooldowns and hides both offer buttons (erase step 4).
    void FreeCooldowns();
    /// The ad switches and interstitial counter report.
    std::string AdsReport(const char* heading) const;
    /// The currency report.
    std::string CurrencyReport(const char* heading) const;
    /// The high scores and counters report.
    std::string PlayerReport(const char* heading) const;
    /// Shows the offer button when the start screen is showing and the picker is not open.
    void ShowOfferOnStartScreen(const engine::Ref<engine::GameObject>& button) const;
    /// Shows the notice while the store cannot save.
    void ShowWhetherSaving();
    /// Shows each start notice (a restored save, a damaged log) for its first seconds.
    void ShowStartNotices();
    /// Puts the time of the last save that came through into the damaged log's notice, in every language.
    void FillInLastSaveTime();

    // Unscaled seconds since the last save.
    float sinceLastSave_ = 0.0f;
    float sinceStart_ = 0.0f;
    // "HH:MM" of the stored save time as this start found it, before any save of this launch replaces it.
    std::string lastSaveTime_;
    bool lastSaveTimeShown_ = false;
};

}  // namespace game
