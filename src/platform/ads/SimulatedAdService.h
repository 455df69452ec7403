#pragma once
// Ads without an ad network: loads and shows succeed or fail by settings after real-time delays,
// and a shown ad is our own full-screen overlay with a countdown and a close box. A press on the
// close box before the end skips the ad; after the end it completes it.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/AdOverlayWords.h"
#include "platform/ads/AdService.h"
#include "platform/ads/ListenerRef.h"
#include "platform/ads/SimulatedAdSettings.h"

namespace engine {

class DebugLog;

/// The ad service of headless runs, tests and builds without an ad network.
class SimulatedAdService : public AdService {
public:
    /// How the service behaves (see SimulatedAdSettings).
    using Settings = SimulatedAdSettings;

    /// Takes the log its actions go to and how it should behave.
    explicit SimulatedAdService(DebugLog& log, SimulatedAdSettings settings = {});

    /// True once a simulated initialisation succeeded.
    bool IsInitialized() const override { return initialized_; }
    /// As the settings say.
    bool IsSupported() const override { return settings_.supported; }
    /// Succeeds after initDelay unless the settings or an empty game id make it fail.
    void Initialize(const std::string& gameId, bool testMode, AdsInitializationListener* listener) override;
    /// Loads after loadDelay unless the settings or the fill rate make the unit fail; a failure is also
    /// reported after loadDelay, as a network would, so an adapter retrying at once never spins.
    void Load(const std::string& unitId, AdsLoadListener* listener) override;
    /// Opens the overlay at the next Pump; fails for units not loaded (NotReady).
    void Show(const std::string& unitId, AdsShowListener* listener) override;
    /// Runs the showing ad's clock and delivers due callbacks.
    void Pump(float unscaledDt) override;

    /// True while the overlay is up.
    bool Showing() const override { return showing_.has_value(); }
    /// Backdrop, title, a line under it, countdown and (once skippable) the close box, in the words given.
    void Draw(DrawList& list) const override;
    /// Where the overlay's words come from; asked at each draw, so a change of language shows at once.
    void SetWords(std::function<AdOverlayWords()> words) { words_ = std::move(words); }
    /// Takes every pointer event while showing; a press on the close box ends the ad, elsewhere it clicks it.
    bool HandlePointer(Vec2 referencePos, bool pressedThisFrame) override;
    /// Closes the ad once it has run its length (as its close box would then); earlier nothing.
    bool PressSwitch() override;
    /// Ends the showing ad as if closed after watching (true) or skipped (false), for scripts.
    void Close(bool completed);

    /// The settings in use; changes apply to requests made afterwards.
    SimulatedAdSettings& Config() { return settings_; }
    /// True when a unit is loaded and not yet shown.
    bool IsLoaded(const std::string& unitId) const { return loaded_.count(unitId) > 0; }
    /// Where a unit stands: "none" (never asked for), "loading", "loaded", "failed", "showing" or "shown".
    std::string UnitState(const std::string& unitId) const;
    /// Every unit asked for so far, with its state.
    const std::map<std::string, std::string>& UnitStates() const { return unitStates_; }
    /// The unit on screen (empty when none).
    std::string ShowingUnit() const { return showing_ ? showing_->unit : std::string(); }
    /// Seconds left until the showing ad has run its length (0 when none shows or it has ended).
    float SecondsLeft() const;
    /// True while the close box can be pressed.
    bool CloseBoxVisible() const;
    /// Where the close box sits, in reference pixels.
    static Rect CloseBox();

private:
    struct Pending {
        double due = 0.0;
        uint64_t order = 0;
        std::function<void()> deliver;
    };
    struct Shown {
        std::string unit;
        ListenerRef<AdsShowListener> listener;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };

    void Queue(float delay, std::function<void()> deliver);
    void DeliverDue();
    void AdvanceShowing(float dt);
    void FinishInitialization(ListenerRef<AdsInitializationListener> listener, std::string gameId);
    void FinishLoad(const std::string& unitId, ListenerRef<AdsLoadListener> listener);
    void StartShow(const std::string& unitId, ListenerRef<AdsShowListener> listener);
    void FailShow(const std::string& unitId, ListenerRef<AdsShowListener> listener, AdsShowError error,
                  const std::string& message);
    void Finish(AdsShowCompletionState state);
    float DurationOf(const std::string& unitId) const;
    bool Fills();

    DebugLog& log_;
    SimulatedAdSettings settings_;
    double now_ = 0.0;
    uint64_t nextOrder_ = 0;
    std::vector<Pending> pending_;
    bool initialized_ = false;
    std::set<std::string> loaded_;
    std::optional<Shown> showing_;
    std::map<std::string, std::string> unitStates_;
    std::mt19937 fillDraws_;
    std::function<AdOverlayWords()> words_;
};

}  // namespace engine
