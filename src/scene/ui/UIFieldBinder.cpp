/*
 * Keeps one table of component fields and the layout element names that fill them, and runs two
 * jobs from it. Templates turn a pointer to member into a row whose kind comes from the field's
 * type and whose closures find the owner among the targets and store the part there. `Check` tests
 * the rows against parsed definitions, so its errors can carry a file and line; `Wire` runs the
 * closures on built objects. Both add to the caller's error list and go on to the next field.
 */
#include "scene/ui/UIFieldBinder.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/access/AccessSettings.h"
#include "game/access/ControlBindings.h"
#include "game/collection/AnimalManager.h"
#include "game/economy/AdManager.h"
#include "game/hub/DeveloperMode.h"
#include "game/hub/RunState.h"
#include "game/hub/StoredProgress.h"
#include "game/persistence/DisplaySettings.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndManager.h"
#include "game/run/PauseMenu.h"
#include "game/runner/AbilityControl.h"
#include "game/world/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace scene {

namespace {

// Maps a component class to its pointer in the targets. The general form has no body, so a row for
// a class without a specialisation breaks the build instead of being skipped at run time. A new
// owner needs a member in `UIFieldTargets` and a specialisation here.
template <class Owner>
Owner* OwnerIn(const UIFieldTargets& targets);
template <>
game::UIManager* OwnerIn(const UIFieldTargets& t) {
    return t.ui;
}
// The hub's fields are those of its faces: the run's controls and texts, the stored bests' texts and
// the developer panel's.
template <>
game::RunState* OwnerIn(const UIFieldTargets& t) {
    return t.hub.runState;
}
template <>
game::StoredProgress* OwnerIn(const UIFieldTargets& t) {
    return t.hub.progress;
}
template <>
game::DeveloperMode* OwnerIn(const UIFieldTargets& t) {
    return t.hub.developerMode;
}
template <>
game::EndManager* OwnerIn(const UIFieldTargets& t) {
    return t.end;
}
template <>
game::AdManager* OwnerIn(const UIFieldTargets& t) {
    return t.ads;
}
template <>
game::SettingsManager* OwnerIn(const UIFieldTargets& t) {
    return t.settings;
}
template <>
game::LevelManager* OwnerIn(const UIFieldTargets& t) {
    return t.levels;
}
template <>
game::SaveManager* OwnerIn(const UIFieldTargets& t) {
    return t.save;
}
template <>
game::PauseMenu* OwnerIn(const UIFieldTargets& t) {
    return t.pause;
}
template <>
game::AnimalManager* OwnerIn(const UIFieldTargets& t) {
    return t.animals;
}
template <>
game::AbilityControl* OwnerIn(const UIFieldTargets& t) {
    return t.abilities;
}
template <>
game::DisplaySettings* OwnerIn(const UIFieldTargets& t) {
    return t.display;
}
template <>
game::ControlBindings* OwnerIn(const UIFieldTargets& t) {
    return t.controls;
}
template <>
game::AccessSettings* OwnerIn(const UIFieldTargets& t) {
    return t.access;
}

// Deduces a row's kind from the type its `Ref` holds. An unlisted type falls through to Object,
// which `Fits` accepts for any element, so a missing component would come to light in `Wire` and
// not in `Check`.
template <class T>
constexpr UIFieldKind KindOf() {
    if constexpr (std::is_same_v<T, engine::Panel>) return UIFieldKind::Panel;
    if constexpr (std::is_same_v<T, engine::UIText>) return UIFieldKind::Text;
    if constexpr (std::is_same_v<T, engine::UIImage>) return UIFieldKind::Image;
    if constexpr (std::is_same_v<T, engine::UIButton>) return UIFieldKind::Button;
    if constexpr (std::is_same_v<T, engine::Animator>) return UIFieldKind::Animator;
    return UIFieldKind::Object;
}

// Gets what a field of type T stores: the object itself, or its component, null when it has none.
// The choice is made at compile time, so `GetComponent` is not instantiated for `GameObject`.
template <class T>
T* PartOf(engine::GameObject& element) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return &element;
    else
        return element.GetComponent<T>();
}

