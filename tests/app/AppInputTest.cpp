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

#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;

// What one run of the game left behind. The exit code moves off -1 only after a normal exit, so a
// check for a particular code also fails on a crash or a timeout.
struct GameRun {
    int exitCode = -1;  // -1: killed by a signal or by the time limit
    bool timedOut = false;
    std::string out, err;
};

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, not an
// error, so a missing file shows only in the checks made on the text.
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
            // The checked content is remembered in the test's own cache, never in the user's.
            setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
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

    // The temporary stream closes at the end of its statement, so the file is complete before its
    // path is returned. Binary mode passes bytes such as 0xff through unchanged.
    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    // A copy of the game's content to break.
    fs::path ContentCopy() {
        // Without an overwrite option the copy throws on files that already exist, so a test that
        // needs a second copy must remove the first.
        const fs::path copy = dir / "content";
        fs::copy(CD_CONTENT_DIR, copy, fs::copy_options::recursive);
        return copy;
    }

    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path dir = fs::temp_directory_path() / ("cd-app-input-" + std::to_string(::getpid()));
};

// One command line to be refused: the label for the failure trace, the arguments that follow
// --headless, and a piece of text that stderr must contain.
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
        {"at 0.5 hold\nat 1 call GameManager.ModifyResource ADD COIN 1e3\n",
         "script:2: GameManager.ModifyResource takes ADD or SUB, COIN, DIAMOND or HEART and an amount; the amount"},
        {"at 1 call GameManager.ModifyResource ADD COIN 5x\n", "found \"5x\""},
        {"at 1 call GameManager.ModifyResource ADD GEMS 5\n", "script:1: GameManager.ModifyResource takes"},
        {"at 1 call GameManager.ModifyResource ADD COIN 5 please\n", "script:1: GameManager.ModifyResource takes"},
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
         "is not a content folder (it has no chunks/, strings/, ui/ or animals.json)"},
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
        {"a shop offer whose element is renamed",
         [](const fs::path& c) {
             std::string economy = Slurp(c / "economy.json");
             economy.replace(economy.find("\"shopOfferSheep\""), 16, "\"shopOfferShep\"");
             std::ofstream(c / "economy.json") << economy;
         },
         "economy.json: no interface element named shopOfferShep"},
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
        EXPECT_NE(check.out.find(c.message), std::string::npos) << check.out;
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

// A folder that passed is not checked again at the next start; a byte changed since, and the start
// finds the fault with the check's own messages, and does not remember the broken folder.
TEST_F(AppInput, ContentThatPassedIsRememberedAndAChangedByteIsCheckedAgain) {
    const fs::path content = ContentCopy();
    const fs::path checked = dir / "cache" / "critterdash" / "checked-content";
    const std::vector<std::string> start{"--headless", "--frames", "1", "--content-dir", content.string()};
    EXPECT_EQ(Run(start, 0, 30).exitCode, 0);
    const std::string remembered = Slurp(checked);
    EXPECT_NE(remembered.find(content.string()), std::string::npos) << remembered;
    EXPECT_EQ(Run(start, 0, 30).exitCode, 0);
    EXPECT_EQ(Slurp(checked), remembered);

    std::string hud = Slurp(content / "ui" / "30-hud.json");
    hud.replace(hud.find("\"heartNumber\""), 13, "\"heartNumbr\"");
    std::ofstream(content / "ui" / "30-hud.json") << hud;
    const GameRun check = Run({"--check-content", "--content-dir", content.string()}, 0, 30);
    const GameRun game = Run(start, 0, 30);
    EXPECT_EQ(game.exitCode, 1);
    ASSERT_NE(check.out.find("30-hud.json:"), std::string::npos) << check.out;
    std::istringstream lines(check.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("content:", 0) != 0) {
            EXPECT_NE(game.err.find(line), std::string::npos) << line;
        }
    EXPECT_EQ(Slurp(checked), remembered);
}

// A folder that is no content at all is said in one line, not with a problem for every file it lacks.
TEST_F(AppInput, AFolderThatIsNoContentIsSaidInOneLine) {
    const GameRun check = Run({"--check-content", "--content-dir", dir.string()}, 0, 30);
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.out, "content: " + dir.string() +
                             " is not a content folder (it has no chunks/, strings/, ui/ or animals.json)\n");
}

