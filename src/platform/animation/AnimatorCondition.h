#pragma once
// One condition of an animator transition: a flag with a value, or a trigger that is set.

#include <string>

namespace engine {

/// A flag that must equal a value, or a trigger that must be set.
struct AnimatorCondition {
    /// Which kind of parameter the condition reads.
    enum class Kind { Flag, Trigger };
    Kind kind = Kind::Flag;
    /// The parameter's name.
    std::string parameter;
    /// The value a flag must have.
    bool value = true;

    /// The flag must equal the value.
    static AnimatorCondition Flag(std::string name, bool equals = true) {
        return {Kind::Flag, std::move(name), equals};
    }
    /// The trigger must be set (taking the transition consumes it).
    static AnimatorCondition Trigger(std::string name) { return {Kind::Trigger, std::move(name), true}; }
};

}  // namespace engine
