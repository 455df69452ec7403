// Crash safety end to end: the headless game runs with the autoplay bot and a script that starts and
// loses runs, goes to the background, loses focus, saves and erases every second or so; it is killed
// with SIGKILL at random moments, again and again on the same save folder. After every kill the save
// file must pass SQLite's integrity check and hold one complete, consistent save: every key a save
// writes, each well formed, and values the game itself would save again unchanged after loading them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PersistenceFixture.h"
#include "platform/core/Clock.h"
#include "platform/prefs/PrefEntry.h"

namespace {

namespace fs = std::filesystem;
using Snapshot = std::map<std::string, engine::PrefEntry>;
using Clock = std::chrono::steady_clock;

constexpr int kKillsWanted = 50;
constexpr int kMostAttempts = 200;
// Keys only some saves carry: written when a cooldown starts, when the runner changes or a language
// is chosen, and never by the save itself.
const std::set<std::string> kOptionalKeys = {"adBoxRewardNextTimeText", "adCoinRewardNextTimeText", "lastRunner",
                                             "localeNumber"};

// Every 1.25 s: a run starts, the app goes to the background and back, saves, loses and regains focus,
// the run is lost and the menu reached; every other cycle ends with an erase.
std::string BusyScript() {
    std::ostringstream out;
    int cycle = 0;
    for (double t = 0.2; t < 29.0; t += 1.25, ++cycle) {
        out << "at " << t << " click startScreenButton\n"
            << "at " << t + 0.2 << " pause\n"
            << "at " << t + 0.25
            << " resume\n"
            // Going away paused the run; the player resumes it.
            << "at " << t + 0.3 << " click resumeButton\n"
            << "at " << t + 0.4 << " call SaveManager.SaveData\n"
            << "at " << t + 0.55 << " focus 0\n"
            << "at " << t + 0.6 << " focus 1\n"
            << "at " << t + 0.65 << " click resumeButton\n"
            << "at " << t + 0.75 << " call GameManager._DeathNow\n"
            << "at " << t + 0.9 << " click mainMenuButton\n";
        // An erase switches interstitial ads on; they are switched off again, so no sponsor wait
        // covers the start screen between the cycles.
        if (cycle % 2 == 1)
            out << "at " << t + 1.05 << " call SaveManager._EraseAll\n"
                << "at " << t + 1.06 << " call GameManager._PlayInterstitialAds false\n";
    }
    return out.str();
}

pid_t StartGame(const fs::path& saveDir, const fs::path& script) {
    const pid_t child = fork();
    if (child != 0) return child;
    // The child: quiet, then the game itself.
    const int devNull = ::open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    const std::string dir = saveDir.string();
    const std::string scriptPath = script.string();
    execl(CD_CRITTERDASH_EXE, CD_CRITTERDASH_EXE, "--headless", "--autoplay", "--seed", "11", "--seconds", "30",
          "--script", scriptPath.c_str(), "--save-dir", dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// What the file holds after SQLite's own check, or the reason it cannot be read.
std::optional<Snapshot> ReadSave(const fs::path& file, std::string& problem) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problem = "cannot open: " + std::string(sqlite3_errmsg(db));
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    const bool stepped = sqlite3_step(check) == SQLITE_ROW;
    const std::string verdict = stepped ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "no answer";
    sqlite3_finalize(check);
    Snapshot snapshot;
    sqlite3_stmt* rows = nullptr;
    // The value rows only: the store's own checksum row has a type code of its own.
    sqlite3_prepare_v2(db, "SELECT key, type, ivalue, fvalue, svalue FROM prefs WHERE type BETWEEN 1 AND 3", -1, &rows,
                       nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        engine::PrefEntry e;
        e.key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        e.type = static_cast<engine::PrefEntry::Type>(sqlite3_column_int(rows, 1));
        e.intValue = sqlite3_column_int(rows, 2);
        e.floatValue = static_cast<float>(sqlite3_column_double(rows, 3));
        if (const unsigned char* text = sqlite3_column_text(rows, 4))
            e.stringValue = reinterpret_cast<const char*>(text);
        snapshot[e.key] = e;
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    if (verdict != "ok") {
        problem = "integrity check: " + verdict;
        return std::nullopt;
    }
    return snapshot;
}

bool SameValue(const engine::PrefEntry& a, const engine::PrefEntry& b) {
    return a.type == b.type && a.intValue == b.intValue && a.floatValue == b.floatValue &&
           a.stringValue == b.stringValue;
}

// Six decimal fields joined by "_", the first the record's own position, the last 0 or 1.
bool WellFormedRecord(const std::string& text, const std::string& position) {
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == '_')
            fields.emplace_back();
        else if (c >= '0' && c <= '9')
            fields.back() += c;
        else
            return false;
    }
    if (fields.size() != 6 || fields[0] != position || (fields[5] != "0" && fields[5] != "1")) return false;
    for (const std::string& field : fields)
        if (field.empty()) return false;
    return true;
}

// Every problem of one snapshot as a complete save whose keys are `required`.
std::vector<std::string> SaveProblems(const Snapshot& save, const std::set<std::string>& required) {
    std::vector<std::string> problems;
    for (const std::string& key : required)
        if (!save.count(key)) problems.push_back("missing " + key);
    for (const auto& [key, entry] : save) {
        if (!required.count(key) && !kOptionalKeys.count(key)) problems.push_back("stray key " + key);
        if (key.rfind("STAT", 0) == 0) {
            const std::string position = key.substr(4);
            if (entry.type != engine::PrefEntry::Type::String || !WellFormedRecord(entry.stringValue, position))
                problems.push_back(key + " holds '" + entry.stringValue + "'");
        }
        if (key.rfind("unlocked", 0) == 0 &&
            (entry.type != engine::PrefEntry::Type::Int || entry.intValue < 0 || entry.intValue > 1))
            problems.push_back(key + " is not 0 or 1");
    }
    if (save.count("unlockedChicken") && save.at("unlockedChicken").intValue != 1) problems.push_back("Chicken locked");
    if (save.count("totalHearts") && save.at("totalHearts").intValue != 3) problems.push_back("hearts not 3");
    if (save.count("timeNowStr") && !engine::DateTime::Parse(save.at("timeNowStr").stringValue))
        problems.push_back("timeNowStr does not parse");
    return problems;
}

// The game loads the snapshot and saves it again: a consistent save comes back unchanged, apart from
// the time of the save and a game-over count one short of an interstitial (written at once after a
// game over, lowered by the next save).
// A mission finished in the run before the kill is drawn anew when the next start loads it, so its
// slot and the draw count may change on a resave.
bool RedrawnAtStart(const Snapshot& save, const std::string& key) {
    if (key == "missionDraws") {
        for (int slot = 0; slot < 3; ++slot)
            if (RedrawnAtStart(save, "mission" + std::to_string(slot))) return true;
        return false;
    }
    if (key.rfind("mission", 0) != 0 || key.size() < 8 || !std::isdigit(static_cast<unsigned char>(key[7]))) return false;
    const auto done = save.find(key.substr(0, 8) + "Done");
    return done != save.end() && done->second.intValue != 0;
}

std::vector<std::string> ResaveDifferences(const Snapshot& save) {
    persistence_test::Install install;
    for (const auto& [key, e] : save) {
        switch (e.type) {
            case engine::PrefEntry::Type::Int:
                install.prefs->SetInt(key, e.intValue);
                break;
            case engine::PrefEntry::Type::Float:
                install.prefs->SetFloat(key, e.floatValue);
                break;
            case engine::PrefEntry::Type::String:
                install.prefs->SetString(key, e.stringValue);
                break;
        }
    }
    persistence_test::Launch game(install, false);
    game.save->SaveData();
    const int oneShort = game.ads->numberRequiredForInsterstitial - 1;
    std::vector<std::string> differences;
    for (const engine::PrefEntry& after : install.prefs->Entries()) {
        if (after.key == "timeNowStr") continue;
        const auto before = save.find(after.key);
        if (before == save.end()) {
            differences.push_back("the resave added " + after.key);
            continue;
        }
        if (after.key == "numberCurrentForInsterstitial" && before->second.intValue == oneShort) continue;
        if (RedrawnAtStart(save, after.key)) continue;
        if (!SameValue(before->second, after)) differences.push_back("the resave changed " + after.key);
    }
    return differences;
}

class CrashSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cd-crash-safety-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        script_ = dir_ / "busy.script";
        std::ofstream(script_) << BusyScript();
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path SaveFile() const { return dir_ / "save" / "critterdash.db"; }

