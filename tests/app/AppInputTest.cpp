// The real game against bad input and a hostile environment: malformed flags, scripts and content are
// refused with a clear message and the right exit code, a FIFO in place of the save and a file-size
// limit neither hang nor kill it, and missing output folders are reported, never created.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;  // -1: killed by a signal or by the time limit
    bool timedOut = false;
    std::string out, err;
};

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AppInput : public ::testing::Test {
protected:
    AppInput() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~AppInput() override { fs::remove_all(dir); }

    // Runs the game with the arguments; `fileSizeLimit` (bytes, 0 = none) is set in the child first.
    GameRun Run(const std::vector<std::string>& args, rlim_t fileSizeLimit = 0, int seconds = 120) {
        const fs::path outFile = dir / "stdout.txt", errFile = dir / "stderr.txt";
        const pid_t child = fork();
        if (child == 0) {
            const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
            if (fileSizeLimit > 0) {
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<std::string> all{CD_CRITTERDASH_EXE};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(CD_CRITTERDASH_EXE, argv.data());
            _exit(127);
        }
        GameRun run;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                run.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!run.timedOut && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        run.out = Slurp(outFile);
        run.err = Slurp(errFile);
        return run;
    }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    // A copy of the game's content to break.
    fs::path ContentCopy() {
        const fs::path copy = dir / "content";
        fs::copy(CD_CONTENT_DIR, copy, fs::copy_options::recursive);
        return copy;
    }

    const fs::path dir = fs::temp_directory_path() / ("cd-app-input-" + std::to_string(::getpid()));
};

struct Refusal {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

}  // namespace

TEST_F(AppInput, NonFiniteAndOutOfRangeFlagsAreRefused) {
    const Refusal cases[] = {
        {"seconds nan", {"--seconds", "nan"}, "--seconds: the seconds must be a number above 0"},
        {"seconds inf", {"--seconds", "inf"}, "--seconds: the seconds must be a number above 0"},
        {"seconds huge", {"--seconds", "1e308"}, "at most 10000000, found 1e308"},
        {"frames past int64", {"--frames", "9223372036854775808"}, "--frames: the number of frames must be"},
        {"frames negative", {"--frames", "-5"}, "--frames: the number of frames must be"},
        {"seed past uint64", {"--seed", "99999999999999999999999"}, "--seed: the seed must be a whole number"},
        {"seed negative", {"--seed", "-1"}, "--seed: the seed must be a whole number"},
        {"dump into a missing folder",
         {"--dump", "/nonexistent-cd-folder/state.json"},
         "the folder /nonexistent-cd-folder does not exist"},
        {"screenshot into a missing folder",
         {"--screenshot", "/nonexistent-cd-folder/shot.png"},
         "the folder /nonexistent-cd-folder does not exist"},
        {"frame times into a missing folder",
         {"--frame-times", "/nonexistent-cd-folder/frames.txt"},
         "the folder /nonexistent-cd-folder does not exist"},
        // An unset shell variable, most likely: playing on without a save would lose the session unsaid.
        {"save folder with no name", {"--save-dir", ""}, "--save-dir: the save folder name is empty"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameRun run = Run(args, 0, 30);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists("/nonexistent-cd-folder"));
}

TEST_F(AppInput, ScriptLinesThatCouldNeverRunOrHoldBadTextAreRefusedWithTheirLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"at 1e308 tap\n", "script:1: the time must not be later than 10000000 seconds"},
        {"at 0.5 hold\nat 1 expect game.score == \"\xff\"\n", "script:2: expect: the text is not valid UTF-8"},
        {"at 1 expect prefs.lastRunner != \"\xc3\"\n", "script:1: expect: the text is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const GameRun run = Run({"--headless", "--script", Write("bad.script", c.text).string()}, 0, 30);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// The game says what the content check says, and does not start.
TEST_F(AppInput, BrokenContentIsRefusedByTheGameWithTheCheckMessages) {
    const struct {
        const char* name;
        void (*breakIt)(const fs::path& content);
        const char* message;
    } cases[] = {
        {"no content at all", [](const fs::path& c) { fs::remove_all(c), fs::create_directory(c); },
         "the chunk folder is missing"},
        {"no chunks", [](const fs::path& c) { fs::remove_all(c / "chunks"), fs::create_directory(c / "chunks"); },
         "chunks: needs exactly one chunk of kind start, found 0"},
        {"a second start chunk",
         [](const fs::path& c) { fs::copy_file(c / "chunks" / "00-start.chunk", c / "chunks" / "50-again.chunk"); },
         "50-again.chunk:2: "},
        {"a misspelt interface element",
         [](const fs::path& c) {
             std::string hud = Slurp(c / "ui" / "30-hud.json");
             hud.replace(hud.find("\"heartNumber\""), 13, "\"heartNumbr\"");
             std::ofstream(c / "ui" / "30-hud.json") << hud;
         },
         "30-hud.json:"},
        {"broken JSON", [](const fs::path& c) { std::ofstream(c / "animals.json") << "{\"animals\": ["; },
         "animals.json:1: invalid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "content");
        const fs::path content = ContentCopy();
        c.breakIt(content);
        const GameRun check = Run({"--check-content", "--content-dir", content.string()}, 0, 30);
        const GameRun game = Run({"--headless", "--seconds", "20", "--content-dir", content.string()}, 0, 30);
        EXPECT_EQ(check.exitCode, 1);
        EXPECT_EQ(game.exitCode, 1);
        EXPECT_NE(game.err.find(c.message), std::string::npos) << game.err;
        // Every problem line of the check, the same in the game's refusal.
        std::istringstream lines(check.out);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("content:", 0) != 0) {
                EXPECT_NE(game.err.find(line), std::string::npos) << line;
            }
        EXPECT_TRUE(game.out.empty()) << game.out;
    }
}

TEST_F(AppInput, AFifoInPlaceOfTheSaveIsRefusedWithoutBlocking) {
    fs::create_directories(dir / "save");
    ASSERT_EQ(mkfifo((dir / "save" / "critterdash.db").c_str(), 0600), 0);
    const GameRun run = Run({"--headless", "--seconds", "2", "--save-dir", (dir / "save").string()}, 0, 60);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("critterdash.db is not a regular file; it is left alone"), std::string::npos) << run.err;
}

// ulimit -f 64: a write past 64 KiB fails instead of killing the game; the store makes room by folding
// its log into the database, so nothing of the session is lost.
TEST_F(AppInput, FrameTimesGiveEachFrameItsCpuTime) {
    const fs::path frames = dir / "frames.txt";
    const GameRun run = Run({"--headless", "--autoplay", "--frames", "240", "--save-dir", (dir / "save").string(),
                             "--frame-times", frames.string()},
                            0, 60);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(Slurp(frames));
    std::string line;
    int count = 0;
    double total = 0.0;
    while (std::getline(lines, line)) {
        size_t used = 0;
        const double microseconds = std::stod(line, &used);
        EXPECT_EQ(used, line.size()) << line;
        EXPECT_GE(microseconds, 0.0) << line;
        total += microseconds;
        ++count;
    }
    EXPECT_EQ(count, 240);
    EXPECT_GT(total, 0.0);
}

TEST_F(AppInput, AFileSizeLimitNeitherKillsTheGameNorLosesItsProgress) {
    const fs::path save = dir / "save";
    const std::string firstDump = (dir / "first.json").string(), secondDump = (dir / "second.json").string();
    const GameRun run = Run({"--headless", "--autoplay", "--seed", "3", "--seconds", "1200", "--save-dir",
                             save.string(), "--dump", firstDump},
                            64 * 1024, 240);
    EXPECT_FALSE(run.timedOut);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const GameRun again =
        Run({"--headless", "--frames", "1", "--save-dir", save.string(), "--dump", secondDump}, 0, 60);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.err.find("unreadable"), std::string::npos) << again.err;
    // The deaths and coins the first run ended with are what the second one loads.
    for (const std::string key : {"\"alltimeDeaths\"", "\"totalCoins\""}) {
        const std::string first = Slurp(firstDump), second = Slurp(secondDump);
        const auto at = first.find(key), secondAt = second.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        ASSERT_NE(secondAt, std::string::npos) << key;
        EXPECT_EQ(first.substr(at, first.find_first_of(",}", at) - at),
                  second.substr(secondAt, second.find_first_of(",}", secondAt) - secondAt));
    }
}
