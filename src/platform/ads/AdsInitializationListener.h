#pragma once
// Hears how initialising the ad service ended.

#include <string>

#include "platform/ads/AdTypes.h"

namespace engine {

/// Receives the outcome of AdService::Initialize.
class AdsInitializationListener {
public:
    /// Listeners may be deleted through this interface.
    virtual ~AdsInitializationListener() = default;
    /// The service is ready to load ads.
    virtual void OnInitializationComplete() = 0;
    /// The service could not start.
    virtual void OnInitializationFailed(AdsInitializationError error, const std::string& message) = 0;
};

}  // namespace engine
