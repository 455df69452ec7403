// The save store: the save, load and erase orders over every subsystem's stored values, the
// interstitial counter's one-short rule, and the saves on pause, focus loss and quit.
//
// Stored values are read back under these rules, so a damaged or hand-edited store loads without
// trouble (every rule keeps the rest of the load going):
//
// | Stored value                                           | Read back as                                  |
// |--------------------------------------------------------|-----------------------------------------------|
// | a key missing, or holding another type (text for int)  | the key's default                             |
// | "totalCoins", "totalDiamonds" below 0                  | 0                                             |
// | "totalCoins", "totalDiamonds" above 99999              | 99999 (the ledger's cap)                      |
// | "totalHearts" outside 1 to 3                           | 3                                             |
// | "highScore", "blocksRanHighScore", "alltimeDeaths",    | below 0: 0; above 999999999: 999999999, so    |
// | "playerSneak", "numberCurrentForInsterstitial"         | later additions cannot overflow               |
// | a 0/1 flag ("_playAds", "adBoxRewardDisabled", ...)    | true for any value but 0                      |
// | "Sound", "Music", "Vibration"                          | on only for exactly 1                         |
// | a cooldown remainder below 0, NaN or infinite          | 0 (the offer is free)                         |
// | a cooldown remainder above its cooldown's length       | the cooldown's length                         |
// | "timeNowStr" that does not parse                       | absent: no time since the last save           |
// | a next-free time text that does not parse              | absent: the stored remainder and flag stay    |
// | a "STAT" record with a field missing, not a decimal    | that field reads as 0; fields past the sixth  |
// | integer, out of the 32-bit range or negative           | are ignored (AnimalStatsStore)                |
// | "lastRunner" naming no animal of the roster            | the default runner runs, its entry (else      |
// |                                                        | Chicken's) takes the statistics; the name is  |
// |                                                        | kept until the runner is next changed         |
// |                                                        | (AnimalManager)                               |

#include "game/persistence/SaveManager.h"

#include <algorithm>
#include <cmath>

#include "game/access/AccessSettings.h"
#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/AnimalStatsStore.h"
#include "game/economy/AdManager.h"
#include "game/hub/DailyBests.h"
#include "game/hub/MissionEvents.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/hub/StoredProgress.h"
#include "game/persistence/SettingsManager.h"
#include "platform/device/DeviceServices.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIText.h"

namespace game {

namespace {

// The ledger's cap on coins and diamonds.
constexpr int kMaxCurrency = 99999;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

int ReadCount(const engine::PreferencesStore& prefs, const char* key) {
    return std::clamp(prefs.GetInt(key, 0), 0, SaveManager::kLargestCount);
}

float ReadRemainder(const engine::PreferencesStore& prefs, const char* key, int longest) {
    const float stored = prefs.GetFloat(key, 0.0f);
    if (!std::isfinite(stored) || stored < 0.0f) return 0.0f;
    return std::min(stored, static_cast<float>(longest));
}

void SetText(const engine::Ref<engine::UIText>& text, const std::string& value) { text->text = value; }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) { object->SetActive(active); }

}  // namespace

void SaveManager::RegisterOperations(engine::Scene& scene) {
    auto on = [&scene](const std::string& name, void (SaveManager::*op)()) {
        scene.operations().Register("SaveManager." + name, [&scene, op](const std::string&) {
            if (SaveManager* save = scene.Single<SaveManager>()) (save->*op)();
        });
    };
    on("_QuitGame", &SaveManager::_QuitGame);
    on("_EraseAll", &SaveManager::EraseData);
    on("SaveData", &SaveManager::SaveData);
}

void SaveManager::Awake() {
    TIME.timeNow = scene().clock().Now();
    TIME.timeNowStr = TIME.timeNow.ToText();
    // Every save stores its time, so the save a start loaded says when the progress it holds was made.
    if (const auto saved = engine::DateTime::Parse(Prefs().GetString(kTimeNowKey)))
        lastSaveTime_ = saved->ToText().substr(11, 5);
    LoadData();
}

void SaveManager::Update() {
    AdBoxUpdater();
    AdCoinUpdater();
    // Unscaled: a paused run is still time the player spent, and its earnings are still at stake.
    sinceLastSave_ += scene().time().UnscaledDeltaTime();
    if (sinceLastSave_ >= kProgressSaveSeconds) SaveProgress();
    ShowWhetherSaving();
    ShowStartNotices();
}