// A field `Ref<T> Owner::*member`, reached through `access` from the owner (for nested records).
template <class Owner, class Record, class T>
UIField Field(const char* owner, std::string member, const char* element, engine::Ref<T> Record::*field,
              Record& (*access)(Owner&)) {
    UIField out;
    out.owner = owner;
    out.member = std::move(member);
    out.element = element;
    out.kind = KindOf<T>();
    // Captures two plain pointers and no component, so a row in the shared table works with
    // whichever targets it is later given.
    out.wire = [field, access](const UIFieldTargets& targets, engine::GameObject& object) {
        Owner* target = OwnerIn<Owner>(targets);
        // An unset owner counts as success, so `Wire` reports no unfit element for it; `filled`
        // answers false in the same case.
        if (!target) return true;
        T* part = PartOf<T>(object);
        // Tested before the store, so an element without the part leaves the field as it was.
        if (!part) return false;
        access(*target).*field = part;
        return true;
    };
    out.filled = [field, access](const UIFieldTargets& targets) {
        Owner* target = OwnerIn<Owner>(targets);
        return target && static_cast<bool>(access(*target).*field);
    };
    return out;
}

// The accessor for fields that sit directly in the component, so `Field` treats them and those of
// a nested record alike.
template <class Owner>
Owner& Itself(Owner& owner) {
    return owner;
}

game::DeveloperMode::Dev& Developer(game::DeveloperMode& developer) { return developer.DEVELOPER; }

// Makes a row whose member and element share one name: `startText` under GameManager is labelled
// "GameManager.startText" and filled by the element "startText". An element renamed in content
// must keep the old name as an alias, or the string here must follow.
template <class Owner, class T>
UIField Plain(const char* owner, const char* name, engine::Ref<T> Owner::*field) {
    return Field<Owner, Owner, T>(owner, name, name, field, &Itself<Owner>);
}

// Only the member name gets the prefix: `adsText` is labelled "GameManager.DEVELOPER.adsText",
// while the element sought is plain "adsText".
template <class T>
UIField Dev(const char* name, engine::Ref<T> game::DeveloperMode::Dev::*field) {
    return Field<game::DeveloperMode, game::DeveloperMode::Dev, T>("GameManager", std::string("DEVELOPER.") + name,
                                                                   name, field, &Developer);
}

// Makes a row that fills a vector of `UIManager` with one entry per direct child of the element,
// in the order `Children` gives them. The list is cleared first, so wiring again replaces the
// entries.
template <class T>
UIField List(const char* name, std::vector<engine::Ref<T>> game::UIManager::*field) {
    UIField out;
    out.owner = "UIManager";
    out.member = name;
    out.element = name;
    out.kind = std::is_same_v<T, engine::Panel> ? UIFieldKind::PanelList : UIFieldKind::ObjectList;
    out.wire = [field](const UIFieldTargets& targets, engine::GameObject& object) {
        if (!targets.ui) return true;
        std::vector<engine::Ref<T>>& list = targets.ui->*field;
        list.clear();
        for (engine::GameObject* child : object.Children()) {
            T* part = PartOf<T>(*child);
            // Stops at the first child without the part, with the earlier ones already stored: if
            // the second of three has none, the list holds one entry and the row reports failure.
            if (!part) return false;
            list.emplace_back(part);
        }
        return true;
    };
    // An element without children fills a list with none, which is a list all the same.
    out.filled = [](const UIFieldTargets& targets) { return targets.ui != nullptr; };
    return out;
}

// Expands the field list held by `CD_UI_MANAGER_FIELDS`, which takes the three macros as
// arguments. A field added to that list gets its row here without an edit.
std::vector<UIField> UIManagerFields() {
    using game::UIManager;
    const char* o = "UIManager";
// One token gives both the string and the member pointer, so the two cannot drift apart. T is
// unused because `Plain` deduces the type from the pointer.
#define CD_UI_PLAIN(T, name) Plain(o, #name, &UIManager::name),
#define CD_UI_SHOWN(name) Plain(o, #name, &UIManager::name),
#define CD_UI_LIST(T, name) List(#name, &UIManager::name),
    return {CD_UI_MANAGER_FIELDS(CD_UI_PLAIN, CD_UI_SHOWN, CD_UI_LIST)};
#undef CD_UI_PLAIN
#undef CD_UI_SHOWN
#undef CD_UI_LIST
}

