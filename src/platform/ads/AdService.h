#pragma once
// Advertising as the game sees it. Every callback arrives on the main thread between frames, from
// Pump (which the app calls once per frame with unscaled time), never from inside Initialize, Load or
// Show. A listener that is a scene Object is held weakly: callbacks to destroyed listeners are skipped.
// While an ad shows, the app draws the service's overlay last and lets it take the pointer first.

#include <string>

#include "platform/ads/AdsInitializationListener.h"
#include "platform/ads/AdsLoadListener.h"
#include "platform/ads/AdsShowListener.h"
#include "platform/core/DrawList.h"
#include "platform/core/Math.h"

namespace engine {

/// Initialises, loads and shows ad units.
class AdService {
public:
    /// Services are owned and deleted through this interface.
    virtual ~AdService() = default;

    /// True once initialisation completed.
    virtual bool IsInitialized() const = 0;
    /// True when ads can run on this platform.
    virtual bool IsSupported() const = 0;
    /// Starts the service; the listener hears the outcome at a later Pump.
    virtual void Initialize(const std::string& gameId, bool testMode, AdsInitializationListener* listener) = 0;
    /// Loads a unit; the listener hears the outcome at a later Pump.
    virtual void Load(const std::string& unitId, AdsLoadListener* listener) = 0;
    /// Shows a loaded unit; the listener hears its progress at later Pumps.
    virtual void Show(const std::string& unitId, AdsShowListener* listener) = 0;
    /// Moves the service on by unscaled seconds and delivers the callbacks that are due.
    virtual void Pump(float unscaledDt) = 0;

    /// True while an ad covers the screen.
    virtual bool Showing() const = 0;
    /// Draws the ad over everything (nothing when no ad shows).
    virtual void Draw(DrawList& list) const = 0;
    /// Offers the pointer (reference pixels) to the ad; true when the ad took it and the game must not.
    virtual bool HandlePointer(Vec2 referencePos, bool pressedThisFrame) = 0;
    /// One-switch play's press while the ad shows: closes it once it has run its length; before
    /// that it does nothing, so a press never forfeits the reward. True when it closed the ad.
    virtual bool PressSwitch() = 0;
};

}  // namespace engine