void SaveManager::SaveProgress() {
    AdManager& ads = *adsManager;
    const int counter = ads.numberCurrentForInsterstitial;
    SaveData();
    // Play goes on: the next game over must still count from where it was.
    ads.numberCurrentForInsterstitial = counter;
    Prefs().CheckpointAtNextFlush();
}

void SaveManager::ShowWhetherSaving() {
    const engine::PreferencesStore& prefs = Prefs();
    const bool failing = prefs.SavingFails();
    if (progressNotSavedNotice && progressNotSavedNotice->ActiveSelf() != failing)
        progressNotSavedNotice->SetActive(failing);
}

void SaveManager::ShowStartNotices() {
    // The player is told once, at the start, why the newest progress is missing.
    sinceStart_ += scene().time().UnscaledDeltaTime();
    const engine::PreferencesStore& prefs = Prefs();
    const bool early = sinceStart_ < kRestoredNoticeSeconds;
    const bool showRestored = early && prefs.RestoredFromBackup();
    if (saveRestoredNotice && saveRestoredNotice->ActiveSelf() != showRestored)
        saveRestoredNotice->SetActive(showRestored);
    const bool showLogDamaged = early && prefs.DroppedLogFrames();
    if (showLogDamaged && !lastSaveTimeShown_) FillInLastSaveTime();
    if (saveLogDamagedNotice && saveLogDamagedNotice->ActiveSelf() != showLogDamaged)
        saveLogDamagedNotice->SetActive(showLogDamaged);
}

void SaveManager::FillInLastSaveTime() {
    lastSaveTimeShown_ = true;
    if (!saveLogDamagedNotice) return;  // a scene without the start screen has no notice to show
    auto* binding = saveLogDamagedNotice->GetComponent<engine::LocalizeStringEvent>();
    engine::Ref<engine::UIText> shown(saveLogDamagedNotice->GetComponent<engine::UIText>());
    if (!binding || !shown) return;
    // A save with no stored time holds no save of the game at all: when its progress began is unknown.
    const std::string time = lastSaveTime_.empty() ? "--:--" : lastSaveTime_;
    binding->onUpdate = [shown, time](const std::string& words) {
        std::string line = words;
        if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, time);
        if (shown) shown->SetText(line);
    };
    binding->RefreshString();
}

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void SaveManager::OnApplicationFocus(bool focused) {
    if (!focused) {
        SaveData();
        return;
    }
    // Back from elsewhere: the cooldowns catch up with the wall-clock time spent away.
    TIME.timeNow = scene().clock().Now();
    TIME.timeNowStr = TIME.timeNow.ToText();
    LoadTime();
}

// The quit's save leaves the live counter alone: the state the app ends in is the one it played to.
void SaveManager::OnApplicationQuit() { SaveProgress(); }

ResourceLedger& SaveManager::Ledger() const { return *scene().Single<ResourceLedger>(); }

engine::PreferencesStore& SaveManager::Prefs() const { return *scene().services().prefs; }

void SaveManager::SaveData() {
    engine::PreferencesStore& prefs = Prefs();
    sinceLastSave_ = 0.0f;
    SaveTime();
    prefs.SetFloat("adBoxRewardCurrentDelay", TIME.adBoxReward.currentDelay);
    prefs.SetInt("adBoxRewardDisabled", ResourceLedger::boolToInt(TIME.adBoxReward.disabled));
    prefs.SetFloat("adCoinRewardCurrentDelay", TIME.adCoinReward.currentDelay);
    prefs.SetInt("adCoinRewardDisabled", ResourceLedger::boolToInt(TIME.adCoinReward.disabled));
    SaveAds(prefs);
    SaveCurrency(prefs);
    SavePlayer(prefs);
    animalManager->SaveAnimals();
    AnimalStatsStore::SaveStats(*animalManager);
    settings->SaveSettings();
    if (MissionEvents* missions = scene().Single<MissionEvents>()) missions->Save(prefs);
}

