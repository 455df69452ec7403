// Reading one stored statistics record, kept apart from the store so it builds on its own (the
// fuzz target of the record parser links only this file).

#include <charconv>
#include <string_view>
#include <vector>

#include "game/collection/AnimalStatsStore.h"
#include "game/hub/ResourceLedger.h"

namespace game {

namespace {

// The record's fields after the position: runs, coins, time, distance, favourite.
constexpr size_t kFieldCount = 6;

std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (fields.size() < kFieldCount) {
        const size_t end = text.find('_', start);
        fields.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

// A whole field of decimal digits within the 32-bit range and not negative, else 0.
int FieldValue(const std::vector<std::string_view>& fields, size_t index) {
    if (index >= fields.size()) return 0;
    const std::string_view field = fields[index];
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || field.empty()) return 0;
    return value < 0 ? 0 : value;
}

}  // namespace

AnimalStatsStore::Record AnimalStatsStore::ParseRecord(const std::string& text) {
    const std::vector<std::string_view> fields = SplitFields(text);
    Record record;
    record.totalRuns = FieldValue(fields, 1);
    record.coinsEarned = FieldValue(fields, 2);
    record.timeRan = FieldValue(fields, 3);
    record.distanceRan = FieldValue(fields, 4);
    record.favorited = ResourceLedger::intToBool(FieldValue(fields, 5));
    return record;
}

}  // namespace game
