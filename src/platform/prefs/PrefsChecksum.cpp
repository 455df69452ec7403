/*
 * Feeds each entry's key, type index and value through one running hash; changing what goes in, or
 * its order, makes existing saves fail their check and count as damaged.
 */
#include "platform/prefs/PrefsChecksum.h"

#include <bit>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr uint64_t kOffsetBasis = 14695981039346656037ull, kPrime = 1099511628211ull;

void Mix(uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * kPrime;
}

// Low byte first on any machine: 258 goes in as 2, 1, then six zeros.
void MixNumber(uint64_t& hash, uint64_t number) {
    for (int shift = 0; shift < 64; shift += 8) {
        const auto byte = static_cast<unsigned char>(number >> shift);
        Mix(hash, &byte, 1);
    }
}

// Lengths go in before texts, so "ab"+"c" and "a"+"bc" differ.
void MixText(uint64_t& hash, const std::string& text) {
    MixNumber(hash, text.size());
    Mix(hash, text.data(), text.size());
}

}  // namespace

int64_t PrefsChecksum::Of(const PrefValueMap& values) {
    uint64_t hash = kOffsetBasis;
    for (const auto& [key, value] : values) {
        MixText(hash, key);
        // The index is the type's position in PrefValue (int 0, float 1, string 2), so reordering
        // that variant changes stored checksums.
        MixNumber(hash, value.index());
        if (const int* i = std::get_if<int>(&value)) {
            MixNumber(hash, static_cast<uint64_t>(static_cast<int64_t>(*i)));
        } else if (const float* f = std::get_if<float>(&value)) {
            // The database saves NaN as NULL, so its original bits are gone after a reload.
            MixNumber(hash, std::isnan(*f) ? 0x7fc00000u : std::bit_cast<uint32_t>(*f));
        } else {
            MixText(hash, std::get<std::string>(value));
        }
    }
    return static_cast<int64_t>(hash);
}

}  // namespace engine