void SaveManager::SaveAds(engine::PreferencesStore& prefs) {
    AdManager& ads = *adsManager;
    // One game over short of an interstitial is saved one further away, so quitting just before it
    // does not bring the ad at the next start's first game over.
    if (ads.numberCurrentForInsterstitial == ads.numberRequiredForInsterstitial - 1)
        --ads.numberCurrentForInsterstitial;
    prefs.SetInt(AdManager::kInterstitialCountKey, ads.numberCurrentForInsterstitial);
    prefs.SetInt("_playInsterstitialAds", ResourceLedger::boolToInt(progress->_playInsterstitialAds));
    prefs.SetInt("_playAds", ResourceLedger::boolToInt(progress->_playAds));
    Log(AdsReport("SAVED"));
}

void SaveManager::SaveCurrency(engine::PreferencesStore& prefs) {
    const ResourceLedger& ledger = Ledger();
    prefs.SetInt("totalCoins", ledger.Coins());
    prefs.SetInt("totalHearts", kSavedHearts);
    prefs.SetInt("totalDiamonds", ledger.Diamonds());
    Log(CurrencyReport("SAVED"));
}

void SaveManager::SavePlayer(engine::PreferencesStore& prefs) {
    prefs.SetInt("highScore", progress->highScore);
    prefs.SetInt("blocksRanHighScore", progress->blocksRanHighScore);
    prefs.SetInt("alltimeDeaths", progress->alltimeDeaths);
    prefs.SetInt("playerSneak", progress->playerSneak);
    Log(PlayerReport("SAVED"));
}

void SaveManager::LoadData() {
    engine::PreferencesStore& prefs = Prefs();
    TIME.adBoxReward.currentDelay = ReadRemainder(prefs, "adBoxRewardCurrentDelay", TIME.adBoxReward.defaultDelay);
    TIME.adBoxReward.disabled = ResourceLedger::intToBool(prefs.GetInt("adBoxRewardDisabled", 0));
    TIME.adCoinReward.currentDelay = ReadRemainder(prefs, "adCoinRewardCurrentDelay", TIME.adCoinReward.defaultDelay);
    TIME.adCoinReward.disabled = ResourceLedger::intToBool(prefs.GetInt("adCoinRewardDisabled", 0));
    LoadTime();
    if (TIME.adBoxReward.disabled) SetActive(adsManager->userAdRanchGO, false);
    if (TIME.adCoinReward.disabled) SetActive(adsManager->userAdCoinGO, false);
    LoadAds(prefs);
    LoadCurrency(prefs);
    LoadPlayer(prefs);
    animalManager->animals = scene().FindObjectsOfType<AnimalPicture>(true);
    animalManager->LoadAnimals();
    AnimalStatsStore::LoadStats(*animalManager);
    settings->LoadSettings();
    // A save from before missions has none stored: the board draws its first three.
    if (MissionEvents* missions = scene().Single<MissionEvents>()) missions->Load(prefs);
}

void SaveManager::LoadAds(engine::PreferencesStore& prefs) {
    adsManager->numberCurrentForInsterstitial = ReadCount(prefs, AdManager::kInterstitialCountKey);
    // A fresh install starts with interstitial ads switched off.
    progress->_playInsterstitialAds = ResourceLedger::intToBool(prefs.GetInt("_playInsterstitialAds", 0));
    progress->_playAds = ResourceLedger::intToBool(prefs.GetInt("_playAds", 1));
    Log(AdsReport("LOADED"));
}

void SaveManager::LoadCurrency(engine::PreferencesStore& prefs) {
    ResourceLedger& ledger = Ledger();
    ledger.Restore(Resource::Coin, std::clamp(prefs.GetInt("totalCoins", 0), 0, kMaxCurrency));
    const int hearts = prefs.GetInt("totalHearts", kSavedHearts);
    ledger.Restore(Resource::Heart, hearts >= 1 && hearts <= kSavedHearts ? hearts : kSavedHearts);
    ledger.Restore(Resource::Diamond, std::clamp(prefs.GetInt("totalDiamonds", 0), 0, kMaxCurrency));
    ledger.UpdateResources();
    Log(CurrencyReport("LOADED"));
}

void SaveManager::LoadPlayer(engine::PreferencesStore& prefs) {
    StoredProgress& hub = *progress;
    hub.highScore = ReadCount(prefs, "highScore");
    SetText(hub.highScoreText, std::to_string(hub.highScore) + "s");
    hub.blocksRanHighScore = ReadCount(prefs, "blocksRanHighScore");
    SetText(hub.blocksRanScoreText, std::to_string(hub.blocksRanHighScore) + "m");
    hub.alltimeDeaths = ReadCount(prefs, "alltimeDeaths");
    // The stored value replaces the built-in one, so a fresh install runs with no extra delay.
    hub.playerSneak = ReadCount(prefs, "playerSneak");
    Log(PlayerReport("LOADED"));
}