// Rows written out by hand. The compiler checks the member pointer but not the string beside it,
// so the two must be changed together; the string is what content has to match.
std::vector<UIField> OtherFields() {
    using game::DeveloperMode;
    using game::EndManager;
    using game::RunState;
    using game::StoredProgress;
    // This string goes into the label, while the target is chosen by the class in the member
    // pointer. A `StoredProgress` row thus reads "GameManager.highScoreText" yet is stored through
    // `hub.progress`.
    const char* gm = "GameManager";
    const char* end = "EndManager";
    const char* ads = "AdManager";
    return {
        Plain(gm, "respawnButton", &RunState::respawnButton),
        Plain(gm, "highScoreText", &StoredProgress::highScoreText),
        Plain(gm, "blocksRanScoreText", &StoredProgress::blocksRanScoreText),
        Plain(gm, "currentBlocksRanScoreText", &RunState::currentBlocksRanScoreText),
        Plain(gm, "replayCountdown", &RunState::replayCountdown),
        Plain(gm, "countdownObject", &RunState::countdownObject),
        Plain(gm, "startText", &RunState::startText),
        Dev("devMode", &DeveloperMode::Dev::devMode),
        Dev("levelSelector", &DeveloperMode::Dev::levelSelector),
        Dev("adsText", &DeveloperMode::Dev::adsText),
        Dev("coinNumberText", &DeveloperMode::Dev::coinNumberText),
        Dev("diamondNumberText", &DeveloperMode::Dev::diamondNumberText),
        Plain(end, "roundTotalCoinsNumber", &EndManager::roundTotalCoinsNumber),
        Plain(end, "roundTotalTimeNumber", &EndManager::roundTotalTimeNumber),
        Plain(end, "roundTotalDistanceNumber", &EndManager::roundTotalDistanceNumber),
        Plain(end, "roundCoinsNumber", &EndManager::roundCoinsNumber),
        Plain(end, "roundDiamondsNumber", &EndManager::roundDiamondsNumber),
        Plain(end, "roundHeartsNumber", &EndManager::roundHeartsNumber),
        Plain(end, "roundGoldHeartsNumber", &EndManager::roundGoldHeartsNumber),
        Plain(end, "roundAnimalGoodsNumber", &EndManager::roundAnimalGoodsNumber),
        Plain(end, "roundGoldAnimalGoodsNumber", &EndManager::roundGoldAnimalGoodsNumber),
        Plain(end, "animalGood", &EndManager::animalGood),
        Plain(end, "animalGoodGold", &EndManager::animalGoodGold),
        Plain(ads, "showInterstitialAdButton", &game::AdManager::showInterstitialAdButton),
        Plain(ads, "sponsorSihlouette", &game::AdManager::sponsorSihlouette),
        Plain(ads, "userAdCoinGO", &game::AdManager::userAdCoinGO),
        Plain(ads, "userAdRanchGO", &game::AdManager::userAdRanchGO),
        Plain("SettingsManager", "tutorialGO", &game::SettingsManager::tutorialGO),
        Plain("SettingsManager", "versionNumber", &game::SettingsManager::versionNumber),
        Plain("SettingsManager", "soundGO", &game::SettingsManager::soundGO),
        Plain("SettingsManager", "soundGO2", &game::SettingsManager::soundGO2),
        Plain("SettingsManager", "musicGO", &game::SettingsManager::musicGO),
        Plain("SettingsManager", "musicGO2", &game::SettingsManager::musicGO2),
        Plain("SettingsManager", "vibrationGO", &game::SettingsManager::vibrationGO),
        Plain("SettingsManager", "vibrationGO2", &game::SettingsManager::vibrationGO2),
        Plain("DisplaySettings", "fullscreenGO", &game::DisplaySettings::fullscreenGO),
        Plain("DisplaySettings", "fullscreenGO2", &game::DisplaySettings::fullscreenGO2),
        Plain("ControlBindings", "jumpKeyLabel", &game::ControlBindings::jumpKeyLabel),
        Plain("ControlBindings", "jumpPadLabel", &game::ControlBindings::jumpPadLabel),
        Plain("ControlBindings", "abilityKeyLabel", &game::ControlBindings::abilityKeyLabel),
        Plain("ControlBindings", "abilityPadLabel", &game::ControlBindings::abilityPadLabel),
        Plain("ControlBindings", "pauseKeyLabel", &game::ControlBindings::pauseKeyLabel),
        Plain("ControlBindings", "pausePadLabel", &game::ControlBindings::pausePadLabel),
        Plain("ControlBindings", "canvasBindKey", &game::ControlBindings::canvasBindKey),
        Plain("ControlBindings", "bindActionText", &game::ControlBindings::bindActionText),
        Plain("ControlBindings", "canvasBindSwap", &game::ControlBindings::canvasBindSwap),
        Plain("ControlBindings", "swapActionText", &game::ControlBindings::swapActionText),
        Plain("AccessSettings", "assistLabel", &game::AccessSettings::assistLabel),
        Plain("AccessSettings", "reducedMotionGO", &game::AccessSettings::reducedMotionGO),
        Plain("AccessSettings", "reducedMotionGO2", &game::AccessSettings::reducedMotionGO2),
        Plain("AccessSettings", "assistBadge", &game::AccessSettings::assistBadge),
        Plain("AccessSettings", "assistBadgeText", &game::AccessSettings::assistBadgeText),
        Plain("SaveManager", "progressNotSavedNotice", &game::SaveManager::progressNotSavedNotice),
        Plain("SaveManager", "saveRestoredNotice", &game::SaveManager::saveRestoredNotice),
        Plain("SaveManager", "saveLogDamagedNotice", &game::SaveManager::saveLogDamagedNotice),
        Plain("SettingsManager", "tutorialMaster", &game::SettingsManager::tutorialMaster),
        Plain("LevelManager", "pickerParent", &game::LevelManager::pickerParent),
        Plain("PauseMenu", "canvasPause", &game::PauseMenu::canvasPause),
        Plain("PauseMenu", "canvasQuitConfirm", &game::PauseMenu::canvasQuitConfirm),
        Plain("AbilityControl", "smashButton", &game::AbilityControl::smashButton),
        Plain("AbilityControl", "barkButton", &game::AbilityControl::barkButton),
    };
}

