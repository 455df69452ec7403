// The cooldown clock of the two start-screen ad offers: counted down frame by frame in game time,
// recomputed from the wall clock at start-up and when focus returns, so closing the app neither
// shortens nor loses a wait. Times are stored in the locale-independent form "YYYY-MM-DD HH:MM:SS".

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "game/collection/AnimalManager.h"
#include "game/economy/AdManager.h"
#include "game/economy/ShopManager.h"
#include "game/hub/RunState.h"
#include "game/persistence/SaveManager.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// A stored time that no longer parses counts as absent.
std::optional<engine::DateTime> StoredTime(const engine::PreferencesStore& prefs, const char* key) {
    if (!prefs.HasKey(key)) return std::nullopt;
    return engine::DateTime::Parse(prefs.GetString(key));
}

// Recomputes the wait from the stored next-free time; true when the wait is over.
bool Recompute(AdCooldown& c, const engine::PreferencesStore& prefs, const char* key, engine::DateTime now) {
    const std::optional<engine::DateTime> next = StoredTime(prefs, key);
    if (!next) return false;  // nothing stored: no wait is running
    c.nextTimeText = prefs.GetString(key);
    c.nextTime = *next;
    // A next-free time far ahead (a clock set back, a hand-edited save) still waits one cooldown at most.
    c.timePassed =
        std::clamp(static_cast<double>(c.nextTime.SecondsSince(now)), 0.0, static_cast<double>(c.defaultDelay));
    c.timePassedInSeconds = TimeKeeper::WholeSeconds(c.timePassed);
    const bool over = c.timePassedInSeconds <= 0;
    if (over) {
        c.timePassedInSeconds = 0;
        c.disabled = false;
    }
    c.currentDelay = static_cast<float>(c.timePassedInSeconds);
    return over;
}

// Counts the wait down by one frame; true when it ended in this frame.
bool CountDown(AdCooldown& c, float deltaTime) {
    if (!c.disabled) return false;  // no wait is running
    c.currentDelay -= deltaTime;
    if (c.currentDelay > 0.0f) return false;
    c.currentDelay = 0.0f;
    c.disabled = false;
    return true;
}

void BeginCooldown(AdCooldown& c, engine::DateTime now, engine::PreferencesStore& prefs, const char* key) {
    c.disabled = true;
    c.startTime = now;
    c.startTimeText = now.ToText();
    c.nextTime = now.AddSeconds(c.defaultDelay);
    c.nextTimeText = c.nextTime.ToText();
    prefs.SetString(key, c.nextTimeText);
    c.currentDelay = static_cast<float>(c.defaultDelay);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) { object->SetActive(active); }

}  // namespace

int TimeKeeper::WholeSeconds(double seconds) {
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    if (std::isnan(seconds)) return 0;
    // Decades away do not fit an int: the span is held to the int range, in a wide type throughout.
    seconds = std::clamp(seconds, kLowest, kHighest);
    // One decimal first, as the text form would show it: 899.96 becomes 900.0, then 900.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof(text), seconds, std::chars_format::fixed, 1);
    float parsed = 0.0f;
    std::from_chars(text, written.ptr, parsed);
    // The float can round past the int range (2147483647 reads as 2147483648).
    return static_cast<int>(std::clamp(std::floor(static_cast<double>(parsed)), kLowest, kHighest));
}

void SaveManager::SaveTime() {
    TIME.timeNow = scene().clock().Now();
    TIME.timeNowStr = TIME.timeNow.ToText();
    Prefs().SetString(kTimeNowKey, TIME.timeNowStr);
    Log("SAVED: Time\n\n- Current Time is '" + TIME.timeNowStr + "'");
}

void SaveManager::LoadTime() {
    engine::PreferencesStore& prefs = Prefs();
    AdBoxTimer();
    AdCoinTimer();
    if (const std::optional<engine::DateTime> saved = StoredTime(prefs, kTimeNowKey)) {
        TIME.savedTimeStr = prefs.GetString(kTimeNowKey);
        TIME.savedTime = *saved;
        TIME.timePassed = static_cast<double>(TIME.timeNow.SecondsSince(TIME.savedTime));
        TIME.timePassedInSeconds = TimeKeeper::WholeSeconds(TIME.timePassed);
    }
    Log("LOADED: Time\n\n- Current Time is '" + TIME.timeNowStr + "'");
}

void SaveManager::AdBoxTimer() {
    if (!Recompute(TIME.adBoxReward, Prefs(), kBoxNextTimeKey, TIME.timeNow)) return;
    // A wait found over is over wherever the game is and whether or not animals are still locked.
    SetActive(adsManager->userAdRanchGO, true);
}

void SaveManager::AdCoinTimer() {
    if (!Recompute(TIME.adCoinReward, Prefs(), kCoinNextTimeKey, TIME.timeNow)) return;
    SetActive(adsManager->userAdCoinGO, true);
}

void SaveManager::AdBoxUpdater() {
    if (!CountDown(TIME.adBoxReward, scene().time().DeltaTime())) return;
    // The pool is rebuilt first, so an animal unlocked meanwhile counts as unlocked.
    scene().Single<ShopManager>()->ReloadAnimalList();
    // A free ranch box is only offered while some animal is still locked.
    if (!animalManager->animalsNormalLocked.empty()) ShowOfferOnStartScreen(adsManager->userAdRanchGO);
}

void SaveManager::AdCoinUpdater() {
    if (!CountDown(TIME.adCoinReward, scene().time().DeltaTime())) return;
    ShowOfferOnStartScreen(adsManager->userAdCoinGO);
}

void SaveManager::ShowOfferOnStartScreen(const engine::Ref<engine::GameObject>& button) const {
    const RunState& run = *scene().Single<RunState>();
    if (run.startScreen && !run.pickScreen) SetActive(button, true);
}

void SaveManager::StartAdBoxCooldown() {
    BeginCooldown(TIME.adBoxReward, scene().clock().Now(), Prefs(), kBoxNextTimeKey);
    SetActive(adsManager->userAdRanchGO, false);
}

void SaveManager::StartAdCoinCooldown() {
    BeginCooldown(TIME.adCoinReward, scene().clock().Now(), Prefs(), kCoinNextTimeKey);
    SetActive(adsManager->userAdCoinGO, false);
}

void SaveManager::OnRunStart() { _ToggleUserAds(false); }

void SaveManager::_ToggleUserAds(bool toggle) {
    AdManager* ads = adsManager.Get();
    if (!toggle) {
        SetActive(ads->userAdRanchGO, false);
        SetActive(ads->userAdCoinGO, false);
        return;
    }
    const RunState& run = *scene().Single<RunState>();
    // The offers belong to the start screen only, never to a run or the runner picker.
    if (!run.startScreen || run.pickScreen) return;
    if (TIME.adBoxReward.currentDelay <= 0.0f) SetActive(ads->userAdRanchGO, true);
    if (TIME.adCoinReward.currentDelay <= 0.0f) SetActive(ads->userAdCoinGO, true);
}

}  // namespace game