    fs::path dir_;
    fs::path script_;
};

TEST_F(CrashSafetyTest, EveryKillLeavesACompleteConsistentSave) {
    // A whole run to its end first: the first complete save, and how long a run lasts here.
    const Clock::time_point started = Clock::now();
    int status = 0;
    waitpid(StartGame(dir_ / "save", script_), &status, 0);
    const auto runLength = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the uninterrupted run failed";
    std::string problem;
    const std::optional<Snapshot> first = ReadSave(SaveFile(), problem);
    ASSERT_TRUE(first) << problem;
    std::set<std::string> required;
    for (const auto& [key, entry] : *first)
        if (!kOptionalKeys.count(key)) required.insert(key);
    for (const char* key : game::SaveManager::kSavedKeys) ASSERT_TRUE(required.count(key)) << key;

    std::mt19937 random(20260314);
    // Kills land anywhere in a run's life: while it starts, runs, saves and erases.
    std::uniform_int_distribution<int64_t> moment(0, runLength.count());
    int kills = 0;
    for (int attempt = 0; kills < kKillsWanted && attempt < kMostAttempts; ++attempt) {
        const Clock::time_point attemptStarted = Clock::now();
        const pid_t game = StartGame(dir_ / "save", script_);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++kills;
        } else {
            // The game ended before the kill: runs are quicker now than the first one (a machine
            // that was busy then), so later kills aim within the run length seen now.
            const auto ranFor = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - attemptStarted);
            moment = std::uniform_int_distribution<int64_t>(0, std::max<int64_t>(1, ranFor.count() * 9 / 10));
        }
        const std::optional<Snapshot> save = ReadSave(SaveFile(), problem);
        ASSERT_TRUE(save) << "after attempt " << attempt << ": " << problem;
        for (const std::string& p : SaveProblems(*save, required)) ADD_FAILURE() << "attempt " << attempt << ": " << p;
        for (const std::string& d : ResaveDifferences(*save)) ADD_FAILURE() << "attempt " << attempt << ": " << d;
        if (HasFailure()) break;
    }
    EXPECT_GE(kills, kKillsWanted) << "the game ended by itself too often before the kill";
}

}  // namespace