// Without a window nobody closes the game: a headless run must be told when to end. A flag that only
// counts with another is refused without it, rather than ignored.
TEST_F(AppInput, RunsThatCouldNeverEndAndFlagsThatWouldDoNothingAreRefused) {
    const Refusal cases[] = {
        {"headless alone",
         {"--headless"},
         "a headless run needs an end: give --frames, --seconds, --script or --replay"},
        {"headless bot", {"--headless", "--autoplay", "--seed", "3"}, "a headless run needs an end"},
        {"chunk tries without the chunk check", {"--chunk-tries", "5"}, "--chunk-tries requires --check-chunks"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun run = Run(c.args, 0, 20);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// A recording is written when the session ends; a folder it cannot go into is said before the session starts.
TEST_F(AppInput, ARecordingThatCouldNotBeWrittenIsRefusedAtTheStart) {
    std::vector<fs::path> folders{"/proc"};  // root cannot make files there either
    if (geteuid() != 0) {
        fs::create_directory(dir / "read-only");
        fs::permissions(dir / "read-only", fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        folders.push_back(dir / "read-only");
    }
    for (const fs::path& folder : folders) {
        SCOPED_TRACE(folder.string());
        const std::string recording = (folder / "session.replay").string();
        const GameRun run = Run({"--headless", "--autoplay", "--seconds", "600", "--record", recording}, 0, 60);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("cannot write the recording " + recording), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    std::error_code ec;  // lets the fixture remove it
    fs::permissions(dir / "read-only", fs::perms::owner_all, fs::perm_options::replace, ec);
}

// What the game writes on request may hold the whole save and log: owner-only like the save, whatever the umask.
TEST_F(AppInput, FilesWrittenOnRequestAreTheOwnersAlone) {
    const fs::path out = dir / "out";
    fs::create_directory(out);
    const fs::path script = Write("writes.script", "at 0.1 dump " + (out / "script.json").string() +
                                                       "\nat 0.2 screenshot " + (out / "script.png").string() + "\n");
    std::ofstream(out / "dump.json") << "an older file, readable by all";
    fs::permissions(out / "dump.json", fs::perms::all, fs::perm_options::replace);
    const mode_t previous = ::umask(022);
    const GameRun run = Run({"--headless", "--frames", "30", "--script", script.string(), "--save-dir",
                             (dir / "save").string(), "--record", (out / "session.replay").string(), "--dump",
                             (out / "dump.json").string(), "--screenshot", (out / "last.png").string(), "--state-hash",
                             (out / "steps.hash").string(), "--frame-times", (out / "frames.txt").string()},
                            0, 60);
    ::umask(previous);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    int files = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(out)) {
        ++files;
        EXPECT_EQ(file.status().permissions() & others, fs::perms::none) << file.path();
        EXPECT_GT(file.file_size(), 0u) << file.path();
    }
    EXPECT_EQ(files, 7);
}

// Without a save folder a headless run's progress ends with it; the log says so from the start.
TEST_F(AppInput, AHeadlessRunWithoutASaveFolderSaysItsProgressIsKeptInMemory) {
    const fs::path dump = dir / "dump.json";
    const GameRun run = Run({"--headless", "--frames", "2", "--dump", dump.string()}, 0, 60);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(Slurp(dump).find("without --save-dir, progress is kept in memory"), std::string::npos);
}

TEST_F(AppInput, AFifoInPlaceOfTheSaveIsRefusedWithoutBlocking) {
    fs::create_directories(dir / "save");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // game that simply opened it would run into the 60-second limit.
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
        // stod stops at the first character it cannot use, so equal lengths mean that the line
        // holds the number and nothing after it.
        EXPECT_EQ(used, line.size()) << line;
        EXPECT_GE(microseconds, 0.0) << line;
        total += microseconds;
        ++count;
    }
    EXPECT_EQ(count, 240);
    // A single frame may measure 0, but 240 of them together may not.
    EXPECT_GT(total, 0.0);
}

TEST_F(AppInput, AFileSizeLimitNeitherKillsTheGameNorLosesItsProgress) {
    const fs::path save = dir / "save";
    const std::string firstDump = (dir / "first.json").string(), secondDump = (dir / "second.json").string();
    // The limit is 65536 bytes per file for 1200 simulated seconds. The second run has no limit
    // and plays one frame, so its dump shows what the first run managed to store.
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
        // Compares the text from the key up to the next comma or closing brace: "totalCoins": 12,
        // gives "totalCoins": 12 on both sides. The first occurrence of the key in each dump
        // counts.
        EXPECT_EQ(first.substr(at, first.find_first_of(",}", at) - at),
                  second.substr(secondAt, second.find_first_of(",}", secondAt) - secondAt));
    }
}

// Each reader takes so much and no more: an endless device stops the read at the cap, and a file
// past it is refused with its name and the cap, before anything of it is used.
TEST_F(AppInput, InputsLargerThanTheirReaderTakesAreRefusedAtTheCap) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } devices[] = {
        {"a script",
         {"--script", "/dev/zero"},
         2,
         "script: \"/dev/zero\": the file is larger than 1 MiB, the most a script may be"},
        {"a replay",
         {"--replay", "/dev/zero"},
         2,
         "replay:/dev/zero: the file is larger than 32 MiB, the most a replay may be"},
    };
    for (const auto& c : devices) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const GameRun run = Run(args, 0, 30);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // One oversized file for each kind of content reader: a JSON table, a layout, a chunk.
    for (const char* file : {"animals.json", "ui/30-hud.json", "chunks/99-huge.chunk"}) {
        SCOPED_TRACE(file);
        fs::remove_all(dir / "content");
        const fs::path content = ContentCopy();
        std::ofstream(content / file, std::ios::app).close();
        fs::resize_file(content / file, 4 * 1024 * 1024 + 1);
        const GameRun run = Run({"--headless", "--seconds", "1", "--content-dir", content.string()}, 0, 30);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(
            run.err.find((content / file).string() + ": the file is larger than 4 MiB, the most a content file may be"),
            std::string::npos)
            << run.err;
    }
}
