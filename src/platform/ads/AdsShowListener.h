#pragma once
// Hears what happens while an ad unit shows.

#include <string>

#include "platform/ads/AdTypes.h"

namespace engine {

/// Receives the progress of AdService::Show.
class AdsShowListener {
public:
    /// Listeners may be deleted through this interface.
    virtual ~AdsShowListener() = default;
    /// The ad appeared.
    virtual void OnShowStart(const std::string& unitId) = 0;
    /// The player pressed the ad itself.
    virtual void OnShowClick(const std::string& unitId) = 0;
    /// The ad closed, skipped or watched to the end.
    virtual void OnShowComplete(const std::string& unitId, AdsShowCompletionState state) = 0;
    /// The ad could not be shown.
    virtual void OnShowFailure(const std::string& unitId, AdsShowError error, const std::string& message) = 0;
};

}  // namespace engine
