#pragma once
// Starts the ad service with the game's id and test mode. Once it is ready, it asks both ad units of
// the scene's adapters for their first ad; every later load follows a show or a failed load.

#include <string>

#include "platform/ads/AdsInitializationListener.h"
#include "platform/scene/Component.h"

namespace game {

/// Initialises the ad service.
class AdsInitializer : public engine::Component, public engine::AdsInitializationListener {
public:
    /// The game id on Android (setting).
    std::string _androidGameId;
    /// The game id on iPhone (setting).
    std::string _iOSGameId;
    /// Ask the service for test ads (setting).
    bool _testMode = true;
    /// The game id in use.
    std::string _gameId;

    /// Initialises the service, unless this is the web build.
    void Awake() override;
    /// Initialises the service once, with the Android game id.
    void InitializeAds();
    /// Asks every adapter of the scene for its first ad.
    void OnInitializationComplete() override;
    /// Reports why the service did not start.
    void OnInitializationFailed(engine::AdsInitializationError error, const std::string& message) override;
};

}  // namespace game
