// A save tampered with as a whole: every key the game keeps is given the same wrong type, a negative,
// huge or garbage value at once. The game loads, plays a little and saves; what it then holds is a
// game a player could have reached (Chicken unlocked, totals within their caps, a runner on an
// unlocked entry), what it writes has the types it reads, and a second launch on that save changes
// nothing more.

#include <gtest/gtest.h>

#include <cctype>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "PersistenceFixture.h"
#include "game/collection/AnimalPicture.h"
#include "game/presentation/LocalizationManager.h"
#include "platform/prefs/PrefEntry.h"

namespace {

using persistence_test::Install;
using persistence_test::Launch;

// The largest cooldowns of the shipped economy: the ranch-box ad and the coin ad.
constexpr float kBoxCooldown = 900.0f;
constexpr float kCoinCooldown = 15.0f;
constexpr int kCurrencyCap = 99999;

/// Every key the game reads: what a save writes and the keys written only now and then.
std::set<std::string> EveryKey() {
    Install install;
    Launch game(install, false);
    std::set<std::string> keys = persistence_test::SavedKeySet(*game.animals);
    for (const char* key :
         {"adBoxRewardNextTimeText", "adCoinRewardNextTimeText", "localeNumber", "lastRunner", "Notification"})
        keys.insert(key);
    return keys;
}

struct Tampering {
    const char* what;
    std::function<void(engine::PreferencesStore&, const std::string&)> apply;
};

std::vector<Tampering> Tamperings() {
    using Store = engine::PreferencesStore;
    const auto asInt = [](int value) { return [value](Store& s, const std::string& key) { s.SetInt(key, value); }; };
    const auto asFloat = [](float value) {
        return [value](Store& s, const std::string& key) { s.SetFloat(key, value); };
    };
    const auto asText = [](std::string value) {
        return [value](Store& s, const std::string& key) { s.SetString(key, value); };
    };
    return {
        {"int -1", asInt(-1)},
        {"int min", asInt(std::numeric_limits<int>::min())},
        {"int max", asInt(std::numeric_limits<int>::max())},
        {"int 7", asInt(7)},
        {"float NaN", asFloat(std::numeric_limits<float>::quiet_NaN())},
        {"float -infinity", asFloat(-std::numeric_limits<float>::infinity())},
        {"float 1e30", asFloat(1e30f)},
        {"float -0.5", asFloat(-0.5f)},
        {"empty text", asText("")},
        {"huge number text", asText("99999999999999999999")},
        {"garbage text", asText(std::string("\x01\xff_%s%n'; DROP TABLE prefs; --_\0_-7", 33))},
        {"long text", asText(std::string(20000, '7'))},
        {"record of extremes", asText("-1_2147483647_-2147483648_99999999999_1e9_7_8")},
        {"date beyond every calendar", asText("9999-99-99 99:99:99")},
    };
}

/// The store as text, key by key, with its type: what a save leaves behind.
std::map<std::string, std::string> Snapshot(const engine::PreferencesStore& prefs) {
    std::map<std::string, std::string> out;
    for (const engine::PrefEntry& e : prefs.Entries()) {
        switch (e.type) {
            case engine::PrefEntry::Type::Int:
                out[e.key] = "int " + std::to_string(e.intValue);
                break;
            case engine::PrefEntry::Type::Float:
                out[e.key] = "float " + std::to_string(e.floatValue);
                break;
            case engine::PrefEntry::Type::String:
                out[e.key] = "text " + e.stringValue;
                break;
        }
    }
    return out;
}

void ExpectReachableState(Launch& game) {
    const game::GameManager& gm = *game.gm;
    EXPECT_GE(gm.Coins(), 0);
    EXPECT_LE(gm.Coins(), kCurrencyCap);
    EXPECT_GE(gm.Diamonds(), 0);
    EXPECT_LE(gm.Diamonds(), kCurrencyCap);
    EXPECT_GE(gm.Hearts(), 1);
    EXPECT_LE(gm.Hearts(), 3);
    for (const int count : {gm.highScore, gm.blocksRanHighScore, gm.alltimeDeaths, gm.playerSneak,
                            game.ads->numberCurrentForInsterstitial}) {
        EXPECT_GE(count, 0);
        EXPECT_LE(count, game::SaveManager::kLargestCount);
    }
    const game::TimeKeeper& time = game.save->TIME;
    EXPECT_TRUE(std::isfinite(time.adBoxReward.currentDelay) && std::isfinite(time.adCoinReward.currentDelay));
    EXPECT_GE(time.adBoxReward.currentDelay, 0.0f);
    EXPECT_LE(time.adBoxReward.currentDelay, kBoxCooldown);
    EXPECT_GE(time.adCoinReward.currentDelay, 0.0f);
    EXPECT_LE(time.adCoinReward.currentDelay, kCoinCooldown);

    bool chickenUnlocked = false;
    for (const game::AnimalPicture* entry : game.animals->animals) {
        ASSERT_TRUE(entry);
        if (entry->gameObject().name == "Chicken") chickenUnlocked = entry->unlocked;
        EXPECT_GE(entry->totalRuns, 0);
        EXPECT_GE(entry->coinsEarned, 0);
        EXPECT_GE(entry->timeRan, 0);
        EXPECT_GE(entry->distanceRan, 0);
    }
    EXPECT_TRUE(chickenUnlocked);
    ASSERT_TRUE(game.animals->currentAnimalPicture);
    EXPECT_TRUE(game.animals->currentAnimalPicture->unlocked) << "the runner is one the player owns";
    EXPECT_TRUE(game.animals->activeAnimal) << "a runner is in the scene";

    const engine::LocalizationService& strings = *game.scene.services().localization;
    EXPECT_GE(strings.SelectedIndex(), 0);
    EXPECT_LT(strings.SelectedIndex(), static_cast<int>(strings.Locales().size()));
}

// Every value a save writes has the type the next load reads it as.
void ExpectSavedTypes(const engine::PreferencesStore& prefs) {
    for (const engine::PrefEntry& e : prefs.Entries()) {
        const bool text = e.key == "timeNowStr" || e.key == "lastRunner" || e.key.rfind("STAT", 0) == 0 ||
                          e.key.find("NextTimeText") != std::string::npos ||
                          (e.key.rfind("mission", 0) == 0 && std::isdigit(static_cast<unsigned char>(e.key.back())));
        const bool decimal = e.key.find("CurrentDelay") != std::string::npos;
        if (text || decimal || e.key == "Notification") continue;  // kept or rewritten by their own rules
        EXPECT_EQ(e.type, engine::PrefEntry::Type::Int) << e.key;
    }
    for (const char* key : {"adBoxRewardCurrentDelay", "adCoinRewardCurrentDelay"})
        EXPECT_TRUE(std::isfinite(prefs.GetFloat(key, 0.0f))) << key;
}

TEST(TamperedSaveTest, EveryKeyTamperedAtOnceLoadsPlaysAndSavesAReachableGame) {
    const std::set<std::string> keys = EveryKey();
    for (const Tampering& tampering : Tamperings()) {
        SCOPED_TRACE(tampering.what);
        Install install;
        for (const std::string& key : keys) tampering.apply(*install.prefs, key);
        std::map<std::string, std::string> saved;
        {
            Launch game(install);
            game.RunFor(0.5f);
            ExpectReachableState(game);
            game.Tap(game_test::kOpenGround);  // a run on the tampered save
            game.RunFor(3.0f);
            EXPECT_FALSE(game.QuitRequested());
            game.save->SaveData();
            ExpectSavedTypes(*install.prefs);
            saved = Snapshot(*install.prefs);
        }
        Launch again(install, false);
        ExpectReachableState(again);
        again.save->SaveData();
        EXPECT_EQ(Snapshot(*install.prefs), saved) << "a save that loads again as it was written";
    }
}

}  // namespace
