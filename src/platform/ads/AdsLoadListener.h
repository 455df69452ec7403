#pragma once
// Hears how loading an ad unit ended.

#include <string>

#include "platform/ads/AdTypes.h"

namespace engine {

/// Receives the outcome of AdService::Load.
class AdsLoadListener {
public:
    /// Listeners may be deleted through this interface.
    virtual ~AdsLoadListener() = default;
    /// The unit is ready to show.
    virtual void OnAdLoaded(const std::string& unitId) = 0;
    /// The unit could not be loaded.
    virtual void OnAdFailedToLoad(const std::string& unitId, AdsLoadError error, const std::string& message) = 0;
};

}  // namespace engine
