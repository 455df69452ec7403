// A locked animal's book entry: a notice with its silhouette and name and how it is got (its
// price in the shop, or the boxes), instead of the statistics of an animal the player does not own.

#include <string>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/Index.h"
#include "game/presentation/UIManager.h"
#include "platform/localization/LocalizationService.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

std::string WithNumber(std::string line, int number) {
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(number));
    return line;
}

}  // namespace

std::string AnimalManager::HowToGet(const AnimalPicture& entry) const {
    const engine::LocalizationService* words = scene().services().localization;
    if (entry.shopPrice <= 0)
        return engine::LocalizationService::Translate(words, "Found in a ranch box or a farm box");
    const char* line = entry.shopPriceInDiamonds ? "In the shop for {0} diamonds" : "In the shop for {0} coins";
    return WithNumber(engine::LocalizationService::Translate(words, line), entry.shopPrice);
}

void AnimalManager::ShowLocked(const AnimalPicture& entry, const std::string& shownName) {
    lockedAnimalPicture->sprite = entry.gameplaySprite;
    lockedAnimalPicture->color = Index::kLockedTint;
    lockedAnimalName->SetText(shownName);
    lockedAnimalHow->SetText(HowToGet(entry));
    scene().Single<UIManager>()->_ShowCanvas(lockedAnimalPanel);
}

}  // namespace game
