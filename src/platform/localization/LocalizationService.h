#pragma once
// The game's translated strings. Initialisation is asynchronous: StartInitialization returns at once
// and the service becomes ready at a later Pump (the app pumps once per frame before the scene's
// tick), so components wait with `while (!loc->IsInitialized()) co_await NextFrame();`.
// Subscribers hear when the strings change: when initialisation completes and when the locale changes.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// A locale as the language picker shows it.
struct LocaleInfo {
    /// Locale code, also the file name ("de").
    std::string code;
    /// Name in its own language ("Deutsch").
    std::string name;
};

/// Strings by table and entry, in the selected locale.
class LocalizationService {
public:
    /// Services are owned and deleted through this interface.
    virtual ~LocalizationService() = default;

    /// Begins loading the string tables of a folder; returns at once.
    virtual void StartInitialization(const std::string& folder) = 0;
    /// Lets pending work finish; the app calls it once per frame.
    virtual void Pump() = 0;
    /// True once the tables are loaded and a locale is selected.
    virtual bool IsInitialized() const = 0;
    /// The available locales in picker order.
    virtual const std::vector<LocaleInfo>& Locales() const = 0;
    /// The selected locale's position in Locales() (-1 before initialisation or without locales).
    virtual int SelectedIndex() const = 0;
    /// Selects a locale by position; out of range is ignored with a log line.
    virtual void SelectLocale(int index) = 0;
    /// The text of an entry, or "#missing <id>".
    virtual std::string GetString(const std::string& table, int64_t entryId) const = 0;
    /// The text of an entry found by key, or the key itself.
    virtual std::string GetStringByKey(const std::string& table, const std::string& key) const = 0;

    /// The text of the entry with this key in the "String Table" of the selected locale; the key
    /// itself (the English text) without a service or before the strings are ready.
    static std::string Translate(const LocalizationService* service, const std::string& key);

    /// Selects a locale by code; false when no locale has it.
    bool SelectLocaleByCode(const std::string& code);
    /// The selected locale's code (empty when none).
    std::string SelectedCode() const;

    /// Calls a function whenever the strings change; returns an id for Unsubscribe.
    int Subscribe(std::function<void()> onChange);
    /// Stops calling a subscriber (unknown ids are ignored).
    void Unsubscribe(int id);
    /// How many subscribers listen.
    size_t SubscriberCount() const { return subscribers_.size(); }

protected:
    /// Tells every subscriber the strings changed.
    void NotifyChanged();

private:
    std::map<int, std::function<void()>> subscribers_;
    int nextId_ = 1;
};

}  // namespace engine
