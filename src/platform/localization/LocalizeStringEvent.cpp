/*
 * Pushes one entry's text to onUpdate at each point where it may have changed: on Awake, on Start,
 * on a service notification and on SetEntry. All paths go through RefreshString, which does
 * nothing until service, strings and callback are present.
 */
#include "platform/localization/LocalizeStringEvent.h"

#include "platform/localization/LocalizationService.h"
#include "platform/scene/Scene.h"

namespace engine {

LocalizationService* LocalizeStringEvent::Service() const { return scene().services().localization; }

void LocalizeStringEvent::Awake() {
    // The callback captures this, so OnDestroy must unsubscribe before the component goes away.
    if (LocalizationService* loc = Service()) subscription_ = loc->Subscribe([this] { RefreshString(); });
    RefreshString();
}

void LocalizeStringEvent::Start() {
    // onUpdate is often wired after the component is added, so the first frame shows the text again.
    RefreshString();
}

void LocalizeStringEvent::OnDestroy() {
    if (LocalizationService* loc = Service(); loc && subscription_) loc->Unsubscribe(subscription_);
    // Zero marks no subscription, so a second call does not unsubscribe again.
    subscription_ = 0;
}

void LocalizeStringEvent::RefreshString() {
    LocalizationService* loc = Service();
    if (!loc || !loc->IsInitialized() || !onUpdate) return;
    onUpdate(loc->GetString(tableName, entryId));
}

void LocalizeStringEvent::SetEntry(const std::string& table, int64_t id) {
    tableName = table;
    entryId = id;
    RefreshString();
}

}  // namespace engine
