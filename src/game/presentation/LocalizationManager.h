#pragma once
// The language selector: applies the player's language at start and when a language button is
// pressed, and remembers its position in the localisation service's list under "localeNumber".

#include "platform/scene/Component.h"
#include "platform/time/Coroutine.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// Applies and remembers the chosen language.
class LocalizationManager : public engine::Component {
public:
    /// Stored key of the chosen locale's position.
    static constexpr const char* kLocaleKey = "localeNumber";

    /// The locale position read from the preferences store at start.
    int localeNumber = 0;
    /// A language change is under way; further requests are dropped until it ends.
    bool changingLocale = false;

    /// The one language selector of the scene.
    static LocalizationManager* MyInstance(engine::Scene& scene);

    /// Registers "LocalizationManager.ChangeLocale" (the argument is the locale's position).
    static void RegisterOperations(engine::Scene& scene);

    /// Applies the stored language (position 0 on a first start).
    void Start() override;
    /// Starts a change to the locale at this position, unless one is already under way.
    void ChangeLocale(int localeID);
    /// The change itself: waits for the strings, selects the locale and stores its position.
    engine::Coroutine SetLocale(int _localeID);
};

}  // namespace game
