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
    initialized_ = true;
    NotifyChanged();
}

void JsonLocalizationService::Load() {
    // A reload keeps the chosen language when it still exists.
    const std::string previous = SelectedCode();
    auto result = StringTableLoader::LoadFolder(folder_);
    locales_ = std::move(result.locales);
    errors_ = std::move(result.errors);
    for (const ContentError& e : errors_) log_.Warn("LOCALIZATION: " + e.ToString());
    infos_.clear();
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
    if (index == selected_) return;
    selected_ = index;
    NotifyChanged();
}

const StringTable* JsonLocalizationService::SelectedTable(const std::string& table) const {
    if (selected_ < 0) return nullptr;
    const auto& tables = locales_[selected_].tables;
    auto it = tables.find(table);
    return it == tables.end() ? nullptr : &it->second;
}

std::string JsonLocalizationService::GetString(const std::string& table, int64_t entryId) const {
    const StringTable* t = SelectedTable(table);
    const StringEntry* e = t ? t->FindById(entryId) : nullptr;
    return e ? e->text : "#missing " + std::to_string(entryId);
}

std::string JsonLocalizationService::GetStringByKey(const std::string& table, const std::string& key) const {
    const StringTable* t = SelectedTable(table);
    const StringEntry* e = t ? t->FindByKey(key) : nullptr;
    return e ? e->text : key;
}

}  // namespace engine
