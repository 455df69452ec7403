/*
 * Supplies the simulated ad's overlay with words looked up by entry number in one string table,
 * through a callback that does the lookups afresh each time it is called.
 */
#include "app/AdOverlayText.h"

#include "platform/ads/SimulatedAdService.h"
#include "platform/localization/LocalizationService.h"

namespace app {

namespace {

// The overlay's entries of the "String Table".
constexpr int64_t kTitleEntry = 2160;
constexpr int64_t kDetailEntry = 2161;
constexpr int64_t kRewardInEntry = 2162;
constexpr int64_t kThanksEntry = 2163;
constexpr int64_t kSkipEntry = 2164;
constexpr int64_t kCloseEntry = 45;
constexpr int64_t kEndsInEntry = 2171;

}  // namespace

void ShowAdOverlayInPlayersLanguage(engine::SimulatedAdService& ads, const engine::LocalizationService& strings) {
    // The callback holds the localization service by reference, so that service must outlive every
    // use of it by the ads.
    ads.SetWords([&strings] {
        const auto text = [&strings](int64_t entry) { return strings.GetString("String Table", entry); };
        return engine::AdOverlayWords{text(kTitleEntry),  text(kDetailEntry), text(kRewardInEntry), text(kEndsInEntry),
                                      text(kThanksEntry), text(kSkipEntry),   text(kCloseEntry)};
    });
}

}  // namespace app
