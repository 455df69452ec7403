#include "game/collection/CollectionOperations.h"

#include <functional>
#include <optional>
#include <string>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/hub/RunnerSelection.h"
#include "game/presentation/UIManager.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

std::optional<bool> ParseSwitch(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

// The roster entry whose object has that name; runner clones share the names, so only the roster is
// searched.
AnimalPicture* RosterEntry(engine::Scene& scene, const std::string& name) {
    auto* animals = scene.Single<AnimalManager>();
    if (!animals) return nullptr;
    for (AnimalPicture* entry : animals->animals)
        if (entry && entry->gameObject().name == name) return entry;
    return nullptr;
}

void RegisterSelection(engine::Scene& scene) {
    engine::OperationRegistry& ops = scene.operations();
    auto onSwitch = [&scene, &ops](const std::string& name, void (RunnerSelection::*op)(bool)) {
        ops.Register("GameManager." + name, [&scene, name, op](const std::string& argument) {
            const std::optional<bool> on = ParseSwitch(argument);
            RunnerSelection* selection = scene.Single<RunnerSelection>();
            if (selection && on) (selection->*op)(*on);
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

}  // namespace

void RegisterCollectionOperations(engine::Scene& scene) {
    RegisterSelection(scene);
    RegisterEntries(scene);
}

}  // namespace game
