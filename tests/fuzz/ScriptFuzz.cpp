// The simulator's script parser, taught the app's own commands, on arbitrary text: commands in
// order, or `script:LINE: ...` errors, never a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzCheck.h"
#include "app/AppScriptCommands.h"
#include "sim/ScriptParser.h"

// Parses each input with one shared parser, then checks the errors and the commands against the
// number of lines in the text. Both lists are checked in full, whichever of them is filled.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Built on the first input and kept, so the commands are taught once and not again for each
    // input.
    static const sim::ScriptParser parser = [] {
        sim::ScriptParser taught;
        app::TeachAppCommands(taught);
        return taught;
    }();
    const sim::ScriptParseResult result = parser.ParseText(text);
    const int lines = fuzz::LineCount(text);
    for (const std::string& error : result.errors) {
        fuzz::Require(error.rfind("script:", 0) == 0, "an error starts with script:LINE");
        // Skips the 7 characters of "script:" and reads up to the next non-digit, so "script:12:
        // ..." gives 12. Without a number the result is 0, which the next check refuses.
        const int line = std::atoi(error.c_str() + 7);
        fuzz::Require(line >= 1 && line <= lines, "an error points at a line of the script");
    }
    for (const sim::ScriptCommand& command : result.commands) {
        fuzz::Require(command.line >= 1 && command.line <= lines, "a command knows its line");
        fuzz::Require(command.time >= 0.0 && command.time <= sim::ScriptParser::kLatestTime, "a command can run");
    }
    return 0;
}
