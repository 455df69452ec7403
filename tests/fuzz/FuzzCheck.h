#pragma once
// What every fuzz target holds a loader to: bad input ends in clear errors that name the file and
// a line inside it, never in a crash. A broken promise stops the run loudly (libFuzzer keeps the
// input that did it).

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"

namespace fuzz {

/// Stops the run with a message when a promise is broken.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
    std::abort();
}

/// The number of lines of a text as an editor counts them.
inline int LineCount(std::string_view text) {
    int lines = 1;
    for (const char c : text)
        if (c == '\n') ++lines;
    return lines;
}

/// Every error names the file, says what is wrong and points at a line that exists (0: the whole file).
inline void RequireClearErrors(const std::vector<engine::ContentError>& errors, std::string_view file,
                               std::string_view text) {
    const int lines = LineCount(text);
    for (const engine::ContentError& error : errors) {
        Require(error.file == file, "an error names the file it is about");
        Require(!error.message.empty(), "an error says what is wrong");
        Require(error.line >= 0 && error.line <= lines, "an error points at a line of the file");
        Require(error.ToString().rfind(std::string(file), 0) == 0, "an error reads file:line: message");
    }
}

}  // namespace fuzz
