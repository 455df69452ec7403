/*
 * Loads locales from a folder and answers text lookups in the selected one, falling back to the
 * first. StartInitialization only marks work as pending; Pump does the loading, marks the service
 * ready and notifies subscribers. The position in locales_ is the locale index used throughout,
 * and infos_ is rebuilt in the same order, so an index is valid for both.
 */
#include "platform/localization/JsonLocalizationService.h"

#include "platform/core/DebugLog.h"
#include "platform/localization/StringTableLoader.h"

namespace engine {

void JsonLocalizationService::StartInitialization(const std::string& folder) {
    folder_ = folder;
    pending_ = true;
}

void JsonLocalizationService::Pump() {
    if (!pending_) return;
    pending_ = false;
    Load();
    // Set before notifying, because subscribers such as LocalizeStringEvent skip their refresh
    // while the service is not initialized.
    initialized_ = true;
    NotifyChanged();
}

void JsonLocalizationService::Load() {
    // A reload keeps the chosen language when it still exists.
    const std::string previous = SelectedCode();
    // SelectedCode reads infos_ and selected_, so the previous code had to be taken before both
    // are replaced below.
    auto result = StringTableLoader::LoadFolder(folder_);
    locales_ = std::move(result.locales);
    errors_ = std::move(result.errors);
    for (const ContentError& e : errors_) log_.Warn("LOCALIZATION: " + e.ToString());
    infos_.clear();
    // Starts at the first locale, or -1 when none loaded. With "en" and "de" loaded and "de"
    // chosen before, the loop then moves it from 0 to 1.
    selected_ = locales_.empty() ? -1 : 0;
    for (size_t i = 0; i < locales_.size(); ++i) {
        infos_.push_back({locales_[i].code, locales_[i].name});
        if (locales_[i].code == previous) selected_ = static_cast<int>(i);
    }
    log_.Write("LOCALIZATION: " + std::to_string(locales_.size()) + " locale(s) loaded, selected " +
               (selected_ >= 0 ? locales_[selected_].code : std::string("none")));
}

void JsonLocalizationService::SelectLocale(int index) {
    if (index < 0 || index >= static_cast<int>(locales_.size())) {
        log_.Write("LOCALIZATION: no locale " + std::to_string(index) + " (" + std::to_string(locales_.size()) +
                   " available), selection ignored");
        return;
    }
    // Selecting the current locale again notifies nobody.
    if (index == selected_) return;
    selected_ = index;
    NotifyChanged();
}

// The result points into locales_, so it is valid only until the next load.
const StringTable* JsonLocalizationService::TableOf(int locale, const std::string& table) const {
    if (locale < 0 || locale >= static_cast<int>(locales_.size())) return nullptr;
    const auto& tables = locales_[locale].tables;
    auto it = tables.find(table);
    return it == tables.end() ? nullptr : &it->second;
}

// With locale 2 selected this searches 2, then 0; with 0 selected a miss is simply looked up
// twice. A table missing from the selected locale also falls through to the first.
template <class Lookup>
const StringEntry* JsonLocalizationService::FindWithFallback(const std::string& table, Lookup find) const {
    // An entry a translation lacks shows the base locale's (the first, English) text, never nothing.
    for (int locale : {selected_, 0}) {
        const StringTable* t = TableOf(locale, table);
        // Presence decides, not content: an entry whose text is empty still ends the search.
        if (const StringEntry* e = t ? find(*t) : nullptr) return e;
    }
    return nullptr;
}

std::string JsonLocalizationService::GetString(const std::string& table, int64_t entryId) const {
    if (selected_ < 0) return "#missing " + std::to_string(entryId);
    const StringEntry* e = FindWithFallback(table, [entryId](const StringTable& t) { return t.FindById(entryId); });
    return e ? e->text : "#missing " + std::to_string(entryId);
}

std::string JsonLocalizationService::GetStringByKey(const std::string& table, const std::string& key) const {
    if (selected_ < 0) return key;
    const StringEntry* e = FindWithFallback(table, [&key](const StringTable& t) { return t.FindByKey(key); });
    return e ? e->text : key;
}

}  // namespace engine
