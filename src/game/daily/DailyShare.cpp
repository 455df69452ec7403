#include "game/daily/DailyShare.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace game {

std::string DailyShare::SeedText(uint64_t seed) {
    char text[17];
    std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(seed));
    return text;
}

std::optional<std::string> DailyShare::Text(const std::string& recording, const DailyClaim& claim) {
    nlohmann::json file = nlohmann::json::parse(recording, nullptr, false);
    if (!file.is_object()) return std::nullopt;
    file[kClaimKey] = {{"date", claim.date},
                       {"animal", claim.animal},
                       {"distance", claim.distance},
                       {"seconds", claim.seconds},
                       {"daySeed", SeedText(claim.daySeed)},
                       {"ghost", claim.track}};
    std::string text = file.dump() + "\n";
    if (text.size() > kMostBytes) return std::nullopt;
    return text;
}

}  // namespace game
