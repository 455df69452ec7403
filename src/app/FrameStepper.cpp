#include "app/FrameStepper.h"

#include <memory>

#include "platform/ads/AdService.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Input.h"
#include "platform/core/MemoryTrimmer.h"
#include "platform/device/DeviceServices.h"
#include "platform/localization/LocalizationService.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/render/AppEventSource.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UISystem.h"
#include "sim/ScriptRunner.h"

namespace app {

FrameStepper::FrameStepper(engine::Scene& scene) : scene_(scene) {
    if (engine::PreferencesStore* prefs = scene_.services().prefs)
        scene_.AddEndOfFrameHook([prefs] { prefs->FlushInBackground(); });
    // A long session would otherwise keep every page it ever freed.
    auto trimmer = std::make_shared<engine::MemoryTrimmer>();
    scene_.AddEndOfFrameHook([trimmer, &scene] { trimmer->FrameEnded(scene.time().UnscaledNow()); });
}

void FrameStepper::Step(float unscaledDelta) {
    // A new frame of the play record before anything of the frame can play a sound.
    if (engine::AudioService* audio = scene_.services().audio) audio->BeginFrame();
    if (hearInput_) scene_.input().SetWriteListener(hearInput_);
    HandleWindowEvents();
    // Commands are due by the unscaled time at the start of this frame (frame k starts at k / 60 s).
    if (script_) script_->RunDue(scene_.time().UnscaledNow());
    if (hearInput_) scene_.input().SetWriteListener({});
    RouteInputToAd();
    PumpServices(unscaledDelta);
    scene_.Tick(unscaledDelta);
    if (scene_.QuitRequested()) RequestQuit();
    if (const engine::DeviceServices* device = scene_.services().device; device && device->QuitRequested())
        RequestQuit();
}

void FrameStepper::HandleWindowEvents() {
    if (!events_) return;
    for (engine::AppEvent e : events_->Poll()) {
        switch (e) {
            case engine::AppEvent::Pause:
                SetPaused(true);
                break;
            case engine::AppEvent::Resume:
                SetPaused(false);
                break;
            case engine::AppEvent::FocusLost:
                SetFocused(false);
                break;
            case engine::AppEvent::FocusGained:
                SetFocused(true);
                break;
            case engine::AppEvent::Quit:
                QuitThroughGame();
                break;
        }
    }
}

void FrameStepper::RouteInputToAd() {
    engine::AdService* ads = scene_.services().ads;
    if (!ads || !ads->Showing()) return;
    engine::Input& input = scene_.input();
    if (scene_.System<engine::UISystem>().Scanning()) {
        // One-switch play: the one switch closes an ad that has run its length, and nothing else.
        if (engine::FocusScan::SwitchPressed(input)) ads->PressSwitch();
        input.PointerUp();
        return;
    }
    // A full-screen ad takes every press; the game underneath sees none of them.
    if (ads->HandlePointer(input.PointerPosition(), input.PointerPressedThisFrame())) input.PointerUp();
}

void FrameStepper::PumpServices(float unscaledDelta) {
    // The services that call back between frames: localisation, ads, the audio clock.
    const engine::Services& services = scene_.services();
    if (services.localization) services.localization->Pump();
    if (services.ads) services.ads->Pump(unscaledDelta);
    if (services.audio) services.audio->Advance(unscaledDelta);
}

void FrameStepper::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    scene_.SendApplicationPause(paused);
    if (paused) FlushPrefsInBackground();
}

void FrameStepper::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    scene_.SendApplicationFocus(focused);
    if (!focused) FlushPrefsInBackground();
}

void FrameStepper::QuitThroughGame() {
    // The game's own quit control saves and asks the device to quit; without it, quit directly.
    if (!scene_.operations().Call("SaveManager._QuitGame")) RequestQuit();
}

bool FrameStepper::QuitRequested() const {
    if (quitRequested_ || scene_.QuitRequested()) return true;
    const engine::DeviceServices* device = scene_.services().device;
    return device && device->QuitRequested();
}

void FrameStepper::Quit() {
    if (quitDone_) return;
    quitDone_ = true;
    scene_.SendApplicationQuit();
    FlushPrefs();
}

void FrameStepper::FlushPrefs() {
    if (engine::PreferencesStore* prefs = scene_.services().prefs) prefs->Flush();
}

void FrameStepper::FlushPrefsInBackground() {
    // A pause or a lost focus comes in a frame: the store's writer thread does the writing.
    if (engine::PreferencesStore* prefs = scene_.services().prefs) prefs->FlushInBackground();
}

}  // namespace app
