/*
 * Binds operation names to methods of the scene's components, so that a control can be worked by
 * name with one text argument. RegisterCollectionOperations is the way in and runs three groups:
 * runner selection, roster entries and the book. Inside a group, small helpers turn a method
 * pointer into a handler. A handler looks its component up when it is called, so registering needs
 * none of them to exist yet. A switch value that cannot be read and an animal name without an
 * entry are logged.
 */
#include "game/collection/CollectionOperations.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/Index.h"
#include "game/hub/DeveloperMode.h"
#include "game/hub/RunnerSelection.h"
#include "game/presentation/UIManager.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// Matches the four spellings exactly: "True" or " true" gives no value, which the caller keeps
// apart from false so that a typing error does not switch anything off.
std::optional<bool> ParseSwitch(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// The roster entry whose object has that name; runner clones share the names, so only the roster is
// searched.
AnimalPicture* RosterEntry(engine::Scene& scene, const std::string& name) {
    auto* animals = scene.Single<AnimalManager>();
    if (!animals) return nullptr;  // an operation called in a scene without the roster finds no entry
    // Skips empty slots and returns the first entry whose object name matches exactly, upper and
    // lower case included.
    for (AnimalPicture* entry : animals->animals)
        if (entry && entry->gameObject().name == name) return entry;
    return nullptr;
}

void RegisterSelection(engine::Scene& scene) {
    engine::OperationRegistry& ops = scene.operations();
    // The handler outlives this call, so it holds `name` and `op` by value. The scene is held by
    // reference and has to be alive whenever the operation is called.
    auto onSwitch = [&scene, &ops](const std::string& name, void (RunnerSelection::*op)(bool)) {
        ops.Register("GameManager." + name, [&scene, name, op](const std::string& argument) {
            const std::optional<bool> on = ParseSwitch(argument);
            RunnerSelection* selection = scene.Single<RunnerSelection>();
            if (selection && on) (selection->*op)(*on);
            // A bad argument is logged even when the scene has no RunnerSelection; a good argument
            // without one does nothing.
            if (!on) scene.log().Write("UI: GameManager." + name + " needs true or false, got '" + argument + "'");
        });
    };
    onSwitch("PickingRunner", &RunnerSelection::PickingRunner);
    onSwitch("ChangeAnimalNow", &RunnerSelection::ChangeAnimalNow);
    ops.Register("GameManager._ChangeToAnimalFromStats", [&scene](const std::string&) {
        if (RunnerSelection* selection = scene.Single<RunnerSelection>()) selection->_ChangeToAnimalFromStats();
    });
    // Picking mode hides the start prompt and brings it back, as a run's start and end do.
    ops.Register("UIManager.TriggerStartTextAnim", [&scene](const std::string& argument) {
        if (UIManager* ui = UIManager::MyInstance(scene)) ui->TriggerStartTextAnim(argument);
    });
}

void RegisterEntries(engine::Scene& scene) {
    engine::OperationRegistry& ops = scene.operations();
    // The argument picks the entry and the method pointer picks the action, so
    // "AnimalPicture.UnlockAnimal" with "Zebra" runs UnlockAnimal on the entry whose object is
    // named Zebra.
    auto onEntry = [&scene, &ops](const std::string& name, void (AnimalPicture::*op)()) {
        ops.Register("AnimalPicture." + name, [&scene, name, op](const std::string& argument) {
            if (AnimalPicture* entry = RosterEntry(scene, argument))
                (entry->*op)();
            else
                scene.log().Write("UI: AnimalPicture." + name + " found no roster entry named '" + argument + "'");
        });
    };
    onEntry("UnlockAnimal", &AnimalPicture::UnlockAnimal);
    onEntry("RewardAnimal", &AnimalPicture::RewardAnimal);
    onEntry("PickOrUnlockAnimal", &AnimalPicture::PickOrUnlockAnimal);
}

// The book's refreshes, the favourite control and the statistics panel's close.
void RegisterBook(engine::Scene& scene) {
    engine::OperationRegistry& ops = scene.operations();
    // These act on the whole roster, so the argument is ignored. In a scene without an
    // AnimalManager they do nothing and log nothing.
    auto onManager = [&scene, &ops](const std::string& name, void (AnimalManager::*op)()) {
        ops.Register("AnimalManager." + name, [&scene, op](const std::string&) {
            if (auto* animals = scene.Single<AnimalManager>()) (animals->*op)();
        });
    };
    onManager("_UpdateIndex", &AnimalManager::_UpdateIndex);
    onManager("_UpdateAllIndexes", &AnimalManager::_UpdateAllIndexes);
    onManager("_UpdateMasterProgress", &AnimalManager::_UpdateMasterProgress);
    onManager("_Favourited", &AnimalManager::_Favourited);
    onManager("_CloseStats", &AnimalManager::_CloseStats);
    // A book entry by its animal's name, as its own control would press it.
    auto onIndex = [&scene, &ops](const std::string& name, void (Index::*op)()) {
        ops.Register("Index." + name, [&scene, name, op](const std::string& argument) {
            auto* animals = scene.Single<AnimalManager>();
            // Without a manager the loop runs over an empty list and falls through to the log
            // line. The conditional yields a temporary copy of the list, so a method that changes
            // allIndexList does not disturb the loop.
            for (Index* index : animals ? animals->allIndexList : std::vector<Index*>{})
                if (index->myAnimal->gameObject().name == argument) return (index->*op)();
            // Reached only when nothing matched, because the first match returns. An animal listed
            // more than once is therefore pressed once.
            scene.log().Write("UI: Index." + name + " found no book entry of '" + argument + "'");
        });
    };
    onIndex("_OpenStats", &Index::_OpenStats);
    onIndex("_Checking", &Index::_Checking);
    auto onDev = [&scene, &ops](const std::string& name, void (DeveloperMode::*op)()) {
        ops.Register("GameManager." + name, [&scene, op](const std::string&) {
            if (DeveloperMode* developer = scene.Single<DeveloperMode>()) (developer->*op)();
        });
    };
    onDev("_Dev1", &DeveloperMode::_Dev1);
    onDev("_Dev2", &DeveloperMode::_Dev2);
    onDev("_Dev3", &DeveloperMode::_Dev3);
    onDev("_Dev4", &DeveloperMode::_Dev4);
}

}  // namespace

void RegisterCollectionOperations(engine::Scene& scene) {
    RegisterSelection(scene);
    RegisterEntries(scene);
    RegisterBook(scene);
}

}  // namespace game