// The kind each row demands follows from the member's `Ref` type, so changing that type in
// `AnimalManager` also changes what `Check` accepts from content.
std::vector<UIField> BookFields() {
    using game::AnimalManager;
    const char* o = "AnimalManager";
    return {
        Plain(o, "indexUnreal", &AnimalManager::indexUnreal),
        Plain(o, "indexMagicalMisfits", &AnimalManager::indexMagicalMisfits),
        Plain(o, "indexCluckinChaos", &AnimalManager::indexCluckinChaos),
        Plain(o, "indexClassics", &AnimalManager::indexClassics),
        Plain(o, "indexForestFriends", &AnimalManager::indexForestFriends),
        Plain(o, "indexPrimePicks", &AnimalManager::indexPrimePicks),
        Plain(o, "indexTinyAndAdorable", &AnimalManager::indexTinyAndAdorable),
        Plain(o, "indexSafariSquad", &AnimalManager::indexSafariSquad),
        Plain(o, "indexSlimeAndScale", &AnimalManager::indexSlimeAndScale),
        Plain(o, "indexTheOddLot", &AnimalManager::indexTheOddLot),
        Plain(o, "indexFavorites", &AnimalManager::indexFavorites),
        Plain(o, "maxIndexProgressText", &AnimalManager::maxIndexProgressText),
        Plain(o, "imageMaxIndexProgress", &AnimalManager::imageMaxIndexProgress),
        Plain(o, "indexFavouriteText", &AnimalManager::indexFavouriteText),
        Plain(o, "favouritedImage", &AnimalManager::favouritedImage),
        Plain(o, "statAnimator", &AnimalManager::statAnimator),
        Plain(o, "statAnimalImage", &AnimalManager::statAnimalImage),
        Plain(o, "statNameText", &AnimalManager::statNameText),
        Plain(o, "statRunsText", &AnimalManager::statRunsText),
        Plain(o, "statCoinsText", &AnimalManager::statCoinsText),
        Plain(o, "statTimeText", &AnimalManager::statTimeText),
        Plain(o, "statDistanceText", &AnimalManager::statDistanceText),
        Plain(o, "statRunsBar", &AnimalManager::statRunsBar),
        Plain(o, "statCoinsBar", &AnimalManager::statCoinsBar),
        Plain(o, "statTimeBar", &AnimalManager::statTimeBar),
        Plain(o, "statDistanceBar", &AnimalManager::statDistanceBar),
        Plain(o, "lockedAnimalPanel", &AnimalManager::lockedAnimalPanel),
        Plain(o, "lockedAnimalPicture", &AnimalManager::lockedAnimalPicture),
        Plain(o, "lockedAnimalName", &AnimalManager::lockedAnimalName),
        Plain(o, "lockedAnimalHow", &AnimalManager::lockedAnimalHow),
    };
}

