#pragma once
// The registry behind `--check-content`: every content file type registers a check of the
// content folder, and one call runs them all.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/ContentError.h"

namespace engine {

/// Named checks of a content folder.
class ContentChecker {
public:
    /// Checks the content folder and returns every problem found.
    using Check = std::function<std::vector<ContentError>(const std::filesystem::path& contentDir)>;

    /// Adds a check, or replaces the check of that name.
    void Register(const std::string& name, Check check);
    /// The registered names, in registration order.
    std::vector<std::string> Names() const;
    /// Runs every check and gathers the problems, each once however many checks find it; a check that
    /// throws is one problem of its own.
    std::vector<ContentError> Collect(const std::filesystem::path& contentDir) const;
    /// Runs every check, prints each problem and a summary line; true when nothing was wrong.
    bool RunAll(const std::filesystem::path& contentDir, std::ostream& out) const;

private:
    std::vector<std::pair<std::string, Check>> checks_;
};

}  // namespace engine
