/*
 * Keeps one fullscreen flag in step with the stored key, the two switch looks and the device's
 * window. Awake reads the flag before Start shows it; later changes, from the player or the
 * window, go through Adopt.
 */
#include "game/persistence/DisplaySettings.h"

#include "platform/device/DeviceServices.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

void DisplaySettings::RegisterOperations(engine::Scene& scene) {
    scene.operations().Register("DisplaySettings.ToggleFullscreen", [&scene](const std::string&) {
        // Looked up on each call, so the operation does nothing while the scene has no such
        // component.
        if (DisplaySettings* display = scene.Single<DisplaySettings>()) display->ToggleFullscreen();
    });
}

void DisplaySettings::Awake() { fullscreen = scene().services().prefs->GetInt(kFullscreenKey, 0) == 1; }

void DisplaySettings::Start() {
    fullscreenGO->SetActive(fullscreen);
    fullscreenGO2->SetActive(!fullscreen);
    // Every game starts in a window, so only a stored fullscreen needs asking for.
    if (engine::DeviceServices* device = scene().services().device; device && fullscreen)
        device->RequestFullscreen(true);
}

void DisplaySettings::Update() {
    const engine::DeviceServices* device = scene().services().device;
    // The comparison keeps Adopt from writing to the store every frame.
    if (device && device->Fullscreen() != fullscreen) Adopt(device->Fullscreen());
}

void DisplaySettings::ToggleFullscreen() {
    Adopt(!fullscreen);
    // Adopt has already flipped the flag, so this passes the new mode: false before the call
    // requests true.
    if (engine::DeviceServices* device = scene().services().device) device->RequestFullscreen(fullscreen);
}

void DisplaySettings::Adopt(bool on) {
    fullscreen = on;
    fullscreenGO->SetActive(on);
    fullscreenGO2->SetActive(!on);
    scene().services().prefs->SetInt(kFullscreenKey, on ? 1 : 0);
}

}  // namespace game
