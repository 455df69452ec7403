// Language changes wait for the string tables, so a press during loading is remembered as the one
// change under way and further presses are dropped rather than queued.

#include "game/presentation/LocalizationManager.h"

#include <charconv>

#include "platform/localization/LocalizationService.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"

namespace game {

LocalizationManager* LocalizationManager::MyInstance(engine::Scene& scene) {
    return scene.Single<LocalizationManager>();
}

void LocalizationManager::RegisterOperations(engine::Scene& scene) {
    scene.operations().Register("LocalizationManager.ChangeLocale", [&scene](const std::string& argument) {
        int position = 0;
        const char* end = argument.data() + argument.size();
        const auto [ptr, ec] = std::from_chars(argument.data(), end, position);
        if (ec != std::errc() || ptr != end) {
            scene.log().Write("UI: LocalizationManager.ChangeLocale needs a locale position, got '" + argument + "'");
            return;
        }
        if (LocalizationManager* languages = MyInstance(scene)) languages->ChangeLocale(position);
    });
}

void LocalizationManager::Start() {
    localeNumber = scene().services().prefs->GetInt(kLocaleKey, 0);
    ChangeLocale(localeNumber);
}

void LocalizationManager::ChangeLocale(int localeID) {
    if (changingLocale) return;
    StartCoroutine(SetLocale(localeID));
}

engine::Coroutine LocalizationManager::SetLocale(int _localeID) {
    changingLocale = true;
    engine::LocalizationService* service = scene().services().localization;
    // A scene without strings (some tests) has nothing to select.
    while (service && !service->IsInitialized()) co_await engine::NextFrame();
    const int count = service ? static_cast<int>(service->Locales().size()) : 0;
    if (_localeID < 0 || _localeID >= count) {
        changingLocale = false;
        co_return;
    }
    service->SelectLocale(_localeID);
    scene().services().prefs->SetInt(kLocaleKey, _localeID);
    changingLocale = false;
    Log(service->Locales()[_localeID].name + " language selected");
}

}  // namespace game
