#pragma once
// `expect PATH OP VALUE`: one value of the state dump compared with an expected value.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

/// A check of the value at a dotted path of the state (numeric segments index arrays).
class Expectation {
public:
    /// Every comparison operator, in the order they are listed to the user.
    static const std::vector<std::string>& Operators();
    /// True for the operators that order numbers (<, <=, >, >=).
    static bool IsOrdering(std::string_view op);
    /// Reads a script value: a number, true, false, null or a double-quoted text (escapes \" and
    /// \\ only). Sets error and returns nothing when the text is none of these.
    static std::optional<nlohmann::json> ParseValue(std::string_view text, std::string& error);
    /// The value at a dotted path, or null when some segment is missing.
    static const nlohmann::json* Lookup(const nlohmann::json& root, std::string_view path);

    /// A check of path against value; the operator must be one of Operators().
    Expectation(std::string path, std::string op, nlohmann::json value);
    /// Nothing when the check holds against the state, else what was found ("3", "missing").
    std::optional<std::string> Check(const nlohmann::json& state) const;
    /// The check as written: `PATH OP VALUE`.
    std::string Describe() const;

private:
    bool Holds(const nlohmann::json* found) const;
    bool HoldsForNumbers(const nlohmann::json& found) const;

    std::string path_;
    std::string op_;
    nlohmann::json value_;
};

}  // namespace sim
