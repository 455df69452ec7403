/*
 * Builds and reads the shared text by treating the recording as a JSON object and keeping the
 * claim as one member of it. Text leaves the recording's other members as they were, and ClaimIn
 * reads back only the claim. Failures come back as an empty optional.
 */
#include "game/daily/DailyShare.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace game {

std::string DailyShare::SeedText(uint64_t seed) {
    // Sixteen digits and the terminating zero; padding keeps the width fixed, so seed 255 becomes
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(seed));
    return text;
}

std::optional<DailyClaim> DailyShare::ClaimIn(const std::string& text) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and fails the
    // next check.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object() || !file.contains(kClaimKey) || !file[kClaimKey].is_object()) return std::nullopt;
    const nlohmann::json& claim = file[kClaimKey];
    DailyClaim read;
    try {
        read.date = claim.value("date", std::string());
        read.animal = claim.value("animal", std::string());
        // A missing number reads as -1, which a real 0 cannot be confused with. The day seed is
        // not read and stays 0.
        read.distance = claim.value("distance", -1);
        read.seconds = claim.value("seconds", -1);
        read.assistPercent = claim.value("assist", 100);
        read.track = claim.value("ghost", std::string());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;  // a member of another type
    }
    return read;
}

std::optional<std::string> DailyShare::Text(const std::string& recording, const DailyClaim& claim) {
    nlohmann::json file = nlohmann::json::parse(recording, nullptr, false);
    if (!file.is_object()) return std::nullopt;
    // Assigning replaces a claim the recording already carries.
    file[kClaimKey] = {{"date", claim.date},
                       {"animal", claim.animal},
                       {"distance", claim.distance},
                       {"seconds", claim.seconds},
                       {"daySeed", SeedText(claim.daySeed)},
                       {"assist", claim.assistPercent},
                       {"ghost", claim.track}};
    std::string text = file.dump() + "\n";
    if (text.size() > kMostBytes) return std::nullopt;
    return text;
}

}  // namespace game
