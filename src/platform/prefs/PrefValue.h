#pragma once
// The value a preference holds, and the sorted map of every key's value kept in memory.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

/// One stored value: an int, a float or a string.
using PrefValue = std::variant<int, float, std::string>;

/// Every key's current value, sorted by key (std::less<> lets lookups take any string-like key).
using PrefValueMap = std::map<std::string, PrefValue, std::less<>>;

/// The keys changed since the last flush.
using PrefKeySet = std::set<std::string, std::less<>>;

}  // namespace engine
