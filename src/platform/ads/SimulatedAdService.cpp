/*
 * Runs ad requests against a clock that moves only in Pump. Initialize, Load and Show each queue a
 * closure holding a ListenerRef, and the outcome is decided when that closure is delivered, so it
 * depends on the state and failure settings at that moment. A show that succeeds fills showing_,
 * which Pump ages and which drawing and input read; Finish empties it and queues the completion
 * callback. A load succeeds only after initialisation was delivered, and a show only after its
 * unit's load was.
 */
#include "platform/ads/SimulatedAdService.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DebugLog.h"

namespace engine {

namespace {

const Color kBackdrop{0.04f, 0.04f, 0.07f, 0.97f};
const Color kTitle{1.0f, 1.0f, 1.0f, 1.0f};
const Color kDetail{0.7f, 0.72f, 0.78f, 1.0f};
const Color kCloseFill{0.92f, 0.92f, 0.95f, 1.0f};
const Color kCloseText{0.08f, 0.08f, 0.1f, 1.0f};

}  // namespace

// settings_ is declared before fillDraws_ and so is initialised first; the seed has to be read
// from the member because the parameter has been moved from by then.
SimulatedAdService::SimulatedAdService(DebugLog& log, SimulatedAdSettings settings)
    : log_(log), settings_(std::move(settings)), fillDraws_(settings_.fillSeed) {}

std::string SimulatedAdService::UnitState(const std::string& unitId) const {
    auto it = unitStates_.find(unitId);
    return it == unitStates_.end() ? std::string("none") : it->second;
}

// A rate of 1 or more returns without drawing, so the seeded sequence does not advance. Draws lie
// in [0, 1) and the comparison is strict: at 0.25 a draw of 0.2 fills and 0.25 does not, and a
// rate of 0 never fills.
bool SimulatedAdService::Fills() {
    if (settings_.fillRate >= 1.0f) return true;
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(fillDraws_) < settings_.fillRate;
}

// Even a zero delay waits for DeliverDue, so a listener is not called from inside its own request.
// With now_ at 2.0, a delay of 0.5 falls due at 2.5; a negative delay counts as zero.
void SimulatedAdService::Queue(float delay, std::function<void()> deliver) {
    pending_.push_back({now_ + std::max(0.0f, delay), nextOrder_++, std::move(deliver)});
}

// The ad ages before callbacks go out, so one that completes by itself reports in the same Pump,
// while one started by a delivery begins to age in the next.
void SimulatedAdService::Pump(float unscaledDt) {
    now_ += std::max(0.0f, unscaledDt);
    AdvanceShowing(std::max(0.0f, unscaledDt));
    DeliverDue();
}

void SimulatedAdService::DeliverDue() {
    // Only what is due now goes out; callbacks queued by listeners meanwhile wait for the next Pump.
    std::vector<Pending> due;
    // Due entries leave pending_ before any of them runs, since a callback may queue more and
    // reallocate the vector under the iterator.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now_) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // After a long step, an entry due at 1.5 still precedes one due at 2.0 that was queued
    // earlier. Equal times fall back to request order, which std::sort alone would not keep.
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (Pending& p : due) p.deliver();
}

void SimulatedAdService::Initialize(const std::string& gameId, bool testMode, AdsInitializationListener* listener) {
    log_.Write("ADS initialize " + gameId + (testMode ? " (test mode)" : ""));
    ListenerRef<AdsInitializationListener> ref(listener);
    // A repeated call skips the delay but passes through the same checks at delivery.
    const float delay = initialized_ ? 0.0f : settings_.initDelay;
    Queue(delay, [this, ref, gameId] { FinishInitialization(ref, gameId); });
}

void SimulatedAdService::FinishInitialization(ListenerRef<AdsInitializationListener> listener, std::string gameId) {
    AdsInitializationError error = AdsInitializationError::Unknown;
    std::string message;
    if (gameId.empty()) {
        error = AdsInitializationError::InvalidArgument;
        message = "no game id";
    } else if (!settings_.supported) {
        error = AdsInitializationError::InternalError;
        message = "ads are not supported on this platform";
    } else if (settings_.failInitialization) {
        error = AdsInitializationError::InternalError;
        message = "simulated initialisation failure";
    }
    // A non-empty message is what marks failure, so each failing branch must set one. A failed
    // repeat leaves initialized_ as it was.
    if (!message.empty()) {
        log_.Write(std::string("ADS initialization failed: ") + ToString(error) + " " + message);
        if (auto* l = listener.Get()) l->OnInitializationFailed(error, message);
        return;
    }
    initialized_ = true;
    log_.Write("ADS initialization complete");
    if (auto* l = listener.Get()) l->OnInitializationComplete();
}

void SimulatedAdService::Load(const std::string& unitId, AdsLoadListener* listener) {
    log_.Write("ADS load " + unitId);
    // A unit that is already loaded keeps that state while it is requested again, because it can
    // still be shown.
    if (!unitId.empty() && !IsLoaded(unitId)) unitStates_[unitId] = "loading";
    ListenerRef<AdsLoadListener> ref(listener);
    Queue(settings_.loadDelay, [this, ref, unitId] { FinishLoad(unitId, ref); });
}

void SimulatedAdService::FinishLoad(const std::string& unitId, ListenerRef<AdsLoadListener> listener) {
    AdsLoadError error = AdsLoadError::Unknown;
    std::string message;
    // The first matching check decides. Fills comes last, so loads refused earlier use up no draw.
    if (unitId.empty()) {
        error = AdsLoadError::InvalidArgument;
        message = "no unit id";
    } else if (!initialized_) {
        error = AdsLoadError::InitializationFailed;
        message = "ads are not initialised";
    } else if (settings_.failLoads || settings_.failLoadUnits.count(unitId)) {
        error = settings_.loadFailure;
        message = "simulated load failure";
    } else if (!Fills()) {
        error = AdsLoadError::NoFill;
        message = "no ad to fill the unit";
    }
    if (!message.empty()) {
        // A failed reload does not take away an ad loaded before, though the listener still hears
        // of the failure.
        if (!unitId.empty() && !IsLoaded(unitId)) unitStates_[unitId] = "failed";
        log_.Write("ADS load failed " + unitId + ": " + ToString(error));
        if (auto* l = listener.Get()) l->OnAdFailedToLoad(unitId, error, message);
        return;
    }
    // Loads do not stack: after two loads of one unit, a single show uses it up.
    loaded_.insert(unitId);
    unitStates_[unitId] = "loaded";
    log_.Write("ADS loaded " + unitId);
    if (auto* l = listener.Get()) l->OnAdLoaded(unitId);
}

void SimulatedAdService::Show(const std::string& unitId, AdsShowListener* listener) {
    log_.Write("ADS show " + unitId);
    ListenerRef<AdsShowListener> ref(listener);
    Queue(0.0f, [this, ref, unitId] { StartShow(unitId, ref); });
}

// A refused show leaves loaded_ untouched, so the unit can be tried again. Of two shows delivered
// together, the second sees showing_ already set and gets AlreadyShowing.
void SimulatedAdService::StartShow(const std::string& unitId, ListenerRef<AdsShowListener> listener) {
    if (!initialized_) return FailShow(unitId, listener, AdsShowError::NotInitialized, "ads are not initialised");
    if (showing_) return FailShow(unitId, listener, AdsShowError::AlreadyShowing, "another ad is showing");
    if (!IsLoaded(unitId)) return FailShow(unitId, listener, AdsShowError::NotReady, "the unit is not loaded");
    if (settings_.failShows) return FailShow(unitId, listener, settings_.showFailure, "simulated failure");
    // A shown ad is used up; the game loads the unit again for the next time.
    loaded_.erase(unitId);
    unitStates_[unitId] = "showing";
    // Set before OnShowStart, so the listener already finds the ad showing. The duration is fixed
    // here; later settings changes do not alter it.
    showing_ = Shown{unitId, listener, DurationOf(unitId), 0.0f};
    log_.Write("ADS show start " + unitId);
    if (auto* l = listener.Get()) l->OnShowStart(unitId);
}

void SimulatedAdService::FailShow(const std::string& unitId, ListenerRef<AdsShowListener> listener, AdsShowError error,
                                  const std::string& message) {
    log_.Write("ADS show failed " + unitId + ": " + ToString(error));
    if (auto* l = listener.Get()) l->OnShowFailure(unitId, error, message);
}

float SimulatedAdService::DurationOf(const std::string& unitId) const {
    auto it = settings_.durationByUnit.find(unitId);
    return it == settings_.durationByUnit.end() ? settings_.defaultDuration : it->second;
}

void SimulatedAdService::AdvanceShowing(float dt) {
    if (!showing_) return;
    showing_->elapsed += dt;
    // Without autoComplete, elapsed runs on past the duration and the ad stays up until it is
    // closed.
    if (settings_.autoComplete && showing_->elapsed >= showing_->duration) Finish(AdsShowCompletionState::Completed);
}

void SimulatedAdService::Finish(AdsShowCompletionState state) {
    if (!showing_) return;
    // Moved out and cleared first, so the queued closure owns its data and another ad may start
    // before it runs.
    Shown ended = std::move(*showing_);
    showing_.reset();
    // A unit loaded again during its own show stays "loaded".
    if (!IsLoaded(ended.unit)) unitStates_[ended.unit] = "shown";
    log_.Write("ADS show complete " + ended.unit + " " + ToString(state));
    Queue(0.0f, [ended, state] {
        if (auto* l = ended.listener.Get()) l->OnShowComplete(ended.unit, state);
    });
}

bool SimulatedAdService::PressSwitch() {
    if (!showing_ || SecondsLeft() > 0.0f) return false;
    Finish(AdsShowCompletionState::Completed);
    return true;
}

void SimulatedAdService::Close(bool completed) {
    Finish(completed ? AdsShowCompletionState::Completed : AdsShowCompletionState::Skipped);
}

float SimulatedAdService::SecondsLeft() const {
    return showing_ ? std::max(0.0f, showing_->duration - showing_->elapsed) : 0.0f;
}

// If skippableAfter exceeds the duration, say 5 against 3, the box appears only at 5 and a press
// then completes the ad.
bool SimulatedAdService::CloseBoxVisible() const { return showing_ && showing_->elapsed >= settings_.skippableAfter; }

Rect SimulatedAdService::CloseBox() { return {kReferenceWidth - 24.0f - 150.0f, 24.0f, 150.0f, 64.0f}; }

bool SimulatedAdService::HandlePointer(Vec2 referencePos, bool pressedThisFrame) {
    if (!showing_) return false;
    if (!pressedThisFrame) return true;
    if (CloseBoxVisible() && CloseBox().Contains(referencePos)) {
        Finish(SecondsLeft() > 0.0f ? AdsShowCompletionState::Skipped : AdsShowCompletionState::Completed);
    } else if (!CloseBox().Contains(referencePos)) {
        // A press where the box will appear, but does not yet, is swallowed without counting as a
        // click. Unit and listener are copied because showing_ may be empty by delivery.
        const std::string unit = showing_->unit;
        ListenerRef<AdsShowListener> listener = showing_->listener;
        Queue(0.0f, [unit, listener] {
            if (auto* l = listener.Get()) l->OnShowClick(unit);
        });
    }
    return true;
}

void SimulatedAdService::Draw(DrawList& list) const {
    if (!showing_) return;
    list.FillRect({0.0f, 0.0f, kReferenceWidth, kReferenceHeight}, kBackdrop);
    const AdOverlayWords words = words_ ? words_() : AdOverlayWords{};
    list.DrawText(words.title, {0.0f, 220.0f, kReferenceWidth, 80.0f}, 56.0f, kTitle);
    list.DrawText(words.detail, {0.0f, 310.0f, kReferenceWidth, 40.0f}, 28.0f, kDetail);
    const float left = SecondsLeft();
    const bool pays = settings_.unitsWithoutReward.count(showing_->unit) == 0;
    std::string countdown = left <= 0.0f ? words.thanks : pays ? words.rewardIn : words.endsIn;
    // Rounded up, so 4.2 seconds reads 5 and 0.3 reads 1; zero is not shown while time remains.
    // Only the first placeholder is replaced, and text without one is drawn unchanged.
    if (const auto at = countdown.find("{0}"); left > 0.0f && at != std::string::npos)
        countdown.replace(at, 3, std::to_string(static_cast<int>(std::ceil(left))));
    list.DrawText(countdown, {0.0f, 420.0f, kReferenceWidth, 50.0f}, 36.0f, kTitle);
    if (!CloseBoxVisible()) return;
    list.FillRect(CloseBox(), kCloseFill);
    list.DrawText(left > 0.0f ? words.skip : words.close, CloseBox(), 28.0f, kCloseText);
}

}  // namespace engine
