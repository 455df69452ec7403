#pragma once
// Binds one localised entry to whatever shows it: onUpdate receives the entry's text now and again
// whenever the locale changes (or the strings finish loading).

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace engine {

class LocalizationService;

/// Keeps a text element showing one entry in the current locale.
class LocalizeStringEvent : public Component {
public:
    /// The table the entry lives in.
    std::string tableName = "String Table";
    /// The entry's id.
    int64_t entryId = 0;
    /// Receives the text (the scene wires it to a text element).
    std::function<void(const std::string&)> onUpdate;

    /// Sends the current text to onUpdate (nothing before the strings are ready).
    void RefreshString();
    /// Shows another entry.
    void SetEntry(const std::string& table, int64_t id);

    /// Subscribes to locale changes and shows the text if the strings are ready.
    void Awake() override;
    /// Shows the text again for an onUpdate wired after the component was added.
    void Start() override;
    /// Unsubscribes.
    void OnDestroy() override;

private:
    LocalizationService* Service() const;
    int subscription_ = 0;
};

}  // namespace engine
