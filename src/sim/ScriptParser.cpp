/*
 * Turns script text into timed commands, going on after a bad line so that one pass reports the
 * errors of the whole script. ParseText cuts the text into lines and drops comments, ParseLine
 * reads the time, and ParseCommand picks a built-in word or a registered extra one. The parsing
 * helpers return an error text, or nothing on success, and fill the command they are given as they
 * go. Extra commands and call checks must be registered before parsing, because the lines are
 * checked against them as they are read.
 */
#include "sim/ScriptParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/core/BoundedFile.h"
#include "platform/core/KeyNames.h"
#include "platform/core/Quoted.h"
#include "sim/Expectation.h"

namespace sim {
namespace {

struct BuiltIn {
    const char* name;
    CommandKind kind;
};

// ParseCommand, AddCommand and KnownCommands all read this table. A word added here without its
// own case in ParseBuiltIn is accepted only without arguments.
constexpr BuiltIn kBuiltIns[] = {
    {"call", CommandKind::Call},     {"hold", CommandKind::Hold},     {"release", CommandKind::Release},
    {"tap", CommandKind::Tap},       {"click", CommandKind::Click},   {"pause", CommandKind::Pause},
    {"resume", CommandKind::Resume}, {"focus", CommandKind::Focus},   {"quit", CommandKind::Quit},
    {"dump", CommandKind::Dump},     {"expect", CommandKind::Expect}, {"key", CommandKind::Key},
};

// No '\n' here, because ParseText has already split on it. Counting '\r' as space lets files with
// CRLF line ends parse like the others.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits off the first word; `rest` keeps what follows it, trimmed.
std::string_view NextWord(std::string_view s, std::string_view& rest) {
    // `s` is a copy, so a caller may pass the same variable as both parameters to step through a
    // line. An empty result means that no word was left.
    s = Trim(s);
    std::size_t end = 0;
    while (end < s.size() && !IsSpace(s[end])) ++end;
    rest = Trim(s.substr(end));
    return s.substr(0, end);
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> words;
    for (std::string_view word = NextWord(s, s); !word.empty(); word = NextWord(s, s)) words.emplace_back(word);
    return words;
}

// A `#` inside a quoted text belongs to the text; anywhere else it starts a comment.
std::string_view StripComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // An escaped character is skipped so that \" does not end the text: in "a\"#b" the # is
        // kept. Outside quotes a backslash means nothing special.
        if (quoted && line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted) {
            return line.substr(0, i);
        }
    }
    return line;
}

// The whole word must be a number, so "1.5s" is refused. from_chars also reads "inf" and "nan",
// which the finite check turns away; a huge but finite 1e308 passes here and is stopped by the
// limit in ParseLine.
std::optional<double> ParseTime(std::string_view text) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Needs text on both sides of the first dot: "Game." fails because dot + 1 is 5, which equals the
// size, and ".Start" fails because the dot is at 0.
bool IsOperationName(std::string_view name) {
    const std::size_t dot = name.find('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < name.size();
}

std::string JoinList(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

std::optional<std::string> ParseCall(std::string_view rest, ScriptCommand& out) {
    std::string_view argument;
    const std::string_view operation = NextWord(rest, argument);
    if (!IsOperationName(operation)) return "call needs Class.Operation, e.g. call GameManager.GameStart";
    out.args.emplace_back(operation);
    // Everything after the operation is one argument, inner spaces included: "ADD COIN 5" stays a
    // single entry. CheckCall relies on args holding the operation first and at most this one
    // after it.
    if (!argument.empty()) out.args.emplace_back(argument);
    return std::nullopt;
}

std::optional<std::string> ParseExpect(std::string_view rest, ScriptCommand& out) {
    std::string_view afterPath, valueText;
    const std::string_view path = NextWord(rest, afterPath);
    const std::string_view op = NextWord(afterPath, valueText);
    // A missing path or operator also leaves valueText empty, so this one test covers all three
    // parts. The value is the whole remainder, which lets a quoted text contain spaces.
    if (valueText.empty()) return "expect needs PATH OP VALUE";
    const auto& ops = Expectation::Operators();
    if (std::find(ops.begin(), ops.end(), op) == ops.end())
        return "unknown comparison " + engine::Quoted(op) + " (known: " + JoinList(ops) + ")";
    std::string error;
    const auto value = Expectation::ParseValue(valueText, error);
    if (!value) return "expect: " + error;
    if (Expectation::IsOrdering(op) && !value->is_number())
        return engine::Quoted(op) + " compares numbers only; texts, true, false and null take == or !=";
    // Arguments are strings, so the parsed value is stored as JSON text that can be parsed again
    // without the script's own quoting rules.
    out.args = {std::string(path), std::string(op), value->dump()};
    return std::nullopt;
}

std::optional<std::string> ParseBuiltIn(CommandKind kind, std::string_view rest, ScriptCommand& out) {
    switch (kind) {
        case CommandKind::Call:
            return ParseCall(rest, out);
        case CommandKind::Expect:
            return ParseExpect(rest, out);
        case CommandKind::Click:
            // `rest` arrives trimmed, so when it holds exactly one word it is that word and can be
            // stored as it is.
            if (rest.empty() || Words(rest).size() != 1) return "click needs one object name";
            out.args = {std::string(rest)};
            return std::nullopt;
        case CommandKind::Focus:
            if (rest != "0" && rest != "1") return "focus needs 0 or 1";
            out.args = {std::string(rest)};
            return std::nullopt;
        case CommandKind::Key:
            if (!engine::KeyFromName(rest)) return "key needs one key name (known: " + engine::KnownKeyNames() + ")";
            out.args = {std::string(rest)};
            return std::nullopt;
        case CommandKind::Dump:
            if (rest.empty()) return "dump needs a file name";
            // The whole remainder is the file name, so it may contain spaces.
            out.args = {std::string(rest)};
            return std::nullopt;
        // Hold, release, tap, pause, resume and quit end up here. The message uses out.name, which
        // ParseCommand sets before calling.
        default:
            if (!rest.empty()) return "\"" + out.name + "\" takes no arguments";
            return std::nullopt;
    }
}

}  // namespace

void ScriptParser::AddCommand(const std::string& name, ArgumentCheck check) {
    // ParseCommand searches the built-in words first, so an extra command with such a name would
    // never be reached. Registering an extra name again replaces its check, and an empty check
    // accepts any words.
    for (const BuiltIn& b : kBuiltIns)
        if (name == b.name) throw std::invalid_argument("script command \"" + name + "\" is built in");
    extras_[name] = std::move(check);
}

void ScriptParser::AddCallCheck(const std::string& operation, CallCheck check) {
    // The check must be callable, since CheckCall runs it without testing for an empty function. A
    // second check for the same operation replaces the first.
    callChecks_[operation] = std::move(check);
}

std::vector<std::string> ScriptParser::KnownCommands() const {
    std::vector<std::string> names;
    for (const BuiltIn& b : kBuiltIns) names.emplace_back(b.name);
    // The map is sorted, so the extra words come out in alphabetical order, whatever order they
    // were added in.
    for (const auto& [name, check] : extras_) names.push_back(name);
    return names;
}

ScriptParseResult ScriptParser::ParseText(std::string_view text) const {
    ScriptParseResult result;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack a newline: find then gives npos, substr takes all that is left,
        // and the empty view ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the numbers match those in the
        // script file.
        ++lineNumber;
        const std::string_view content = Trim(StripComment(line));
        if (content.empty()) continue;
        ScriptCommand command;
        command.line = lineNumber;
        // A command that fails is dropped even if partly filled, so a line adds either a command
        // or an error, not both.
        if (auto error = ParseLine(content, command))
            result.errors.push_back("script:" + std::to_string(lineNumber) + ": " + *error);
        else
            result.commands.push_back(std::move(command));
    }
    return result;
}

