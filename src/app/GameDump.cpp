/*
 * Turns the live scene into named JSON sections that tests and scripts can read.
 * AddGameDumpSections registers one callback per section; when the dump runs it, the callback
 * finds its game objects anew and copies their fields, so nothing is cached between runs and no
 * section depends on another. A section whose main object is absent is usually null, which a
 * reader can tell from an object full of zeros and falses. Small helpers keep shared shapes alike:
 * PutText for on-screen texts, EntryJson for an animal's record, ColliderOn for optional
 * colliders.
 */
#include "app/GameDump.h"

#include "app/DailyDump.h"
#include "app/DifficultyDump.h"
#include "app/SettingsDump.h"
#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/IndexGroup.h"
#include "game/collection/IndexPicker.h"
#include "game/economy/AdManager.h"
#include "game/economy/InterstitialAdsReward.h"
#include "game/economy/ShopManager.h"
#include "game/hub/DeveloperMode.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
#include "game/hub/StoredProgress.h"
#include "game/missions/MissionBoard.h"
#include "game/persistence/SaveManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/EndHandler.h"
#include "game/run/EndManager.h"
#include "game/run/Enemy.h"
#include "game/run/PauseMenu.h"
#include "game/runner/AbilityControl.h"
#include "game/runner/Player.h"
#include "game/world/LevelManager.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioService.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIText.h"
#include "sim/StateDump.h"

