/*
 * Runs parsed scripts against a fake host and checks what reached it, in which frame, and which
 * failures were recorded. Parse turns text into commands, the runner takes them together with a
 * host, and each RunDue call runs the commands whose time has come. The fake host writes a journal
 * and answers from its state field, which a test may change between two RunDue calls. Only the
 * first test drives a real clock; the others pass times directly, so their journal entries carry
 * frame 0.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/time/Time.h"
#include "sim/ScriptParser.h"
#include "sim/ScriptRunner.h"

using namespace sim;

namespace {

// Records every call with the frame it arrived in and answers from a state the test sets.
class FakeHost : public SimulatorHost {
public:
    // The call is noted before it is judged, so a refused one still appears in the journal. Only
    // operations that start with "GameManager." count as known; the runner turns a false into a
    // failure.
    bool Call(const std::string& op, const std::string& arg) override {
        Note("call " + op + (arg.empty() ? "" : " [" + arg + "]"));
        return op.rfind("GameManager.", 0) == 0;
    }
    void Hold() override { Note("hold"); }
    void Release() override { Note("release"); }
    void Tap() override { Note("tap"); }
    // An empty optional means the click worked; a text is the reason it was refused, which the
    // runner quotes in its failure.
    std::optional<std::string> Click(const std::string& name) override {
        Note("click " + name);
        if (name == "hiddenButton") return "the button is not active";
        return std::nullopt;
    }
    void PressKey(const std::string& key) override { Note("key " + key); }
    void Pause() override { Note("pause"); }
    void Resume() override { Note("resume"); }
    void Focus(bool focused) override { Note(focused ? "focus 1" : "focus 0"); }
    void Quit() override { Note("quit"); }
    nlohmann::json State() override { return state; }

    // Entries read "FRAME: what", for example "60: tap", so one comparison of the journal checks
    // order and timing together.
    void Note(const std::string& what) { journal.push_back(std::to_string(frame) + ": " + what); }

    // Set by FrameDriver before the commands of a frame run; it stays 0 in tests that call RunDue
    // themselves.
    uint64_t frame = 0;
    nlohmann::json state = nlohmann::json::object();
    std::vector<std::string> journal;
};

// Registers seed without a checker, so any words after it parse and problems with them are left to
// the runner's handler. errors.front() is evaluated only when the check fails, and then there is
// an error to show.
std::vector<ScriptCommand> Parse(const std::string& text) {
    ScriptParser parser;
    parser.AddCommand("seed", nullptr);
    ScriptParseResult result = parser.ParseText(text);
    EXPECT_TRUE(result.Ok()) << result.errors.front();
    return result.commands;
}

// Drives the runner the way the headless app does: one 1/60 s frame after another on the real
// scene clock, commands run at the start of each frame against its unscaled time.
struct FrameDriver {
    // The order matters: the clock moves first, then the host learns the frame number, then the
    // commands run. If RunDue came before the assignment, the journal would show the previous
    // frame.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            time.BeginFrame(1.0f / 60.0f);
            host.frame = time.FrameCount();
            runner.RunDue(time.UnscaledNow());
        }
    }
    // The struct is filled by aggregate initialization, so the order of these members is the order
    // of the braces in FrameDriver{runner, host, {}}. Runner and host are references and must
    // outlive the driver.
    ScriptRunner& runner;
    FakeHost& host;
    engine::Time time;
};

}  // namespace

TEST(ScriptRunner, RunsCommandsInTimeOrderAtTheirFrame) {
    FakeHost host;
    ScriptRunner runner(Parse("at 3.0 release\n"
                              "at 0.5 hold\n"
                              "at 1 call GameManager.GameStart\n"
                              "at 1 call GameManager._SetTimeScale 0\n"
                              "at 1 tap\n"
                              "at 10 pause\n"
                              "at 10 focus 0\n"
                              "at 10.01 resume\n"
                              "at 10.01 focus 1\n"
                              "at 10.01 key Escape\n"
                              "at 20 click playButton\n"),
                        host);
    EXPECT_DOUBLE_EQ(runner.LastCommandTime(), 20.0);
    FrameDriver driver{runner, host, {}};
    // The game's time scale plays no part: the script follows unscaled time.
    driver.time.SetTimeScale(0.0f);
    // After 1199 frames the clock is near 19.98 s, one frame short of the click at 20 s. Commands
    // with the same time must run in the order they were written, as the three at 1 s show.
    driver.RunFrames(1199);
    EXPECT_FALSE(runner.Finished());
    // 0.5 s is frame 30 exactly, 10 s frame 600, 10.01 s falls inside frame 601.
    const std::vector<std::string> expected = {
        "30: hold",
        "60: call GameManager.GameStart",
        "60: call GameManager._SetTimeScale [0]",
        "60: tap",
        "180: release",
        "600: pause",
        "600: focus 0",
        "601: resume",
        "601: focus 1",
        "601: key Escape",
    };
    EXPECT_EQ(host.journal, expected);

    // Frame 1200 reaches 1200 / 60 = 20 s, which runs the last command.
    driver.RunFrames(1);
    EXPECT_EQ(host.journal.back(), "1200: click playButton");
    EXPECT_TRUE(runner.Finished());
    EXPECT_TRUE(runner.Failures().empty());
}

TEST(ScriptRunner, AClockAHairBehindStillRunsTheCommandInThatFrame) {
    FakeHost host;
    ScriptRunner runner(Parse("at 0.5 hold\nat 0.51 tap\n"), host);
    runner.RunDue(0.49);
    EXPECT_TRUE(host.journal.empty());
    // A nanosecond short of 0.5 still counts as due, since summed frame times may land slightly
    // below the written time.
    runner.RunDue(0.5 - 1e-9);
    EXPECT_EQ(host.journal, std::vector<std::string>{"0: hold"});
    // 0.509 is a full millisecond before the tap at 0.51, so the tap must wait. The tolerance
    // therefore lies between 1e-9 and 1e-3 seconds.
    runner.RunDue(0.509);
    EXPECT_EQ(host.journal.size(), 1u);
}

TEST(ScriptRunner, UnknownOperationsAndRefusedClicksAreFailures) {
    FakeHost host;
    ScriptRunner runner(Parse("at 0 call Nobody.Home\n"
                              "at 0 click hiddenButton\n"
                              "at 0 click playButton\n"
                              "at 0 seed 4\n"),
                        host);
    runner.RunDue(0.0);
    const std::vector<std::string> expected = {
        "script:1: unknown operation \"Nobody.Home\"",
        "script:2: cannot click \"hiddenButton\": the button is not active",
        "script:4: nothing handles \"seed\" in this game",
    };
    // The click on playButton is the only one of the four that succeeds. seed parses, but no
    // handler was set for it, so it fails in the runner and never reaches the host; that leaves
    // three journal entries.
    EXPECT_EQ(runner.Failures(), expected);
    // A failure does not stop the script.
    EXPECT_EQ(host.journal.size(), 3u);
    EXPECT_TRUE(runner.Finished());
}

TEST(ScriptRunner, ExpectationsReadTheStateWhenTheyRun) {
    FakeHost host;
    ScriptRunner runner(Parse("at 1 expect game.totalHearts == 3\n"
                              "at 2 expect game.totalHearts == 3\n"
                              "at 2 expect runner.name == \"Chicken\"\n"
                              "at 2 expect panels.0 == \"pause\"\n"),
                        host);
    // There is no panels entry, so the lookup of panels.0 in the fourth line finds nothing.
    host.state = {{"game", {{"totalHearts", 3}}}, {"runner", {{"name", "Chicken"}}}};
    runner.RunDue(1.0);
    EXPECT_TRUE(runner.Failures().empty());
    // The same expectation held at 1 s and must fail at 2 s, which shows that the state is fetched
    // when the command runs and not when the script is loaded.
    host.state["game"]["totalHearts"] = 2;
    runner.RunDue(2.0);
    const std::vector<std::string> expected = {
        "script:2: expected game.totalHearts == 3, found 2",
        "script:4: expected panels.0 == \"pause\", found missing",
    };
    EXPECT_EQ(runner.Failures(), expected);
    // Passed and failed expectations both count: one at 1 s and three at 2 s.
    EXPECT_EQ(runner.ExpectationsChecked(), 4u);
}

TEST(ScriptRunner, QuitEndsTheScript) {
    FakeHost host;
    ScriptRunner runner(Parse("at 1 quit\nat 1 tap\nat 2 tap\n"), host);
    // All three commands are due at 5 s, yet only the quit runs. Even the tap written for the same
    // second is dropped, and the script still counts as finished.
    runner.RunDue(5.0);
    EXPECT_EQ(host.journal, std::vector<std::string>{"0: quit"});
    EXPECT_TRUE(runner.Finished());
}

TEST(ScriptRunner, AnAppThatQuitsOnItsOwnFailsTheCommandsItNeverRan) {
    FakeHost host;
    ScriptRunner runner(Parse("at 1 tap\nat 2 expect game.over == false\nat 3 tap\n"), host);
    runner.RunDue(1.5);
    runner.EndedEarly("the app quit");
    // The commands left over give one failure together, which names the line of the first and the
    // number left, instead of one failure each.
    EXPECT_EQ(runner.Failures(), std::vector<std::string>{"script:2: never ran (2 commands left): the app quit"});
    EXPECT_TRUE(runner.Finished());

    // A script that ran to its end, or ended with its own quit, has nothing left to fail.
    ScriptRunner quitting(Parse("at 1 quit\nat 2 tap\n"), host);
    quitting.RunDue(1.0);
    quitting.EndedEarly("the app quit");
    EXPECT_TRUE(quitting.Failures().empty());
}

TEST(ScriptRunner, ExtraCommandsGoToTheirHandlers) {
    FakeHost host;
    ScriptRunner runner(Parse("at 0 seed 4\nat 0 seed x\n"), host);
    std::vector<std::string> seeds;
    // The handler receives the whole command, and a text it returns becomes a failure with the
    // line's prefix. Both commands run, so the failing second one is seen as well.
    runner.SetExtraHandler("seed", [&](const ScriptCommand& c) -> std::optional<std::string> {
        seeds.push_back(c.args.at(0));
        if (c.args[0] == "x") return "seed needs a number";
        return std::nullopt;
    });
    runner.RunDue(0.0);
    EXPECT_EQ(seeds, (std::vector<std::string>{"4", "x"}));
    EXPECT_EQ(runner.Failures(), std::vector<std::string>{"script:2: seed needs a number"});
}

TEST(ScriptRunner, DumpsTheStateThroughTheWriter) {
    FakeHost host;
    host.state = {{"frame", 12}};
    std::vector<std::pair<std::string, nlohmann::json>> written;
    // The third argument replaces the default file writer, so nothing touches the disk here. The
    // writer gets the path from the script and the host's state, and a text it returns is recorded
    // as the failure.
    ScriptRunner runner(
        Parse("at 0 dump a.json\nat 0 dump b.json\n"), host,
        [&](const std::filesystem::path& file, const nlohmann::json& json) -> std::optional<std::string> {
            written.emplace_back(file.string(), json);
            if (file == "b.json") return "disk full";
            return std::nullopt;
        });
    runner.RunDue(0.0);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].first, "a.json");
    EXPECT_EQ(written[0].second, host.state);
    EXPECT_EQ(runner.Failures(), std::vector<std::string>{"script:2: disk full"});
}

TEST(ScriptRunner, WritesRealDumpFilesByDefault) {
    const auto dir = std::filesystem::temp_directory_path() / ("cd_script_runner_test_" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier run is cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "deep");
    FakeHost host;
    host.state = {{"game", {{"score", 41}}}};
    ScriptRunner runner(Parse("at 0 dump " + (dir / "deep" / "state.json").string() + "\n"), host);
    runner.RunDue(0.0);
    EXPECT_TRUE(runner.Failures().empty());
    std::ifstream in(dir / "deep" / "state.json");
    // The file is parsed again, so the test depends on its content and not on its formatting.
    EXPECT_EQ(nlohmann::json::parse(in), host.state);
    std::filesystem::remove_all(dir);
}

TEST(ScriptRunner, AnEmptyScriptIsFinishedAtOnce) {
    FakeHost host;
    ScriptRunner runner({}, host);
    EXPECT_TRUE(runner.Finished());
    // Without commands there is no latest time, and 0 is reported in its place.
    EXPECT_EQ(runner.LastCommandTime(), 0.0);
    runner.RunDue(1.0);
    EXPECT_TRUE(host.journal.empty());
}
