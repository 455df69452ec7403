#pragma once
// One key of the preferences store with its type and value, as listed for the simulator's dump.

#include <string>

namespace engine {

/// A key, its type and the value of that type (the other two value fields stay at their defaults).
struct PrefEntry {
    /// The stored type; the numbers are also the type codes in the save file, so they never change (code 4
    /// is taken by the file's checksum row).
    enum class Type { Int = 1, Float = 2, String = 3 };

    std::string key;
    Type type = Type::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

}  // namespace engine
