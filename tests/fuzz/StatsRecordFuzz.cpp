// The statistics record parser on arbitrary stored text: every total reads as a count, never below 0.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "game/collection/AnimalStatsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const game::AnimalStatsStore::Record record = game::AnimalStatsStore::ParseRecord(text);
    fuzz::Require(record.totalRuns >= 0 && record.coinsEarned >= 0, "runs and coins are never negative");
    fuzz::Require(record.timeRan >= 0 && record.distanceRan >= 0, "time and distance are never negative");
    return 0;
}
