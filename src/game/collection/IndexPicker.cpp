/*
 * Fills one group button of the book. Start collects the group's roster entries once, then
 * UpdateProgress and StartPicker draw the count and the look. Later calls of UpdateProgress
 * recount over that same list, so an entry added to the roster afterwards is not counted.
 */
#include "game/collection/IndexPicker.h"

#include <string>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "platform/scene/Scene.h"

namespace game {

void IndexPicker::Start() {
    for (AnimalPicture* entry : scene().Single<AnimalManager>()->animals)
        if (entry->animalGroup == group) animalPictures.push_back(entry);
    UpdateProgress();
    StartPicker();
}

void IndexPicker::UpdateProgress() {
    // Leaves the count, the text and the bar as they are.
    if (group == IndexGroup::Favourites) return;
    currentUnlocked = 0;
    for (const AnimalPicture* entry : animalPictures)
        if (entry->unlocked) ++currentUnlocked;
    const int size = static_cast<int>(animalPictures.size());
    currentProgressText->SetText(std::to_string(currentUnlocked) + "/" + std::to_string(size));
    // A group without entries shows 0/0 and an empty bar.
    progress = size > 0 ? static_cast<float>(currentUnlocked) / static_cast<float>(size) : 0.0f;
    // With 3 of 12 unlocked the text is "3/12" and the bar is filled to 0.25.
    imageProgress->fillAmount = progress;
}

void IndexPicker::StartPicker() {
    imageAnimal->sprite = animalSprite;
    imageBorder->color = color;
    imageInside->color = color;
}

}  // namespace game
