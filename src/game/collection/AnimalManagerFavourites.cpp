// Favourites: up to maxFavourites animals marked from the statistics panel. The mark is stored in the
// animal's statistics record; a favourite's copy in the favourites page is shown.

#include <string>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/Index.h"
#include "game/presentation/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

std::string Name(const AnimalPicture& entry) { return std::string(AnimalName(entry.animalType)); }

std::string FavouriteCount(const AnimalManager& manager) {
    return std::to_string(manager.favoritedAnimals.size()) + "/" + std::to_string(manager.maxFavourites);
}

}  // namespace

// Searches the copies on the favourites page by animal type. The result is null when no copy
// matches, as before InstantiateInFavourites has filled the list, so callers test it.
Index* AnimalManager::FavouriteIndexOf(Animal animal) const {
    for (Index* index : allFavoriteIndexList)
        if (index->myAnimal->animalType == animal) return index;
    return nullptr;
}

// Toggles the mark of the entry ShowStats last opened. The entry's flag, favoritedAnimals, the
// panel's marker and the copy on the favourites page have to change together, or the count and the
// book would disagree.
void AnimalManager::_Favourited() {
    if (!currentStatPicture) return;  // no entry is open in the statistics panel yet
    AnimalPicture& entry = *currentStatPicture;
    if (entry.favorited) {
        Log("UN-FAVOURITE: We have to reverse the favourite");
        entry.favorited = false;
        statAnimator->SetTrigger("CHANGED");
        statAnimator->SetBool("FAV", false);
        // The list holds pointers, but the match is made on the animal type. Entries passed over
        // are only logged.
        for (auto it = favoritedAnimals.begin(); it != favoritedAnimals.end(); ++it) {
            if ((*it)->animalType != entry.animalType) {
                Log("UN-FAVOURITE: This one does not match = " + Name(**it));
                continue;
            }
            Log("UN-FAVOURITE: We have found a match. From the list = " + Name(**it) +
                "Current selected = " + Name(entry));
            // Erasing invalidates the iterator, so the code below uses entry instead, and the
            // break leaves the loop before the iterator could be advanced.
            favoritedAnimals.erase(it);
            if (Index* copy = FavouriteIndexOf(entry.animalType)) {
                Log("FAVOURITE: We found a match and we have set it active in the fav group");
                // The copy is hidden, not destroyed: every animal got one when the page was built,
                // and marking it again only has to show it.
                copy->gameObject().SetActive(false);
            }
            break;
        }
        favouritedImage->SetActive(false);
    } else {
        Log("FAVOURITE: Current Space " + FavouriteCount(*this));
        // Tested before the push, so adding here cannot take the list past the limit: with a limit
        // of 3, a list of 2 grows to 3 and the next request opens the full notice with nothing
        // marked.
        if (static_cast<int>(favoritedAnimals.size()) < maxFavourites) {
            Log("FAVOURITE: We have enough space");
            entry.favorited = true;
            favoritedAnimals.push_back(&entry);
            favouritedImage->SetActive(true);
            statAnimator->SetTrigger("CHANGED");
            statAnimator->SetBool("FAV", true);
            if (Index* copy = FavouriteIndexOf(entry.animalType)) {
                Log("FAVOURITE: We found a match and we have set it active in the fav group");
                copy->gameObject().SetActive(true);
            }
            Log("FAVOURITE: We have " + std::to_string(favoritedAnimals.size()) + " in the list now");
        } else {
            Log("FAVOURITE: Not enough space");
            UIManager& screens = *scene().Single<UIManager>();
            screens._ShowCanvas(screens.indexFavoriteFull);
        }
    }
    indexFavouriteText->SetText(FavouriteCount(*this));
    // Must follow the flag change, because the records are written from each entry's favorited
    // flag. The list itself is not stored; LoadStats rebuilds it from those flags, in roster
    // order.
    SaveStats();
    _UpdateIndex();
}

}  // namespace game
