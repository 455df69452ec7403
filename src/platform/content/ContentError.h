#pragma once
// One problem found in a content file, reported as `file:line: message`.

#include <string>

namespace engine {

/// Where a content file is wrong and how.
struct ContentError {
    /// The file as it was named to the loader.
    std::string file;
    /// The line, from 1; 0 when the problem concerns the whole file.
    int line = 0;
    /// What is wrong.
    std::string message;

    /// `file:line: message`, or `file: message` without a line.
    std::string ToString() const;
    /// Errors are equal when they name the same place and say the same.
    bool operator==(const ContentError&) const = default;
};

}  // namespace engine
