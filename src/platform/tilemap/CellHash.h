#pragma once
// FNV-1a a word at a time, for the caches that find cell lists by their content.

#include <cstdint>

namespace engine {

/// Accumulates a hash of integers in the order they are added.
class CellHash {
public:
    /// Mixes one integer in.
    void Add(int value) {
        value_ ^= static_cast<uint32_t>(value);
        value_ *= 1099511628211ull;
    }
    /// The hash so far.
    uint64_t Value() const { return value_; }

private:
    uint64_t value_ = 14695981039346656037ull;
};

}  // namespace engine
