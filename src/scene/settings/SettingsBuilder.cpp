/*
 * Describes one credits line as a template and fills the settings controller's fields in a single
 * pass. Wire only assigns values and clones no credits lines itself. Links are looked up by name
 * in the loaded content, and an absent one does not stop the wiring of the rest.
 */
#include "scene/settings/SettingsBuilder.h"

#include "game/persistence/Credits.h"
#include "game/persistence/SettingsManager.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/content/LinksContent.h"
#include "scene/ui/LocalisedText.h"
#include "scene/ui/UIElementIndex.h"

namespace scene {

namespace {

constexpr engine::Vec2 kCreditLineSize{520.0f, 40.0f};
constexpr float kCreditFontSize = 26.0f;
const engine::Color kCreditColor = engine::Color::FromHex(0x3A2A1A);

// The credits' lines in the string tables: design, code, art, sound, testing, thanks.
const std::vector<int64_t>& CreditedEntries() {
    static const std::vector<int64_t> entries = {2165, 2166, 2167, 2168, 2169, 2170};
    return entries;
}

std::string LinkOrReport(const LinksContent& content, const char* name, std::vector<engine::ContentError>& errors) {
    auto it = content.links.find(name);
    if (it != content.links.end()) return it->second;
    errors.push_back({"scene", 0, std::string("links.json has no \"") + name + "\" for the settings screen"});
    return {};
}

}  // namespace

engine::Template SettingsBuilder::CreditLine() {
    return engine::Template{"Credit", [](engine::GameObject& root) {
                                root.AddComponent<engine::UIRect>(engine::UILayout::Centered(kCreditLineSize));
                                auto& text = root.AddComponent<engine::UIText>("", kCreditFontSize, kCreditColor);
                                // One template serves all the credited entries, so no entry can be
                                // fixed here.
                                ShowEntryIn(text, 0);
                                // The pointer is to the text on this same root, so the component
                                // and its text belong to one object.
                                root.AddComponent<game::Credits>().creditNameText = &text;
                            }};
}

void SettingsBuilder::Wire(game::SettingsManager& settings, const engine::Template& creditLine,
                           const UIElementIndex& elements, const std::filesystem::path& contentDir,
                           ReviewPromptDeaths prompts, std::vector<engine::ContentError>& errors) {
    settings.numberForPromptOne = prompts.first;
    settings.numberForPromptTwo = prompts.second;
    // Only the address is kept, so the template must outlive the controller's use of it; passing a
    // temporary would leave a dangling pointer.
    settings.creditTemplate = &creditLine;
    settings.creditParent = elements.Find(kCreditParent);
    settings.creditedEntries = CreditedEntries();
    // Errors from the load stay in this local list; the caller's list gets one error for each name
    // the lookups below do not find.
    std::vector<engine::ContentError> linkErrors;
    const LinksContent content = LinksContent::Load(contentDir, linkErrors);
    game::SettingsManager::Links& links = settings.links;
    links.privacyPolicy = LinkOrReport(content, "privacyPolicy", errors);
    links.termsOfService = LinkOrReport(content, "termsOfService", errors);
    links.discord = LinkOrReport(content, "discord", errors);
    links.patreon = LinkOrReport(content, "patreon", errors);
    links.socials = LinkOrReport(content, "socials", errors);
    links.reviewAppStore = LinkOrReport(content, "reviewAppStore", errors);
    links.reviewPlayStore = LinkOrReport(content, "reviewPlayStore", errors);
}

}  // namespace scene