void SaveManager::EraseData() {
    engine::PreferencesStore& prefs = Prefs();
    scene().time().SetTimeScale(1.0f);
    // The whole game-over bookkeeping runs first, its interstitial count included; the counter is
    // zeroed just below.
    scene().Single<RunState>()->GameOver();
    SaveTime();
    FreeCooldowns();
    ResetHub();
    animalManager->ResetAnimals();
    animalManager->ResetBarn();
    AnimalStatsStore::ResetStats(*animalManager);
    settings->ResetSettings();
    if (MissionEvents* missions = scene().Single<MissionEvents>()) missions->Reset();
    if (AccessSettings* access = scene().Single<AccessSettings>()) access->assistedBests.Reset();
    // The daily bests' recordings are files beside the save: a fresh save has none.
    if (DailyBests* daily = scene().Single<DailyBests>()) daily->EraseBests();
    prefs.DeleteAll();
    // The reset state is written back, so the store holds a complete fresh save.
    SaveData();
}

void SaveManager::FreeCooldowns() {
    TIME.adBoxReward.currentDelay = 0.0f;
    TIME.adBoxReward.disabled = false;
    TIME.adCoinReward.currentDelay = 0.0f;
    TIME.adCoinReward.disabled = false;
    SetActive(adsManager->userAdRanchGO, false);
    SetActive(adsManager->userAdCoinGO, false);
}

void SaveManager::ResetHub() {
    adsManager->numberCurrentForInsterstitial = 0;
    StoredProgress& hub = *progress;
    hub._playAds = true;
    hub._playInsterstitialAds = true;
    ResourceLedger& ledger = Ledger();
    ledger.Restore(Resource::Coin, 0);
    ledger.Restore(Resource::Heart, kSavedHearts);
    ledger.Restore(Resource::Diamond, 0);
    ledger.UpdateResources();
    hub.highScore = 0;
    SetText(hub.highScoreText, "0s");
    hub.blocksRanHighScore = 0;
    SetText(hub.blocksRanScoreText, "0m");
    hub.alltimeDeaths = 0;
    hub.playerSneak = 0;
    RunState& run = *scene().Single<RunState>();
    run.StopRecordingScore();
    SetText(run.replayCountdown, "0");
}

void SaveManager::_QuitGame() {
    SaveProgress();
    Log("Saved Game");
    if (engine::DeviceServices* device = scene().services().device)
        device->RequestQuit();
    else
        scene().RequestQuit();
    Log("Exit Game");
}

std::string SaveManager::AdsReport(const char* heading) const {
    const StoredProgress& hub = *progress;
    const AdManager& ads = *adsManager;
    std::string text = std::string(heading) + ": Ads\n\n";
    text += std::string(" - Play Ads = ") + TrueFalse(hub._playAds) + "\n";
    text += std::string(" - Play Interstitial ads = ") + TrueFalse(hub._playInsterstitialAds) + "\n";
    text += " - Interstitial ad counter " + std::to_string(ads.numberCurrentForInsterstitial) + "/" +
            std::to_string(ads.numberRequiredForInsterstitial) + "\n";
    return text;
}

std::string SaveManager::CurrencyReport(const char* heading) const {
    const ResourceLedger& ledger = Ledger();
    return std::string(heading) + ": Currency\n\n - " + std::to_string(ledger.Coins()) + " coins\n - " +
           std::to_string(ledger.Hearts()) + " hearts\n - " + std::to_string(ledger.Diamonds()) + " diamonds\n";
}

std::string SaveManager::PlayerReport(const char* heading) const {
    const StoredProgress& hub = *progress;
    return std::string(heading) + ": Player\n\n - " + std::to_string(hub.highScore) + " time highscore\n - " +
           std::to_string(hub.blocksRanHighScore) + " distance highscore\n - " + std::to_string(hub.alltimeDeaths) +
           " all time Deaths\n - " + std::to_string(hub.playerSneak) + " seconds of extra sneak\n";
}

}  // namespace game
