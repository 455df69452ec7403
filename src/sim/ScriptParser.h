#pragma once
// Reads a simulator script: one `at TIME COMMAND ...` a line, `#` comments, blank lines ignored.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/ScriptCommand.h"

namespace sim {

/// The commands of a script, or what is wrong with it (one `script:LINE: ...` text per bad line).
struct ScriptParseResult {
    /// The commands in the order they were written.
    std::vector<ScriptCommand> commands;
    /// Every error found; the run must not start when there is one.
    std::vector<std::string> errors;
    /// True when the script has no errors.
    bool Ok() const { return errors.empty(); }
};

/// Turns script text into commands and reports malformed lines with their line numbers.
class ScriptParser {
public:
    /// The latest time a command may have, in seconds (about 115 days): a later one could never run.
    static constexpr double kLatestTime = 1e7;
    /// The most a script file may hold: the longest real scripts are a few kilobytes, so this is
    /// room for tens of thousands of lines, never a device read to its end.
    static constexpr std::size_t kMostBytes = 1024 * 1024;

    /// Checks the words after an extra command; returns what is wrong, or nothing.
    using ArgumentCheck = std::function<std::optional<std::string>(const std::vector<std::string>& words)>;

    /// Checks the argument of a `call` as its operation reads it ("" when none); returns what is wrong, or nothing.
    using CallCheck = std::function<std::optional<std::string>(const std::string& argument)>;

    /// Teaches the parser one more command word (e.g. "seed"); its words become the arguments.
    void AddCommand(const std::string& name, ArgumentCheck check);
    /// Checks every `call` of the operation before the run, so a malformed argument is a bad line, not a
    /// call that quietly does nothing.
    void AddCallCheck(const std::string& operation, CallCheck check);
    /// Parses a whole script text.
    ScriptParseResult ParseText(std::string_view text) const;
    /// Reads and parses a script file; an unreadable file is one error.
    ScriptParseResult ParseFile(const std::filesystem::path& file) const;
    /// Every command word understood, built-in ones first.
    std::vector<std::string> KnownCommands() const;

private:
    std::optional<std::string> ParseLine(std::string_view text, ScriptCommand& out) const;
    std::optional<std::string> ParseCommand(std::string_view word, std::string_view rest, ScriptCommand& out) const;
    std::optional<std::string> CheckCall(const ScriptCommand& call) const;

    std::map<std::string, ArgumentCheck, std::less<>> extras_;
    std::map<std::string, CallCheck, std::less<>> callChecks_;
};

}  // namespace sim
