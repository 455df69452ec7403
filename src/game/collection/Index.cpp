// A book entry: its look, the statistics panel it opens and its step of the developer sequence.

#include "game/collection/Index.h"

#include <algorithm>
#include <string>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/hub/DeveloperMode.h"

namespace game {

namespace {

// An entry may be without the object, for instance a star that was never set; it is then left
// alone.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void Index::Start() {
    if (myAnimal && myAnimal->animalType == Animal::Chicken) SetActive(starImage, myAnimal->favorited);
}

void Index::Tint(bool unlocked) { animalImage->color = unlocked ? kUnlockedTint : kLockedTint; }

// Works in both states of the animal: only an unlocked one opens and saves statistics, but the
// frame's look is refreshed at the end either way.
void Index::_OpenStats() {
    if (myAnimal->unlocked) {
        animal_M->ShowStats(*myAnimal);
        SetActive(starImage, myAnimal->favorited);
        // Copies the text from the entry's own label, so the panel shows the name just as the book
        // does.
        animal_M->statNameText->SetText(animalNameText->text);
        animal_M->SaveStats();
    } else {
        // A locked animal tells how to get it; its statistics stay closed.
        animal_M->ShowLocked(*myAnimal, animalNameText->text);
    }
    ToggleFavorite();
}

void Index::_Checking() {
    if (!myAnimal) return;  // a book entry not yet given its animal
    DeveloperMode& hub = *developerMode;
    const auto& sequence = animal_M->developerSequence;
    const auto step = std::find(sequence.begin(), sequence.end(), myAnimal->animalType);
    // Position of the first match in the sequence, or -1 when the animal is not part of it. The
    // third animal gives 2 and so runs _Dev3.
    const long position = step == sequence.end() ? -1 : step - sequence.begin();
    switch (position) {
        case 0:
            hub._Dev1();
            break;
        case 1:
            hub._Dev2();
            break;
        case 2:
            hub._Dev3();
            break;
        case 3:
            hub._Dev4();
            break;
        // Takes -1 as well as positions from 4 up: pressing an animal outside the four steps sets
        // the counter back to 0.
        default:
            hub.DEVELOPER.devNumber = 0;
            break;
    }
    // Logged after the switch, so the number is the counter as this press left it.
    Log("INDEX: " + std::string(AnimalName(myAnimal->animalType)) + " pressed, developer step " +
        std::to_string(hub.DEVELOPER.devNumber));
}

// Changes no flag despite its name: it reads `favorited` and sets the frame to match, so calling
// it twice gives the same look.
void Index::ToggleFavorite() {
    if (myAnimal->favorited)
        FavSprites();
    else
        SetLook(backgroundNormSprite, bottomNormSprite, borderNormSprite);
}

void Index::FavSprites() { SetLook(backgroundFavSprite, bottomFavSprite, borderFavSprite); }

void Index::SetLook(const engine::SpritePtr& background, const engine::SpritePtr& bottom,
                    const engine::SpritePtr& border) {
    backgroundImage->sprite = background;
    bottomImage->sprite = bottom;
    borderImage->sprite = border;
}

}  // namespace game
