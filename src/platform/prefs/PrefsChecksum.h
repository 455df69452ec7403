#pragma once
// A checksum over every value of the store. SQLite's integrity check sees broken pages and trees, but not a
// flipped byte inside a stored value; the checksum, written in the same transaction as the values, does.

#include <cstdint>

#include "platform/prefs/PrefValue.h"

namespace engine {

/// The 64-bit FNV-1a hash of every key, type and value, in key order.
class PrefsChecksum {
public:
    /// The checksum of the values as the store holds them (NaN counts as one value, whatever its bits).
    static int64_t Of(const PrefValueMap& values);
};

}  // namespace engine
