// The real game, soaking: the autoplay bot runs while a script saves every quarter of a simulated
// second and ends the run every four, and the process is killed with SIGKILL at a random moment
// between its start and a quarter second after a start's length (while it loads, backs the save up,
// plays and saves). After every kill a clean start of the game must load a complete save without a
// word of trouble, holding the values the file holds, and no progress a save had committed may go
// missing. A last kill comes once the save holds a death of its game, so every shard shows progress
// carried across kills whatever the moments (a loaded machine may slow a sanitizer build's game past
// all of them). CD_KILLS sets the number of kills (200, or 25 in a sanitizer build, unless set);
// CD_KILL_SEED the random seed. The kills are shared out among a few shards, each its own test with its
// own save folder and seed, so CTest runs them side by side.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

#ifdef CD_SANITIZED_BUILD
constexpr int kDefaultKills = 25;
#else
constexpr int kDefaultKills = 200;
#endif
// How long after its start the game runs at the most before its kill, beyond the time a start takes
// here (far longer in a sanitizer build); the script saves far more often.
constexpr int kLongestPlayMs = 250;
// Shards of the soak; each makes its share of the kills from a seed of its own.
constexpr int kShards = 4;
// The progress a kill must never take back.
const char* const kGrowingKeys[] = {"totalCoins", "alltimeDeaths", "blocksRanHighScore", "highScore"};

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// Runs the game with the arguments, its output to `out` (or nowhere); returns the process id.
pid_t StartGame(const std::vector<std::string>& args, const fs::path& out) {
    const pid_t child = fork();
    if (child != 0) return child;
    const int sink =
        out.empty() ? ::open("/dev/null", O_WRONLY) : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(sink, STDOUT_FILENO);
    dup2(sink, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(CD_CRITTERDASH_EXE)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(CD_CRITTERDASH_EXE, argv.data());
    _exit(127);
}

int Wait(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The int values of the save as another program reads them, or nothing (with the reason).
std::optional<std::map<std::string, int>> StoredInts(const fs::path& file, std::string& problem) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        problem = "cannot open: " + std::string(sqlite3_errmsg(db));
        sqlite3_close(db);
        return std::nullopt;
    }
    std::map<std::string, int> values;
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, ivalue FROM prefs WHERE type = 1", -1, &rows, nullptr);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows)) == SQLITE_ROW)
        values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] = sqlite3_column_int(rows, 1);
    if (step != SQLITE_DONE) problem = "cannot read: " + std::string(sqlite3_errmsg(db));
    sqlite3_finalize(rows);
    sqlite3_close(db);
    if (step != SQLITE_DONE) return std::nullopt;
    return values;
}

class KillSoakTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cd-kill-soak-" + std::to_string(::getpid()));
        save_ = dir_ / "save";
        file_ = save_ / "critterdash.db";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream script(script_ = dir_ / "saves.script");
        // A save every quarter second; every four seconds the runner dies, which stores the death count at
        // once.
        for (int quarter = 1; quarter < 600 * 4; ++quarter) {
            script << "at " << quarter * 0.25 << " call SaveManager.SaveData\n";
            if (quarter % 16 == 0) script << "at " << quarter * 0.25 + 0.1 << " call GameManager._DeathNow\n";
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    pid_t StartSoak(int seed) {
        return StartGame({"--headless", "--autoplay", "--seed", std::to_string(seed), "--seconds", "36000", "--script",
                          script_.string(), "--save-dir", save_.string()},
                         {});
    }

    // A clean start of two frames: what it loaded, or a failure.
    nlohmann::json CleanStart() {
        const fs::path dump = dir_ / "state.json", out = dir_ / "start.txt";
        const int status = Wait(
            StartGame({"--headless", "--frames", "2", "--save-dir", save_.string(), "--dump", dump.string()}, out));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadText(out);
        // A healthy save starts without a word: every save warning goes to the output.
        EXPECT_EQ(ReadText(out).find("PREFS"), std::string::npos) << ReadText(out);
        return nlohmann::json::parse(ReadText(dump), nullptr, false);
    }

    // After a kill: the save still holds every key of the last one, its progress has not gone back,
    // and a clean start loads what the file holds. `last` becomes the save now on disk.
    void CheckSaveAfterKill(std::map<std::string, int>& last) {
        std::string problem;
        const auto stored = StoredInts(file_, problem);
        ASSERT_TRUE(stored) << problem;
        for (const auto& [key, value] : last) {
            ASSERT_TRUE(stored->count(key)) << "the save lost " << key;
            const bool growing =
                std::find(std::begin(kGrowingKeys), std::end(kGrowingKeys), key) != std::end(kGrowingKeys);
            if (growing) {
                ASSERT_GE(stored->at(key), value) << key << " went back";
            }
        }
        const nlohmann::json state = CleanStart();
        ASSERT_TRUE(state.is_object()) << "no state dump from the clean start";
        for (const char* key : {"totalCoins", "alltimeDeaths", "highScore", "blocksRanHighScore", "playerSneak"})
            ASSERT_EQ(state["game"][key], stored->at(key)) << key << " loaded otherwise than stored";
        last = *stored;
    }

    // Waits until another process's save holds more deaths than `deaths` (a read that meets a write
    // is tried again); false after a minute without.
    bool WaitForStoredDeathsAbove(int deaths) const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < giveUp) {
            std::string problem;
            const auto stored = StoredInts(file_, problem);
            if (stored && stored->count("alltimeDeaths") && stored->at("alltimeDeaths") > deaths) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    fs::path dir_, script_, save_, file_;
};

}  // namespace

TEST_P(KillSoakTest, EveryKillIsFollowedByACleanStartOnACompleteSave) {
    const int shard = GetParam();
    const int kills = (FromEnvironment("CD_KILLS", kDefaultKills) + kShards - 1) / kShards;
    const unsigned seed = static_cast<unsigned>(FromEnvironment("CD_KILL_SEED", 20261224) + shard);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    // A first save made whole: the keys every later save must hold.
    Wait(StartGame({"--headless", "--autoplay", "--seconds", "20", "--save-dir", save_.string()}, {}));
    std::string problem;
    const auto first = StoredInts(file_, problem);
    ASSERT_TRUE(first) << problem;
    const auto startBegan = std::chrono::steady_clock::now();
    CleanStart();
    const auto startUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - startBegan).count();
    std::uniform_int_distribution<int64_t> momentUs(0, startUs + kLongestPlayMs * 1000);
    std::map<std::string, int> last = *first;

    int landed = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t game = StartSoak(static_cast<int>(random() % 1000));
        std::this_thread::sleep_for(std::chrono::microseconds(momentUs(random)));
        ::kill(game, SIGKILL);
        if (WIFSIGNALED(Wait(game))) ++landed;
        CheckSaveAfterKill(last);
        if (HasFailure()) return;
    }
    EXPECT_EQ(landed, kills) << "the game ended by itself before its kill";

    // One kill more, once the save holds a death of its game: the saves carry real progress across
    // kills however the random moments fell (on a loaded machine a sanitizer build's game may not
    // have stored its first death before any of them).
    SCOPED_TRACE("the kill after a stored death");
    const pid_t game = StartSoak(static_cast<int>(random() % 1000));
    const bool died = WaitForStoredDeathsAbove(last.at("alltimeDeaths"));
    ::kill(game, SIGKILL);
    Wait(game);
    ASSERT_TRUE(died) << "the game stored no death within a minute";
    CheckSaveAfterKill(last);
    EXPECT_GT(last.at("alltimeDeaths"), first->at("alltimeDeaths"));
}

INSTANTIATE_TEST_SUITE_P(Shards, KillSoakTest, ::testing::Range(0, kShards));