ScriptParseResult ScriptParser::ParseFile(const std::filesystem::path& file) const {
    std::string error;
    const std::optional<std::string> text = engine::ReadBoundedFile(file, kMostBytes, "a script", error);
    if (!text) return {{}, {"script: " + engine::Quoted(file.string()) + ": " + error}};
    return ParseText(*text);
}

std::optional<std::string> ScriptParser::ParseLine(std::string_view text, ScriptCommand& out) const {
    std::string_view rest;
    const std::string_view at = NextWord(text, rest);
    if (at != "at") return "a command line starts with \"at TIME\", found " + engine::Quoted(at);
    const auto time = ParseTime(NextWord(rest, rest));
    if (!time) return "expected a time after \"at\"";
    if (*time < 0.0) return "the time must not be negative";
    // The limit itself is allowed: 10000000 passes and 10000001 does not.
    if (*time > kLatestTime)
        return "the time must not be later than " + std::to_string(static_cast<long>(kLatestTime)) + " seconds";
    out.time = *time;
    const std::string_view word = NextWord(rest, rest);
    if (word.empty()) return "expected a command after the time";
    return ParseCommand(word, rest, out);
}

std::optional<std::string> ScriptParser::ParseCommand(std::string_view word, std::string_view rest,
                                                      ScriptCommand& out) const {
    // Set before the word is looked up, because the error texts below and in ParseBuiltIn quote
    // it.
    out.name = std::string(word);
    for (const BuiltIn& b : kBuiltIns) {
        if (word != b.name) continue;
        out.kind = b.kind;
        if (auto error = ParseBuiltIn(b.kind, rest, out)) return error;
        // The call check has to wait until ParseBuiltIn has succeeded, as it reads the operation
        // and argument stored in args.
        return b.kind == CommandKind::Call ? CheckCall(out) : std::nullopt;
    }
    auto extra = extras_.find(word);
    if (extra == extras_.end())
        return "unknown command \"" + out.name + "\" (known: " + JoinList(KnownCommands()) + ")";
    out.kind = CommandKind::Extra;
    // Words splits at every space and ignores quotes, so a quoted text with spaces reaches the
    // check as several words.
    out.args = Words(rest);
    if (extra->second) return extra->second(out.args);
    return std::nullopt;
}

std::optional<std::string> ScriptParser::CheckCall(const ScriptCommand& call) const {
    const auto check = callChecks_.find(call.args.at(0));
    // An operation with no registered check is accepted here, whatever its argument.
    if (check == callChecks_.end()) return std::nullopt;
    return check->second(call.args.size() > 1 ? call.args[1] : std::string());
}

}  // namespace sim
