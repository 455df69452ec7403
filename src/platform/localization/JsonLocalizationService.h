#pragma once
// Localisation from the string-table files of a content folder. Loading happens at the first Pump
// after StartInitialization; files with errors are skipped and their errors logged as file:line.

#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/localization/LocaleStrings.h"
#include "platform/localization/LocalizationService.h"

namespace engine {

class DebugLog;

/// String tables loaded from content/strings.
class JsonLocalizationService : public LocalizationService {
public:
    /// Takes the log load errors and ignored selections go to.
    explicit JsonLocalizationService(DebugLog& log) : log_(log) {}

    /// Remembers the folder; the next Pump loads it.
    void StartInitialization(const std::string& folder) override;
    /// Loads the folder when asked to, then reports the change.
    void Pump() override;
    /// True after the first Pump that followed StartInitialization.
    bool IsInitialized() const override { return initialized_; }
    /// The loaded locales by order, then code.
    const std::vector<LocaleInfo>& Locales() const override { return infos_; }
    /// The selected locale (the first after loading).
    int SelectedIndex() const override { return selected_; }
    /// Switches locale and tells subscribers; out of range is logged and ignored.
    void SelectLocale(int index) override;
    /// The entry's text in the selected locale, or "#missing <id>".
    std::string GetString(const std::string& table, int64_t entryId) const override;
    /// The text for a key in the selected locale, or the key.
    std::string GetStringByKey(const std::string& table, const std::string& key) const override;

    /// What was wrong with the files of the last load.
    const std::vector<ContentError>& LoadErrors() const { return errors_; }

private:
    void Load();
    const StringTable* TableOf(int locale, const std::string& table) const;
    template <class Lookup>
    const StringEntry* FindWithFallback(const std::string& table, Lookup find) const;

    DebugLog& log_;
    std::string folder_;
    bool pending_ = false;
    bool initialized_ = false;
    int selected_ = -1;
    std::vector<LocaleStrings> locales_;
    std::vector<LocaleInfo> infos_;
    std::vector<ContentError> errors_;
};

}  // namespace engine
