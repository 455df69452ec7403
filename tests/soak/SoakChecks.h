#pragma once
// What must hold at every moment of a soak, read from the state dump and the store: what is wrong,
// one line each, or nothing.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/prefs/PreferencesStore.h"

namespace soak {

/// The most chunks the course may hold at once (a few ahead of the runner, a few behind).
inline constexpr int kMostLiveChunks = 12;

/// The game's state as the dump shows it: Chicken unlocked, totals within caps, chunks bounded.
std::vector<std::string> StateProblems(const nlohmann::json& state);
/// The stored save: totals within caps, Chicken never locked, every record of the right type.
std::vector<std::string> StoreProblems(const engine::PreferencesStore& prefs);

}  // namespace soak
