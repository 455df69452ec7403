/*
 * Holds what is independent of how strings are stored: lookup by locale code, a translation helper
 * that works without a ready service, and the subscriber list. Implementations call NotifyChanged
 * after their state is updated, since callbacks usually read the strings back at once.
 */
#include "platform/localization/LocalizationService.h"

namespace engine {

std::string LocalizationService::Translate(const LocalizationService* service, const std::string& key) {
    if (!service || !service->IsInitialized()) return key;
    return service->GetStringByKey("String Table", key);
}

bool LocalizationService::SelectLocaleByCode(const std::string& code) {
    const auto& locales = Locales();
    for (size_t i = 0; i < locales.size(); ++i)
        if (locales[i].code == code) {
            // The first match wins, and true is returned even if that locale was already selected.
            SelectLocale(static_cast<int>(i));
            return true;
        }
    return false;
}

std::string LocalizationService::SelectedCode() const {
    const int index = SelectedIndex();
    return index >= 0 && index < static_cast<int>(Locales().size()) ? Locales()[index].code : std::string();
}

int LocalizationService::Subscribe(std::function<void()> onChange) {
    // Ids start at 1, which lets LocalizeStringEvent use 0 for "not subscribed".
    const int id = nextId_++;
    subscribers_.emplace(id, std::move(onChange));
    return id;
}

void LocalizationService::Unsubscribe(int id) { subscribers_.erase(id); }

void LocalizationService::NotifyChanged() {
    // A subscriber may subscribe or unsubscribe others while being told, so walk a snapshot of ids.
    std::vector<int> ids;
    ids.reserve(subscribers_.size());
    for (const auto& [id, fn] : subscribers_) ids.push_back(id);
    for (int id : ids) {
        auto it = subscribers_.find(id);
        // An earlier callback may have removed this id. Subscribers added during the walk are not
        // in the snapshot and wait for the next change.
        if (it == subscribers_.end()) continue;
        auto fn = it->second;  // a copy: the subscriber may unsubscribe itself while running
        fn();
    }
}

}  // namespace engine
