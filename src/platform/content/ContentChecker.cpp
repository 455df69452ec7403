/*
 * Keeps named checks in registration order, runs them one after another on a content folder and
 * merges their problems into one list. RunAll prints what Collect gathered, so its output and its
 * result come from the same list. A check is looked up by name only when one is registered.
 */
#include "platform/content/ContentChecker.h"

#include <algorithm>
#include <exception>
#include <ostream>

namespace engine {
namespace {

std::string Counted(std::size_t n, const std::string& noun) {
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

}  // namespace

// A replaced check keeps its old place, so the order of Names and of the reported problems does
// not change.
void ContentChecker::Register(const std::string& name, Check check) {
    auto it = std::find_if(checks_.begin(), checks_.end(), [&](const auto& c) { return c.first == name; });
    if (it != checks_.end())
        it->second = std::move(check);
    else
        checks_.emplace_back(name, std::move(check));
}

std::vector<std::string> ContentChecker::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, check] : checks_) names.push_back(name);
    return names;
}

std::vector<ContentError> ContentChecker::Collect(const std::filesystem::path& contentDir) const {
    std::vector<ContentError> all;
    for (const auto& [name, check] : checks_) {
        // One broken check must not hide what the others find.
        try {
            // Checks that read the same file find the same problem; it is said once.
            for (ContentError& error : check(contentDir))
                if (std::find(all.begin(), all.end(), error) == all.end()) all.push_back(std::move(error));
        } catch (const std::exception& e) {
            // The check's name takes the place of a file. Exceptions not derived from
            // std::exception pass through to the caller.
            all.push_back({name, 0, std::string("the check failed: ") + e.what()});
        }
    }
    return all;
}

bool ContentChecker::RunAll(const std::filesystem::path& contentDir, std::ostream& out) const {
    const std::vector<ContentError> errors = Collect(contentDir);
    for (const ContentError& error : errors) out << error.ToString() << '\n';
    // The count is of registered checks, not failed ones: three problems from one of five checks
    // print as "3 problems in 5 checks".
    if (errors.empty())
        out << "content: " << Counted(checks_.size(), "check") << " passed\n";
    else
        out << "content: " << Counted(errors.size(), "problem") << " in " << Counted(checks_.size(), "check") << "\n";
    return errors.empty();
}

}  // namespace engine
