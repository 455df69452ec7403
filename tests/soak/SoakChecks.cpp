/*
 * Tests the JSON state dump and the preferences store against fixed limits, leaving both
 * unchanged. Each of the two entry points fills its own list and carries on after a breach, so one
 * call can report several, and no state is kept between calls. Numeric limits go through one
 * shared range check. Stored records are instead parsed, written out again and compared with the
 * original text.
 */
#include "SoakChecks.h"

#include <algorithm>

#include "game/collection/AnimalStatsStore.h"
#include "game/persistence/SaveManager.h"
#include "platform/prefs/PrefEntry.h"

namespace soak {

namespace {

constexpr int kCurrencyCap = 99999;

// Both bounds are allowed values: with 0..99999, 99999 passes and 100000 adds "coins is 100000,
// outside 0..99999".
void ExpectWithin(std::vector<std::string>& problems, const std::string& what, long long value, long long low,
                  long long high) {
    if (value < low || value > high)
        problems.push_back(what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
                           std::to_string(high));
}

// A record as the game writes it: the position and the five fields, every one a plain decimal.
std::string WellFormed(const std::string& position, const game::AnimalStatsStore::Record& r) {
    return position + "_" + std::to_string(r.totalRuns) + "_" + std::to_string(r.coinsEarned) + "_" +
           std::to_string(r.timeRan) + "_" + std::to_string(r.distanceRan) + "_" + (r.favorited ? "1" : "0");
}

}  // namespace

std::vector<std::string> StateProblems(const nlohmann::json& state) {
    std::vector<std::string> problems;
    // `at` throws on a missing key, so a dump without one of these sections ends the check with an
    // exception, not a problem line.
    const nlohmann::json& game = state.at("game");
    ExpectWithin(problems, "coins", game.at("totalCoins").get<long long>(), 0, kCurrencyCap);
    ExpectWithin(problems, "diamonds", game.at("totalDiamonds").get<long long>(), 0, kCurrencyCap);
    // Hearts have no cap of their own (an extra-life ad adds one above the usual three, the
    // developer's god mode sets 99999) and are never taken below zero.
    ExpectWithin(problems, "hearts", game.at("totalHearts").get<long long>(), 0, kCurrencyCap);
    for (const char* count : {"highScore", "blocksRanHighScore", "alltimeDeaths", "playerSneak"})
        ExpectWithin(problems, count, game.at(count).get<long long>(), 0, game::SaveManager::kLargestCount);
    ExpectWithin(problems, "interstitial counter", state.at("ads").at("numberCurrentForInsterstitial").get<long long>(),
                 0, game::SaveManager::kLargestCount);

    const nlohmann::json& collection = state.at("collection");
    const auto& unlocked = collection.at("unlockedNames");
    if (std::find(unlocked.begin(), unlocked.end(), "Chicken") == unlocked.end())
        problems.push_back("Chicken is locked");
    // A daily run plays the day's animal, owned or not; every other run an owned one.
    const bool dailyRun = state.contains("daily") && state.at("daily").at("inDailyRun").get<bool>();
    // The object test must come first: reading "unlocked" from a null `current` would throw. A
    // `current` that is no object is a problem even in a daily run.
    if (!collection.at("current").is_object() ||
        (!dailyRun && !collection.at("current").at("unlocked").get<bool>()))
        problems.push_back("the current runner is not an unlocked entry");
    ExpectWithin(problems, "live chunks", state.at("level").at("liveChunkCount").get<long long>(), 0, kMostLiveChunks);
    return problems;
}

std::vector<std::string> StoreProblems(const engine::PreferencesStore& prefs) {
    std::vector<std::string> problems;
    for (const engine::PrefEntry& e : prefs.Entries()) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        const bool record = e.key.rfind("STAT", 0) == 0;
        if (record && e.type != engine::PrefEntry::Type::String) problems.push_back(e.key + " is not a text record");
        if (record) {
            const auto r = game::AnimalStatsStore::ParseRecord(e.stringValue);
            // What follows "STAT" in the key must also open the text: "STAT7" with 3, 40, 12, 90
            // and favorited must read "7_3_40_12_90_1". A wrong position, a leading zero or
            // trailing text makes the two differ.
            if (WellFormed(e.key.substr(4), r) != e.stringValue)
                problems.push_back(e.key + " holds a malformed record \"" + e.stringValue + "\"");
        }
    }
    // A key not yet written is no problem, so an empty store passes.
    for (const char* key : {"totalCoins", "totalDiamonds"})
        if (prefs.HasKey(key)) ExpectWithin(problems, std::string("stored ") + key, prefs.GetInt(key), 0, kCurrencyCap);
    // Stricter than the live check: hearts may vary in play, but a stored count must be exactly 3.
    if (prefs.HasKey("totalHearts") && prefs.GetInt("totalHearts") != 3) problems.push_back("stored hearts are not 3");
    if (prefs.HasKey("unlockedChicken") && prefs.GetInt("unlockedChicken") != 1)
        problems.push_back("Chicken is stored locked");
    return problems;
}

}  // namespace soak
