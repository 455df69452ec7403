#pragma once
// The one seedable source of random numbers, so a seeded run repeats exactly.

#include <cstdint>
#include <random>

namespace engine {

/// Uniform draws from one seeded generator.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 1) : engine_(seed) {}
    /// Restarts the sequence from a seed.
    void Seed(uint64_t seed) { engine_.seed(seed); }
    /// A uniform integer from lower to upper - 1; returns lower when the range is empty.
    int Range(int lower, int upperExclusive);
    /// A uniform float from lower to upper (inclusive).
    float Range(float lower, float upper);
    /// True when a draw from 1 to 99 is at most the chance.
    bool Chance(int chance) { return Range(1, 100) <= chance; }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
