/*
 * Draws uniform numbers from the one seeded engine; an empty range returns its lower bound without
 * consuming a draw.
 */
#include "platform/core/RandomSource.h"

namespace engine {

int RandomSource::Range(int lower, int upperExclusive) {
    if (upperExclusive <= lower) return lower;
    // This distribution includes both bounds, hence the minus one: Range(1, 100) gives 1 to 99.
    std::uniform_int_distribution<int> dist(lower, upperExclusive - 1);
    return dist(engine_);
}

float RandomSource::Range(float lower, float upper) {
    if (upper <= lower) return lower;
    std::uniform_real_distribution<float> dist(lower, upper);
    return dist(engine_);
}

}  // namespace engine
