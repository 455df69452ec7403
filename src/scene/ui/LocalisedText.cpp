/*
 * Puts a localisation binding on a text's object and routes the words it delivers into the text.
 * The filling variant builds on the plain one and replaces its callback.
 */
#include "scene/ui/LocalisedText.h"

#include <string>

#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIText.h"

namespace scene {

engine::LocalizeStringEvent& ShowEntryIn(engine::UIText& text, int64_t entry) {
    auto& binding = text.gameObject().AddComponent<engine::LocalizeStringEvent>();
    binding.entryId = entry;
    // The callback tests this reference on each update, so words are dropped once it no longer
    // holds a text.
    engine::Ref<engine::UIText> shown(&text);
    binding.onUpdate = [shown](const std::string& words) {
        if (shown) shown->SetText(words);
    };
    return binding;
}

engine::LocalizeStringEvent& ShowEntryIn(engine::UIText& text, int64_t entry, const std::string& filling) {
    engine::LocalizeStringEvent& binding = ShowEntryIn(text, entry);
    engine::Ref<engine::UIText> shown(&text);
    binding.onUpdate = [shown, filling](const std::string& words) {
        std::string line = words;
        // Replaces the first "{0}" only; an entry without one shows unchanged.
        if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, filling);
        if (shown) shown->SetText(line);
    };
    return binding;
}

}  // namespace scene
