#pragma once
// The sample values written on one side of a restart or process boundary and checked on the other.

#include <string>
#include <vector>

#include "platform/prefs/PreferencesStore.h"

namespace prefs_test {

/// Writes a set of values covering every type and the awkward cases (limits, unicode, SQL-looking keys).
void WriteSampleValues(engine::PreferencesStore& store);
/// The entries WriteSampleValues leaves in an empty store, sorted by key.
std::vector<engine::PrefEntry> SampleEntries();
/// Whether two entry lists hold the same keys, types and values (NaN equals NaN, -0 differs from +0).
bool SameEntries(const std::vector<engine::PrefEntry>& a, const std::vector<engine::PrefEntry>& b,
                 std::string* difference);

}  // namespace prefs_test
