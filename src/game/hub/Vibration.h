#pragma once
// A short vibration where the settings allow it: the shop asks for one without depending on the
// settings.

namespace game {

/// The vibration switch's effect; SettingsManager implements it, reached by Scene::Single<Vibration>().
class Vibration {
public:
    virtual ~Vibration() = default;
    /// Vibrates the device once, unless vibration is off or the build runs in a web page.
    virtual void VibrateNow() = 0;
};

}  // namespace game