namespace app {

namespace {

using nlohmann::json;

json Vec3Json(engine::Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

// Merges three components and the scene clock into one flat object, so a reader need not know
// which component owns a value. Most keys repeat the field's own spelling.
json GameSection(engine::Scene& scene) {
    // The hub's faces, all on the one hub.
    const auto* run = scene.FindObjectOfType<game::RunState>(true);
    const auto* ledger = scene.FindObjectOfType<game::ResourceLedger>(true);
    const auto* stored = scene.FindObjectOfType<game::StoredProgress>(true);
    // All three are dereferenced below, so a single missing one makes the whole section null
    // instead of leaving a partial object.
    if (!run || !ledger || !stored) return nullptr;
    return {{"_playAds", stored->_playAds},
            {"_playInsterstitialAds", stored->_playInsterstitialAds},
            {"pickScreen", run->pickScreen},
            {"startScreen", run->startScreen},
            {"deathScreen", run->deathScreen},
            {"gameOver", run->gameOver},
            {"pressedAbilityButton", run->pressedAbilityButton},
            {"alltimeDeaths", stored->alltimeDeaths},
            {"enemySpawnTime", run->enemySpawnTime},
            {"playerSneak", stored->playerSneak},
            {"teleported", run->teleported},
            {"timeSinceLastClick", run->timeSinceLastClick},
            {"timeToShowEnemy", run->timeToShowEnemy},
            {"recordScore", run->recordScore},
            {"score", run->score},
            {"blocksRanScore", run->blocksRanScore},
            {"blocksRanHighScore", stored->blocksRanHighScore},
            {"highScore", stored->highScore},
            {"totalCoins", ledger->totalCoins},
            {"totalHearts", ledger->totalHearts},
            {"totalDiamonds", ledger->totalDiamonds},
            {"maxHearts", ledger->maxHearts},
            {"hasPlayAgainPosition", static_cast<bool>(run->playAgainPosition)},
            {"timeScale", scene.time().TimeScale()}};
}

// Uses the same MyInstance lookup as AbilitiesSection, so both sections describe the same runner.
// The animal is written as its enum number here, whereas EntryJson writes it by name; reordering
// the enum would change this value but not that one.
json RunnerSection(engine::Scene& scene) {
    game::Player* p = game::Player::MyInstance(scene);
    if (!p) return nullptr;
    const engine::Vec3 at = p->gameObject().Position();
    return {{"name", p->gameObject().name},
            {"x", at.x},
            {"y", at.y},
            {"moving", p->moving},
            {"grounded", p->grounded},
            {"falling", p->falling},
            {"animalChosen", static_cast<int>(p->animalChosen)},
            {"speed", p->speed},
            {"templateSpeed", p->templateSpeed}};
}

// Folds a missing collider and a disabled one into false, so callers can pass the result of Get()
// without checking it.
bool ColliderOn(const engine::Collider2D* collider) { return collider && collider->IsActiveAndEnabled(); }

// Returns string literals, so the caller owns nothing and the pointer stays valid. The switch has
// no default, which lets a compiler warn when a new ability is not handled; None, or a value
// outside the enum, falls through to the final return.
const char* AbilityName(game::AbilityControl::Ability ability) {
    switch (ability) {
        case game::AbilityControl::Ability::Smash:
            return "Smash";
        case game::AbilityControl::Ability::Bark:
            return "Bark";
        case game::AbilityControl::Ability::None:
            break;
    }
    return "None";
}

// The current runner's ability records, what its control starts, and whether the control shows.
json AbilitiesSection(engine::Scene& scene) {
    game::Player* p = game::Player::MyInstance(scene);
    if (!p) return nullptr;
    const auto* control = scene.FindObjectOfType<game::AbilityControl>(true);
    const engine::UIButton* shown = nullptr;
    // Keeps the last button that is active together with all its parents. With smash hidden and
    // bark visible, shown ends as the bark button; if both were visible, bark would win because it
    // comes second. With no control or no visible button it stays null, and both control flags
    // below read false.
    if (control)
        for (const auto& button : {control->smashButton, control->barkButton})
            if (button && button->gameObject().ActiveInHierarchy()) shown = button.Get();
    // The ability is derived from the runner itself and not from the visible button, so a test can
    // compare the two. The gravity scale is null for a runner without a rigidbody, since 0 would
    // be a valid scale.
    return {{"ability", AbilityName(game::AbilityControl::AbilityOf(*p))},
            {"controlShown", shown != nullptr},
            {"controlInteractable", shown && shown->interactable},
            {"gravityScale", p->rb ? json(p->rb->GravityScale()) : json(nullptr)},
            {"FLIGHT",
             {{"canGlide", p->FLIGHT.canGlide}, {"gliding", p->FLIGHT.gliding}, {"glideSpeed", p->FLIGHT.glideSpeed}}},
            {"DOUBLEJUMP",
             {{"canDoubleJump", p->DOUBLEJUMP.canDoubleJump},
              {"doubleJump", p->DOUBLEJUMP.doubleJump},
              {"doubleJumpSpeed", p->DOUBLEJUMP.doubleJumpSpeed}}},
            {"BARK",
             {{"canBark", p->BARK.canBark},
              {"barkColliderOn", ColliderOn(p->BARK.barkCollider.Get())},
              {"barkDuration", p->BARK.barkDuration},
              {"barkCooldown", p->BARK.barkCooldown}}},
            {"SMASH",
             {{"canSmash", p->SMASH.canSmash},
              {"smashing", p->SMASH.smashing},
              {"smashColliderOn", ColliderOn(p->SMASH.smashCollider.Get())},
              {"smashCooldown", p->SMASH.smashCooldown}}}};
}

// This lookup omits the true argument that the other FindObjectOfType calls here pass, so an enemy
// the default search leaves out gives a null section.
json ChaserSection(engine::Scene& scene) {
    game::Enemy* e = scene.FindObjectOfType<game::Enemy>();
    if (!e) return nullptr;
    const engine::Vec3 at = e->gameObject().Position();
    return {{"x", at.x}, {"y", at.y}, {"canMove", e->canMove}, {"distanceFromPlayer", e->distanceFromPlayer}};
}

json LevelSection(engine::Scene& scene) {
    game::LevelManager* lvl = scene.FindObjectOfType<game::LevelManager>(true);
    if (!lvl) return nullptr;
    json live = json::array();
    // Emptied references are skipped, and liveChunkCount below is taken from this filtered list,
    // not from LevelsToRecycle. Five entries with two empty ones give a count of 3 and three
    // names.
    for (const auto& chunk : lvl->LevelsToRecycle)
        if (chunk) live.push_back(chunk->name);
    return {{"chunksPlaced", lvl->chunksPlaced},
            {"liveChunkCount", live.size()},
            {"liveChunks", live},
            {"lastEndPosition", Vec3Json(lvl->lastEndPosition)},
            {"testingLevel", lvl->testingLevel},
            {"testCourse", lvl->testCourse},
            {"recyclingEverything", lvl->recyclingEverything},
            {"continuedLevel", lvl->continuedLevel}};
}

// Writes the key even when there is no text component, with null as its value. A null therefore
// means the owner was found but its text was not set, while an absent key means the owner itself
// was missing. Both branches are wrapped in json because the conditional operator needs one common
// type.
void PutText(json& out, const char* name, const engine::Ref<engine::UIText>& text) {
    out[name] = text ? json(text->text) : json(nullptr);
}

// Starts as an empty object and adds whatever owners it finds, so unlike most sections it is never
// null: a scene with none of them gives {}.
json TextsSection(engine::Scene& scene) {
    json out = json::object();
    const auto* run = scene.FindObjectOfType<game::RunState>(true);
    // The four texts are split between the two components, and the block needs both. If either is
    // missing, all four keys are left out.
    if (const auto* stored = scene.FindObjectOfType<game::StoredProgress>(true); stored && run) {
        PutText(out, "highScoreText", stored->highScoreText);
        PutText(out, "blocksRanScoreText", stored->blocksRanScoreText);
        PutText(out, "currentBlocksRanScoreText", run->currentBlocksRanScoreText);
        PutText(out, "replayCountdown", run->replayCountdown);
    }
    if (auto* ui = scene.FindObjectOfType<game::UIManager>(true)) {
        // The screens' texts marked SHOWN in their field list.
#define CD_UI_SKIP(T, name)
// Stringizing the field name makes the key match the member exactly: a field foo becomes
// PutText(out, "foo", ui->foo). The macro relies on the local names out and ui, so it can only
// expand inside this block.
#define CD_UI_PUT(name) PutText(out, #name, ui->name);
        // The field list applies one of the three macros to each field; only the middle one emits
        // code, and the other two expand to nothing. A text newly marked as shown in that list
        // therefore appears in the dump without an edit here. No semicolon follows because
        // CD_UI_PUT brings its own.
        CD_UI_MANAGER_FIELDS(CD_UI_SKIP, CD_UI_PUT, CD_UI_SKIP)
#undef CD_UI_SKIP
#undef CD_UI_PUT
    }
    // The same text is also written by EndSection, so it can be read from either section.
    if (auto* end = scene.FindObjectOfType<game::EndManager>(true)) {
        PutText(out, "roundTotalCoinsNumber", end->roundTotalCoinsNumber);
    }
    return out;
}

// Gives both the raw round totals and the texts that display them, so a reader can check one
// against the other.
json EndSection(engine::Scene& scene) {
    game::EndManager* end = scene.FindObjectOfType<game::EndManager>(true);
    if (!end) return nullptr;
    json out = {{"roundTotalCoinsCollected", end->roundTotalCoinsCollected},
                {"roundTotalTime", end->roundTotalTime},
                {"roundTotalDistanceRan", end->roundTotalDistanceRan},
                {"roundCoinsCollected", end->roundCoinsCollected},
                {"roundDiamondsCollected", end->roundDiamondsCollected},
                {"roundHeartsCollected", end->roundHeartsCollected},
                {"roundGoldHeartsCollected", end->roundGoldHeartsCollected},
                {"roundAnimalGoodsCollected", end->roundAnimalGoodsCollected},
                {"roundGoldAnimalGoodsCollected", end->roundGoldAnimalGoodsCollected}};
    // The counting state belongs to a separate component. Without it these two keys are absent,
    // not false or 0, while the rest of the section is still written.
    if (auto* counting = scene.FindObjectOfType<game::EndHandler>(true)) {
        out["startCounting"] = counting->startCounting;
        out["lerp"] = counting->lerp;
    }
    PutText(out, "roundTotalTimeNumber", end->roundTotalTimeNumber);
    PutText(out, "roundTotalDistanceNumber", end->roundTotalDistanceNumber);
    PutText(out, "roundTotalCoinsNumber", end->roundTotalCoinsNumber);
    return out;
}

// Sound names hold spaces, which a script's path cannot; "byWord" repeats the counts under the name
// with its spaces taken out ("CoinSound").
std::string OneWord(std::string name) {
    // The parameter is a copy, so the caller's name keeps its spaces. Every space goes, not just
    // the first, but other characters such as tabs or hyphens stay.
    std::erase(name, ' ');
    return name;
}

json SoundsSection(engine::Scene& scene) {
    engine::AudioService* audio = scene.services().audio;
    if (!audio) return nullptr;
    json lastFrame = json::array();
    json byWord = json::object();
    // FrameStepper::Step starts a new frame of the play record before anything else, so a dump
    // taken after a step sees the sounds of that step and not those of earlier ones.
    for (const std::string& name : audio->PlayedThisFrame()) lastFrame.push_back(name);
    // This assigns and does not add, so sound names must still differ once their spaces are
    // removed. Names such as "A B" and "AB" would share one key, and the later count would replace
    // the earlier.
    for (const auto& [name, count] : audio->PlayCounts()) byWord[OneWord(name)] = count;
    json out = {{"lastFrame", lastFrame}, {"counts", audio->PlayCounts()}, {"byWord", byWord}};
    if (auto* player = scene.FindObjectOfType<game::AudioManager>(true))
        out["currentTheme"] = player->currentTheme ? json(player->currentTheme->name) : json(nullptr);
    // These switches are stored in the settings component, apart from the audio service, so their
    // keys appear only when that component exists.
    if (auto* settings = scene.FindObjectOfType<game::SettingsManager>(true)) {
        out["sound"] = settings->sound;
        out["music"] = settings->music;
        out["themePlaying"] = settings->themePlaying;
    }
    return out;
}

// Accepts null and returns JSON null, which lets callers pass an optional reference's Get()
// directly, as for the current animal or the open stat picture.
json EntryJson(const game::AnimalPicture* entry) {
    if (!entry) return nullptr;
    return {{"name", entry->gameObject().name},  {"animalType", std::string(game::AnimalName(entry->animalType))},
            {"unlocked", entry->unlocked},       {"totalRuns", entry->totalRuns},
            {"coinsEarned", entry->coinsEarned}, {"timeRan", entry->timeRan},
            {"distanceRan", entry->distanceRan}, {"favorited", entry->favorited}};
}

json CollectionSection(engine::Scene& scene) {
    auto* animals = scene.FindObjectOfType<game::AnimalManager>(true);
    if (!animals) return nullptr;
    // The unlocked names in name order, as runner cycling sees them (a copy, so the dump changes nothing).
    json unlocked = json::array();
    // UnlockedByName returns the entries already ordered; pushing them in turn keeps that order in
    // the array, so a test can predict which runner comes next when cycling.
    for (const game::AnimalPicture* entry : game::AnimalManager::UnlockedByName(animals->animals))
        unlocked.push_back(entry->gameObject().name);
    // Two counts are given on purpose: numberUnlocked is the value the manager stores, while
    // unlockedCount is the length of the list just built. A difference between them shows that the
    // stored number is out of step with the entries.
    return {{"rosterSize", animals->animals.size()},
            {"numberUnlocked", animals->numberUnlocked},
            {"allUnlocked", animals->allUnlocked},
            {"currentPicked", animals->currentPicked},
            {"lastRunner", animals->lastRunner},
            {"current", EntryJson(animals->currentAnimalPicture.Get())},
            {"unlockedNames", unlocked},
            {"unlockedCount", unlocked.size()},
            {"barnUnlocked", animals->barnUnlocked}};
}

// Per group: its unlocked count and size as its picker shows them; the favourites in list order.
json BookSection(engine::Scene& scene) {
    auto* animals = scene.FindObjectOfType<game::AnimalManager>(true);
    if (!animals) return nullptr;
    json groups = json::object();
    for (const game::IndexPicker* picker : animals->animalIndexPickers) {
        // Favourites are not reported as a group with progress; they are written further down as a
        // plain list of names.
        if (picker->group == game::IndexGroup::Favourites) continue;
        // The enum value is used as an index, so kIndexGroupNames must keep the order of the
        // IndexGroup enumerators and hold a name for each one that reaches this line.
        const auto name = std::string(game::kIndexGroupNames[static_cast<size_t>(picker->group)]);
        // Entries are keyed by group name, so a second picker for the same group would replace the
        // first. The unlocked count is the one the picker stores, while the size is measured from
        // its picture list.
        groups[name] = {{"unlocked", picker->currentUnlocked},
                        {"size", picker->animalPictures.size()},
                        {"progress", picker->progress},
                        {"text", picker->currentProgressText ? picker->currentProgressText->text : ""}};
    }
    json favourites = json::array();
    // Entries are dereferenced without a check, so favoritedAnimals must not contain null.
    for (const game::AnimalPicture* entry : animals->favoritedAnimals) favourites.push_back(entry->gameObject().name);
    // The stat view counts as open in any animator state other than "Hidden", which includes
    // states that are still animating. Without an animator it counts as closed.
    json out = {{"groups", groups},
                {"currentMaxIndexProgress", animals->currentMaxIndexProgress},
                {"favourites", favourites},
                {"favouriteCount", favourites.size()},
                {"maxFavourites", animals->maxFavourites},
                {"currentStatPicture", EntryJson(animals->currentStatPicture.Get())},
                {"statsOpen", animals->statAnimator && !animals->statAnimator->IsInState("Hidden")},
                {"entries", animals->allIndexList.size()},
                {"favouriteEntries", animals->allFavoriteIndexList.size()}};
    PutText(out, "maxIndexProgressText", animals->maxIndexProgressText);
    PutText(out, "indexFavouriteText", animals->indexFavouriteText);
    PutText(out, "statNameText", animals->statNameText);
    json openPages = json::array();
    // A page is open when its opacity is above zero, so one at 0.1 in the middle of a fade is
    // already listed. During a change from one page to another the array can hold two names.
    if (auto* ui = scene.FindObjectOfType<game::UIManager>(true))
        for (const auto& page : ui->indexCanvases)
            if (page && page->opacity > 0.0f) openPages.push_back(page->gameObject().name);
    out["openPages"] = openPages;
    // Here devMode only says whether the object itself is switched on. DevSection's panelOpen is
    // stricter, since it also looks at the parents and the panel's opacity, so the two can differ.
    if (const auto* developer = scene.FindObjectOfType<game::DeveloperMode>(true)) {
        out["devNumber"] = developer->DEVELOPER.devNumber;
        out["devMode"] = developer->DEVELOPER.devMode && developer->DEVELOPER.devMode->ActiveSelf();
    }
    return out;
}

// The developer panel: the hidden sequence's counter, whether the panel and the level picker are
// open, the two claim steppers with their shown amounts, and the ads switch's label.
json DevSection(engine::Scene& scene) {
    const auto* developer = scene.FindObjectOfType<game::DeveloperMode>(true);
    if (!developer) return nullptr;
    const game::DeveloperMode::Dev& dev = developer->DEVELOPER;
    // An object is shown only if it and all its parents are active and, when it has a Panel, that
    // panel is not fully transparent. An active object with opacity 0 is therefore hidden, and one
    // with no Panel is judged by its active state alone.
    auto shown = [](const engine::Ref<engine::GameObject>& object) {
        if (!object || !object->ActiveInHierarchy()) return false;
        const auto* panel = object->GetComponent<engine::Panel>();
        return !panel || panel->opacity > 0.0f;
    };
    json out = {{"devNumber", dev.devNumber},
                {"panelOpen", shown(dev.devMode)},
                {"levelSelectorOpen", shown(dev.levelSelector)},
                {"currentCoinNumber", dev.currentCoinNumber},
                {"currentDiamondNumber", dev.currentDiamondNumber},
                {"isInDeveloperMode", dev.isInDeveloperMode}};
    // The amounts appear twice, as numbers above and as displayed text here, so a stepper whose
    // label was not refreshed can be spotted.
    PutText(out, "coinNumberText", dev.coinNumberText);
    PutText(out, "diamondNumberText", dev.diamondNumberText);
    PutText(out, "adsText", dev.adsText);
    return out;
}

json BarnSection(engine::Scene& scene) {
    auto* animals = scene.FindObjectOfType<game::AnimalManager>(true);
    if (!animals) return nullptr;
    const engine::Animator* anim = animals->barnAnim.Get();
    // ARROW is false both when the parameter is off and when there is no animator. The state key
    // separates the two cases, because it is null only without an animator.
    return {{"barnUnlocked", animals->barnUnlocked},
            {"found", static_cast<bool>(animals->barnObject)},
            {"ARROW", anim && anim->GetBool("ARROW")},
            {"state", anim ? json(anim->CurrentStateName()) : json(nullptr)}};
}

json PauseSection(engine::Scene& scene) {
    auto* menu = scene.FindObjectOfType<game::PauseMenu>(true);
    // Null means there is no pause menu at all, which differs from a menu that reports false for
    // both questions.
    if (!menu) return nullptr;
    return {{"paused", menu->Paused()}, {"askingToQuit", menu->AskingToQuit()}};
}

json ShopSection(engine::Scene& scene) {
    auto* shop = scene.FindObjectOfType<game::ShopManager>(true);
    if (!shop) return nullptr;
    return {{"lastPrompt", shop->lastPrompt},
            {"lastBoxResult", shop->lastBoxResult},
            {"lastBoxPrize", shop->lastBoxPrize},
            {"boxACoinReward", shop->boxACoinReward}};
}

json RewardBoxesJson(const game::AdManager& ads) {
    json boxes = json::array();
    for (const engine::Ref<engine::GameObject>& box : ads.boxesMade) {
        // Empty references and boxes without a reward component are skipped, so positions in the
        // result need not match boxesMade. If the second of three references is empty, the third
        // box is found at index 1.
        auto* reward = box ? box->GetComponentInChildren<game::InterstitialAdsReward>(true) : nullptr;
        if (!reward) continue;
        // A box is pressable when its image takes raycasts; a reward with no image reads as not
        // pressable.
        boxes.push_back({{"name", box->name},
                         {"prizeKind", reward->prizeKind},
                         {"prize", reward->prize},
                         {"pressable", reward->selfImage && reward->selfImage->raycastTarget}});
    }
    return boxes;
}

json AdsSection(engine::Scene& scene) {
    auto* ads = scene.FindObjectOfType<game::AdManager>(true);
    if (!ads) return nullptr;
    json out = {{"numberRequiredForInsterstitial", ads->numberRequiredForInsterstitial},
                {"numberCurrentForInsterstitial", ads->numberCurrentForInsterstitial},
                {"showInterstitial", ads->showInterstitial},
                {"goldMin", ads->goldMin},
                {"goldMax", ads->goldMax},
                {"diamondMin", ads->diamondMin},
                {"diamondMax", ads->diamondMax},
                {"animalChances", ads->animalChances},
                {"numberOfRewardedPerSessionAllowed", ads->numberOfRewardedPerSessionAllowed},
                {"numberCurrentForRewardedClicked", ads->numberCurrentForRewardedClicked},
                {"extraLife", ads->extraLife},
                {"extraCoins", ads->extraCoins},
                {"extraBox", ads->extraBox},
                {"extraRanchBox", ads->extraRanchBox},
                {"noAdsLoaded", ads->noAdsLoaded},
                {"sponsorShown", ads->sponsorSihlouette && ads->sponsorSihlouette->ActiveSelf()},
                {"userAdCoinShown", ads->userAdCoinGO && ads->userAdCoinGO->ActiveSelf()},
                {"userAdRanchShown", ads->userAdRanchGO && ads->userAdRanchGO->ActiveSelf()},
                {"boxesMade", RewardBoxesJson(*ads)}};
    // Only the simulated ad service can report its units, so these keys are absent with any other
    // implementation. A dynamic_cast of a null pointer gives null, so a scene without ads needs no
    // separate check.
    if (auto* service = dynamic_cast<engine::SimulatedAdService*>(scene.services().ads)) {
        out["units"] = service->UnitStates();
        out["showing"] = service->ShowingUnit();
        out["initialized"] = service->IsInitialized();
    }
    return out;
}

json MissionsSection(engine::Scene& scene) {
    const game::MissionBoard* board = game::MissionBoard::Of(scene);
    if (!board) return nullptr;
    // This section is an array, not an object, with one element for each active slot in the
    // board's order.
    json out = json::array();
    for (const game::MissionBoard::Slot& slot : board->active) {
        const game::MissionSpec* mission = board->MissionOf(slot);
        if (!mission) {
            // An unmatched slot is written as null and not skipped, so the array index remains the
            // slot index. With slot 0 unmatched, the mission in slot 1 is still found at index 1.
            out.push_back(nullptr);
            continue;
        }
        // The fixed parts (id, kind, target, reward) come from the mission, while progress and
        // done come from the slot. The currency flag is spelled out as a word so that a reader
        // need not know which way the boolean points.
        out.push_back({{"id", mission->id},
                       {"kind", game::MissionKindName(mission->kind)},
                       {"target", mission->target},
                       {"progress", slot.progress},
                       {"reward", mission->reward},
                       {"rewardCurrency", mission->paysDiamonds ? "diamonds" : "coins"},
                       {"done", slot.done}});
    }
    return out;
}

json TimeSection(engine::Scene& scene) {
    auto* save = scene.FindObjectOfType<game::SaveManager>(true);
    if (!save) return nullptr;
    // The timers live inside the save manager; binding a reference reads them in place without
    // copying the whole structure.
    const game::TimeKeeper& t = save->TIME;
    // Both reward timers are flattened into one level, with the prefixes adBoxReward and
    // adCoinReward keeping their otherwise identical field names apart.
    return {{"timeNowStr", t.timeNowStr},
            {"savedTimeStr", t.savedTimeStr},
            {"timePassedInSeconds", t.timePassedInSeconds},
            {"adBoxRewardDisabled", t.adBoxReward.disabled},
            {"adBoxRewardStartTimeText", t.adBoxReward.startTimeText},
            {"adBoxRewardNextTimeText", t.adBoxReward.nextTimeText},
            {"adBoxRewardDefaultDelay", t.adBoxReward.defaultDelay},
            {"adBoxRewardCurrentDelay", t.adBoxReward.currentDelay},
            {"adBoxRewardTimePassedInSeconds", t.adBoxReward.timePassedInSeconds},
            {"adCoinRewardDisabled", t.adCoinReward.disabled},
            {"adCoinRewardStartTimeText", t.adCoinReward.startTimeText},
            {"adCoinRewardNextTimeText", t.adCoinReward.nextTimeText},
            {"adCoinRewardDefaultDelay", t.adCoinReward.defaultDelay},
            {"adCoinRewardCurrentDelay", t.adCoinReward.currentDelay},
            {"adCoinRewardTimePassedInSeconds", t.adCoinReward.timePassedInSeconds}};
}

}  // namespace

// Nothing is read from the scene here: each lambda reads it when the dump calls it. The lambdas
// hold the scene by reference, so it must stay alive for as long as the dump may run them. The
// section names are what readers look up, so renaming one breaks the scripts that use it.
void AddGameDumpSections(engine::Scene& scene, sim::StateDump& dump) {
    dump.AddSection("game", [&scene] { return GameSection(scene); });
    dump.AddSection("runner", [&scene] { return RunnerSection(scene); });
    dump.AddSection("abilities", [&scene] { return AbilitiesSection(scene); });
    dump.AddSection("chaser", [&scene] { return ChaserSection(scene); });
    dump.AddSection("level", [&scene] { return LevelSection(scene); });
    dump.AddSection("texts", [&scene] { return TextsSection(scene); });
    dump.AddSection("collection", [&scene] { return CollectionSection(scene); });
    dump.AddSection("end", [&scene] { return EndSection(scene); });
    dump.AddSection("pause", [&scene] { return PauseSection(scene); });
    dump.AddSection("book", [&scene] { return BookSection(scene); });
    dump.AddSection("barn", [&scene] { return BarnSection(scene); });
    dump.AddSection("dev", [&scene] { return DevSection(scene); });
    dump.AddSection("sounds", [&scene] { return SoundsSection(scene); });
    dump.AddSection("shop", [&scene] { return ShopSection(scene); });
    dump.AddSection("ads", [&scene] { return AdsSection(scene); });
    dump.AddSection("time", [&scene] { return TimeSection(scene); });
    dump.AddSection("missions", [&scene] { return MissionsSection(scene); });
    // The settings, daily and difficulty sections have their own registering functions; calling
    // them here means a caller of this one function gets those too.
    AddSettingsDumpSections(scene, dump);
    AddDailyDumpSections(scene, dump);
    AddDifficultyDumpSection(scene, dump);
}

}  // namespace app
