#pragma once
// Plays parsed script commands against the game as its unscaled clock reaches them.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sim/ScriptCommand.h"
#include "sim/SimulatorHost.h"

namespace sim {

/// Runs commands in time order (script order for equal times) and collects the failures.
class ScriptRunner {
public:
    /// Writes a state dump to a file; nothing on success, else what went wrong.
    using DumpWriter =
        std::function<std::optional<std::string>(const std::filesystem::path& file, const nlohmann::json& state)>;
    /// Runs an extra command; nothing on success, else the failure text.
    using ExtraHandler = std::function<std::optional<std::string>(const ScriptCommand& command)>;

    /// A command counts as due this far ahead of its time, so rounding in the frame clock does
    /// not push it one frame late.
    static constexpr double kDueTolerance = 1e-4;

    /// Prepares a run; dumps are written as pretty JSON files unless another writer is given.
    ScriptRunner(std::vector<ScriptCommand> commands, SimulatorHost& host, DumpWriter writer = {});

    /// Handles an extra command word the parser was taught (e.g. "seed").
    void SetExtraHandler(const std::string& name, ExtraHandler handler);
    /// Executes every command whose time has come by this unscaled time.
    void RunDue(double unscaledNow);
    /// Every failure so far, as `script:LINE: ...`.
    const std::vector<std::string>& Failures() const { return failures_; }
    /// How many expectations were checked so far.
    std::size_t ExpectationsChecked() const { return expectationsChecked_; }
    /// The time of the latest command (0 for an empty script).
    double LastCommandTime() const;
    /// True when every command has run, or a quit ended the script.
    bool Finished() const { return next_ >= commands_.size(); }
    /// The app ended on its own (e.g. its quit control) before the script did: the first command
    /// that never ran is a failure, so expectations after an unplanned quit cannot pass unseen.
    void EndedEarly(const std::string& why);

private:
    void Execute(const ScriptCommand& command);
    void RunCall(const ScriptCommand& command);
    void RunClick(const ScriptCommand& command);
    void RunExpect(const ScriptCommand& command);
    void RunDump(const ScriptCommand& command);
    void RunExtra(const ScriptCommand& command);
    void Fail(const ScriptCommand& command, const std::string& what);

    std::vector<ScriptCommand> commands_;
    SimulatorHost& host_;
    DumpWriter writer_;
    std::map<std::string, ExtraHandler> extraHandlers_;
    std::vector<std::string> failures_;
    std::size_t next_ = 0;
    std::size_t expectationsChecked_ = 0;
};

}  // namespace sim
