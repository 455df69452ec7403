/*
 * Plays a time-sorted list of commands against a host. The frame loop calls RunDue with the
 * current time, and Execute hands each due command to the host, the dump writer or a registered
 * handler. The shared cursor next_ separates commands already taken from those still waiting;
 * moving it to the end is how a quit or EndedEarly closes the script. Reported failures are
 * collected as texts, so the commands after a failed one still run.
 */
#include "sim/ScriptRunner.h"

#include <algorithm>

#include "sim/Expectation.h"
#include "sim/StateDump.h"

namespace sim {

// The host is kept by reference and must outlive the runner.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, SimulatorHost& host, DumpWriter writer)
    : commands_(std::move(commands)), host_(host), writer_(std::move(writer)) {
    // A stable sort keeps script order for equal times, so a check written after a call at the
    // same time runs after it.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    if (!writer_) writer_ = &StateDump::WriteJson;
}

void ScriptRunner::SetExtraHandler(const std::string& name, ExtraHandler handler) {
    extraHandlers_[name] = std::move(handler);
}

// Runs everything due, which may be several commands in one call. With a command at 2.0, a clock
// of 1.99995 is close enough and 1.999 is not.
void ScriptRunner::RunDue(double unscaledNow) {
    while (next_ < commands_.size() && commands_[next_].time <= unscaledNow + kDueTolerance) {
        // Advance first: a quit inside Execute ends the script by moving next_ to the end.
        const ScriptCommand& command = commands_[next_++];
        Execute(command);
    }
}

// The last entry is the latest because the constructor sorted the list.
double ScriptRunner::LastCommandTime() const { return commands_.empty() ? 0.0 : commands_.back().time; }

void ScriptRunner::Execute(const ScriptCommand& command) {
    switch (command.kind) {
        case CommandKind::Call:
            RunCall(command);
            break;
        case CommandKind::Click:
            RunClick(command);
            break;
        case CommandKind::Hold:
            host_.Hold();
            break;
        case CommandKind::Release:
            host_.Release();
            break;
        case CommandKind::Tap:
            host_.Tap();
            break;
        case CommandKind::Pause:
            host_.Pause();
            break;
        case CommandKind::Resume:
            host_.Resume();
            break;
        case CommandKind::Focus:
            host_.Focus(command.args.at(0) == "1");
            break;
        case CommandKind::Key:
            host_.PressKey(command.args.at(0));
            break;
        case CommandKind::Quit:
            host_.Quit();
            // Drops the remaining commands, even those due at the same time. Finished() is then
            // true, so a planned quit makes EndedEarly do nothing.
            next_ = commands_.size();
            break;
        case CommandKind::Dump:
            RunDump(command);
            break;
        case CommandKind::Expect:
            RunExpect(command);
            break;
        case CommandKind::Extra:
            RunExtra(command);
            break;
    }
}

void ScriptRunner::RunCall(const ScriptCommand& command) {
    const std::string argument = command.args.size() > 1 ? command.args[1] : std::string();
    if (!host_.Call(command.args.at(0), argument)) Fail(command, "unknown operation \"" + command.args[0] + "\"");
}

void ScriptRunner::RunClick(const ScriptCommand& command) {
    if (auto refusal = host_.Click(command.args.at(0)))
        Fail(command, "cannot click \"" + command.args[0] + "\": " + *refusal);
}

void ScriptRunner::RunExpect(const ScriptCommand& command) {
    // Counted before the comparison, so failed expectations are included.
    ++expectationsChecked_;
    const Expectation expectation(command.args.at(0), command.args.at(1), nlohmann::json::parse(command.args.at(2)));
    if (auto found = expectation.Check(host_.State()))
        Fail(command, "expected " + expectation.Describe() + ", found " + *found);
}

void ScriptRunner::RunDump(const ScriptCommand& command) {
    if (auto error = writer_(command.args.at(0), host_.State())) Fail(command, *error);
}

void ScriptRunner::RunExtra(const ScriptCommand& command) {
    auto handler = extraHandlers_.find(command.name);
    // The parser and the runner learn extra words separately, so a word given only to AddCommand
    // parses well and fails here.
    if (handler == extraHandlers_.end()) {
        Fail(command, "nothing handles \"" + command.name + "\" in this game");
        return;
    }
    if (auto error = handler->second(command)) Fail(command, *error);
}

void ScriptRunner::EndedEarly(const std::string& why) {
    if (Finished()) return;
    // The count includes the command being reported: with five commands and next_ at 3, two are
    // left and the fourth in time order is named.
    const std::size_t left = commands_.size() - next_;
    Fail(commands_[next_], "never ran (" + std::to_string(left) + " commands left): " + why);
    // Makes a second call return at once, so the early end is reported only once.
    next_ = commands_.size();
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& what) {
    failures_.push_back("script:" + std::to_string(command.line) + ": " + what);
}

}  // namespace sim