// Judges from the definition alone whether the built element will have the part `wire` looks for,
// so content can be checked without a scene. It has to agree with what `UILayoutBuilder` puts on
// each kind.
bool Fits(UIFieldKind kind, const UIElementDef& def) {
    switch (kind) {
        case UIFieldKind::Panel:
            // Asks for the element kind, not the component: an animated text is also given a
            // `Panel` when built, but does not pass here.
            return def.kind == UIElementKind::Panel;
        case UIFieldKind::Text:
            return def.kind == UIElementKind::Text;
        case UIFieldKind::Image:
            return def.kind == UIElementKind::Image;
        case UIFieldKind::Button:
            return def.kind == UIElementKind::Button;
        case UIFieldKind::Animator:
            // The builder adds an `Animator` to an element of whatever kind once its animator name
            // is set, so the name decides.
            return !def.animator.empty();
        case UIFieldKind::Object:
            return true;
        case UIFieldKind::PanelList:
            // Direct children are tested because `List` stores the `Panel` of each. An element
            // without children passes and gives an empty list.
            for (const UIElementDef& child : def.children)
                if (child.kind != UIElementKind::Panel) return false;
            return true;
        case UIFieldKind::ObjectList:
            return true;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler that
    // warns about unhandled enumerators can point here when a kind is added.
    return false;
}

std::string WithArticle(UIElementKind kind) {
    return std::string(kind == UIElementKind::Image ? "an " : "a ") + ElementKindName(kind);
}

// Records definitions depth first under their names and aliases. The map holds pointers into the
// given vectors, so these must outlive it and stay unchanged while it is in use.
void IndexDefs(const std::vector<UIElementDef>& elements, std::map<std::string, const UIElementDef*>& out) {
    for (const UIElementDef& def : elements) {
        // `emplace` keeps the entry already there, so of two elements with one name the first met
        // wins, and a parent is met before its children.
        out.emplace(def.name, &def);
        for (const std::string& alias : def.bind) out.emplace(alias, &def);
        IndexDefs(def.children, out);
    }
}

// How many single-letter edits turn one name into the other.
std::size_t EditDistance(const std::string& a, const std::string& b) {
    // A single row of the usual table is kept: after pass i, `row[j]` is the cost of turning the
    // first i letters of `a` into the first j of `b`. For "ab" and "b" the row goes from 0 1 to 1
    // 1 and then 2 1, so the answer is 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before the overwrite, since the next column needs the old value as its
            // diagonal.
            const std::size_t above = row[j];
            // The cheapest of dropping a letter of `a`, adding one of `b`, or replacing one, which
            // is free when the letters match. Two swapped neighbours cost 2, so they still count
            // as a near miss.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// An element whose name is a near miss of the wanted one and that no field asks for: most likely the
// misspelt element, so the error can point at its line.
const UIElementDef* NearMiss(const std::string& wanted, const std::map<std::string, const UIElementDef*>& byName,
                             const std::set<std::string>& askedFor) {
    constexpr std::size_t kMostEdits = 2;
    const UIElementDef* nearest = nullptr;
    // One above the limit, so the strict comparison below admits distances up to 2, and a name 3
    // edits away gives no hint.
    std::size_t best = kMostEdits + 1;
    for (const auto& [name, def] : byName) {
        // Names that fields ask for are no misspellings. Without this, a missing "soundGO" would
        // be blamed on "soundGO2", which is one edit away but belongs to a field of its own.
        if (askedFor.count(name)) continue;
        const std::size_t distance = EditDistance(wanted, name);
        // The map is walked in name order and ties do not replace, so equal distances yield the
        // name that sorts first.
        if (distance < best) {
            best = distance;
            nearest = def;
        }
    }
    return nearest;
}

}  // namespace

// The function-local static builds the table once, on the first call, and the reference stays
// valid for later callers. Errors come out in the order the rows are joined here.
const std::vector<UIField>& UIFieldBinder::Fields() {
    static const std::vector<UIField> fields = [] {
        std::vector<UIField> all = UIManagerFields();
        for (UIField& field : OtherFields()) all.push_back(std::move(field));
        for (UIField& field : BookFields()) all.push_back(std::move(field));
        return all;
    }();
    return fields;
}

const char* UIFieldBinder::KindName(UIFieldKind kind) {
    switch (kind) {
        case UIFieldKind::Panel:
            return "a panel";
        case UIFieldKind::Text:
            return "a text";
        case UIFieldKind::Image:
            return "an image";
        case UIFieldKind::Button:
            return "a button";
        case UIFieldKind::Animator:
            return "an element with an animator";
        case UIFieldKind::Object:
            return "an element";
        case UIFieldKind::PanelList:
            return "an element whose children are panels";
        case UIFieldKind::ObjectList:
            return "an element with children";
    }
    return "an element";
}

// Adds at most one error for each field and carries on, so a single pass lists the broken fields
// together.
void UIFieldBinder::Check(const std::vector<UILayoutDef>& layouts, const std::string& where,
                          std::vector<engine::ContentError>& errors) {
    std::map<std::string, const UIElementDef*> byName;
    for (const UILayoutDef& layout : layouts) IndexDefs(layout.elements, byName);
    std::set<std::string> askedFor;
    // Collected in full before the loop below, because `NearMiss` must also know the names that
    // later fields ask for.
    for (const UIField& field : Fields()) askedFor.insert(field.element);
    for (const UIField& field : Fields()) {
        auto it = byName.find(field.element);
        if (it == byName.end()) {
            const std::string missing = "no element named \"" + field.element + "\" for " + field.Label();
            // A likely misspelling places the error at that element's own line; with no candidate
            // there is no line to name, so the error carries `where` and 0.
            if (const UIElementDef* near = NearMiss(field.element, byName, askedFor))
                errors.push_back({near->file, near->line, missing + "; is \"" + near->name + "\" here meant?"});
            else
                errors.push_back({where, 0, missing});
            continue;
        }
        const UIElementDef& def = *it->second;
        if (Fits(field.kind, def)) continue;
        // Gives the element's own name, which differs from the field's when it was found through
        // an alias. An image found for a text field reads "must be a text" and "(it is an image)".
        errors.push_back({def.file, def.line,
                          "element \"" + def.name + "\" must be " + KindName(field.kind) + " for " + field.Label() +
                              " (it is " + WithArticle(def.kind) + ")"});
    }
}

// Needs the index of an already built scene, whose objects give no source line, hence the 0 in the
// errors. The element is looked up before the owner, so a missing one is reported even for an
// unset owner.
void UIFieldBinder::Wire(const UIElementIndex& elements, const UIFieldTargets& targets, const std::string& where,
                         std::vector<engine::ContentError>& errors) {
    for (const UIField& field : Fields()) {
        engine::GameObject* element = elements.Find(field.element);
        if (!element) {
            errors.push_back({where, 0, "no element named \"" + field.element + "\" for " + field.Label()});
            continue;
        }
        if (!field.wire(targets, *element))
            errors.push_back(
                {where, 0,
                 "element \"" + field.element + "\" is not " + KindName(field.kind) + " for " + field.Label()});
    }
}

}  // namespace scene
