// The collection book: one entry per animal in its group's page and one in the favourites page,
// built once before the manager's first frame and refreshed by the book's controls.

#include <algorithm>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/Index.h"
#include "game/collection/IndexPicker.h"
#include "game/hub/DeveloperMode.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/Scene.h"

namespace game {

engine::Ref<engine::GameObject> AnimalManager::ContainerOf(IndexGroup group) const {
    switch (group) {
        case IndexGroup::Unreal:
            return indexUnreal;
        case IndexGroup::MagicalMisfits:
            return indexMagicalMisfits;
        case IndexGroup::CluckinChaos:
            return indexCluckinChaos;
        case IndexGroup::Classics:
            return indexClassics;
        case IndexGroup::ForestFriends:
            return indexForestFriends;
        case IndexGroup::PrimePicks:
            return indexPrimePicks;
        case IndexGroup::TinyAndAdorable:
            return indexTinyAndAdorable;
        case IndexGroup::SafariSquad:
            return indexSafariSquad;
        case IndexGroup::SlimeAndScales:
            return indexSlimeAndScale;
        case IndexGroup::TheOddLot:
            return indexTheOddLot;
        case IndexGroup::Favourites:
            return indexFavorites;
    }
    return {};
}

Index& AnimalManager::CloneIndex(AnimalPicture& entry, const char* prefix) {
    engine::GameObject& object = scene().Instantiate(*indexTemplate, {}, indexParent.Get());
    // Named after its animal, so scripts and logs can tell the 172 entries apart.
    object.name = prefix + entry.gameObject().name;
    Index& index = *object.GetComponent<Index>();
    index.myAnimal = &entry;
    index.animalNameLocale->SetEntry("String Table", entry.nameEntryId);
    index.animalNameLocale->RefreshString();
    index.animalImage->sprite = entry.gameplaySprite;
    index.developerMode = scene().Single<DeveloperMode>();
    index.animal_M = this;
    return index;
}

void AnimalManager::InstantiateIndexes() {
    // Book order is name order: the same dictionary order as runner cycling, over the whole roster.
    animalIndexes = ByName(animals);
    for (AnimalPicture* entry : animalIndexes) {
        // A value outside the ten groups keeps the previous entry's container.
        if (engine::Ref<engine::GameObject> container = ContainerOf(entry->animalGroup);
            entry->animalGroup != IndexGroup::Favourites && container)
            indexParent = container;
        Index& index = CloneIndex(*entry, "Index");
        allIndexList.push_back(&index);
        index.Tint(entry->unlocked);
    }
}

void AnimalManager::InstantiateInFavourites() {
    indexParent = indexFavorites;
    for (AnimalPicture* entry : animalIndexes) {
        Index& index = CloneIndex(*entry, "Favourite");
        allFavoriteIndexList.push_back(&index);
        index.Tint(true);
        index.starImage->SetActive(true);
        index.FavSprites();
        if (!entry->favorited) index.gameObject().SetActive(false);
    }
}

void AnimalManager::_UpdateIndex() {
    for (Index* index : allIndexList) {
        const AnimalPicture& entry = *index->myAnimal;
        index->Tint(entry.unlocked);
        // A locked entry keeps its star and frame: only its tint says it is locked.
        if (!entry.unlocked) continue;
        index->starImage->SetActive(entry.favorited);
        index->ToggleFavorite();
    }
}

void AnimalManager::_UpdateAllIndexes() {
    for (IndexPicker* picker : animalIndexPickers) picker->UpdateProgress();
}

void AnimalManager::_UpdateMasterProgress() {
    currentMaxIndexProgress = static_cast<int>(
        std::count_if(animals.begin(), animals.end(), [](const AnimalPicture* entry) { return entry->unlocked; }));
    const int size = static_cast<int>(animals.size());
    maxIndexProgressText->SetText(std::to_string(currentMaxIndexProgress) + "/" + std::to_string(size));
    imageMaxIndexProgress->fillAmount =
        size > 0 ? static_cast<float>(currentMaxIndexProgress) / static_cast<float>(size) : 0.0f;
}

}  // namespace game
