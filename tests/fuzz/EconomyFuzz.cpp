// The economy and ad-settings loaders on arbitrary text: file:line errors and in-range numbers, never
// a crash. Each input is read as both files.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "scene/economy/EconomyContent.h"

namespace {

// Each input goes through two loaders in turn, with a fresh error list for each, and the values
// they return are checked whether or not errors were reported. A refused number must therefore
// still leave a usable one in the result. A broken promise aborts the process.
void ReadAsEconomy(std::string_view text) {
    std::vector<engine::ContentError> errors;
    const scene::EconomyContent economy = scene::EconomyContent::Parse(text, "economy.json", errors);
    fuzz::RequireClearErrors(errors, "economy.json", text);
    for (const scene::OfferDef& offer : economy.offers) fuzz::Require(offer.cost >= 1, "an offer costs something");
    fuzz::Require(economy.animalChances >= 0 && economy.animalChances <= 100, "the animal chance is a percentage");
    fuzz::Require(economy.numberRequiredForInsterstitial >= 1, "an interstitial needs at least one game over");
}

// The range checks also catch a NaN, because comparisons with it are false. The delay must be
// strictly above zero, while the fill rate may be exactly 0 or 1.
void ReadAsAds(std::string_view text) {
    std::vector<engine::ContentError> errors;
    const scene::AdsContent ads = scene::AdsContent::Parse(text, "ads.json", errors);
    fuzz::RequireClearErrors(errors, "ads.json", text);
    fuzz::Require(ads.simulated.fillRate >= 0.0f && ads.simulated.fillRate <= 1.0f, "the fill rate is a share");
    fuzz::Require(ads.simulated.loadDelay > 0.0f, "a load is never answered in its own frame");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAsEconomy(text);
    ReadAsAds(text);
    return 0;
}
