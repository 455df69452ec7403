#pragma once
// One registry of named control operations ("GameManager.GameStart"). UI buttons and the
// simulator's `call` command both reach the game through it.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Named operations taking an optional text argument.
class OperationRegistry {
public:
    /// An operation; the argument is empty when none was given.
    using Operation = std::function<void(const std::string& argument)>;

    /// Registers (or replaces) an operation under "Class.Operation".
    void Register(const std::string& name, Operation op) { ops_[name] = std::move(op); }
    /// True when the name is registered.
    bool Has(const std::string& name) const { return ops_.count(name) > 0; }
    /// Runs an operation; false when the name is unknown.
    bool Call(const std::string& name, const std::string& argument = {}) const;
    /// Every registered name, sorted.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Operation> ops_;
};

}  // namespace engine
