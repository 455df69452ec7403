#pragma once
// One entry of the collection book: the animal's picture (white when unlocked, a black silhouette
// when locked), its name in the player's language, the favourite star and the frame's normal or
// favourite look. Each animal has one entry in its group's page and one in the favourites page.

#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace engine {
class LocalizeStringEvent;
}  // namespace engine

namespace game {

class AnimalManager;
class AnimalPicture;
class DeveloperMode;

/// A book entry of one animal.
class Index : public engine::Component {
public:
    /// Tint of an unlocked animal's picture.
    static constexpr engine::Color kUnlockedTint{1.0f, 1.0f, 1.0f, 1.0f};
    /// Tint of a locked animal's picture: a black silhouette.
    static constexpr engine::Color kLockedTint{0.0f, 0.0f, 0.0f, 1.0f};

    /// The animal's picture.
    engine::Ref<engine::UIImage> animalImage;
    /// The roster entry shown; set right after cloning.
    engine::Ref<AnimalPicture> myAnimal;
    /// The name label.
    engine::Ref<engine::UIText> animalNameText;
    /// Keeps the name label in the player's language.
    engine::Ref<engine::LocalizeStringEvent> animalNameLocale;
    /// The hub, through the developer panel's state and its hidden sequence.
    engine::Ref<DeveloperMode> developerMode;
    /// The roster's owner.
    engine::Ref<AnimalManager> animal_M;
    /// The favourite star.
    engine::Ref<engine::GameObject> starImage;
    /// Background, with its normal and favourite look.
    engine::Ref<engine::UIImage> backgroundImage;
    engine::SpritePtr backgroundNormSprite;
    engine::SpritePtr backgroundFavSprite;
    /// Border, with its normal and favourite look.
    engine::Ref<engine::UIImage> borderImage;
    engine::SpritePtr borderNormSprite;
    engine::SpritePtr borderFavSprite;
    /// Bottom strip, with its normal and favourite look.
    engine::Ref<engine::UIImage> bottomImage;
    engine::SpritePtr bottomNormSprite;
    engine::SpritePtr bottomFavSprite;

    /// Chicken's entry shows its star when Chicken is a favourite; others wait for the next refresh.
    void Start() override;

    /// Opens the statistics panel for an unlocked animal, or the notice of how to get a locked one,
    /// then refreshes the frame's look.
    void _OpenStats();
    /// One step of the hidden developer sequence on the hub's step counter.
    void _Checking();
    /// The favourite look when the animal is a favourite, else the normal look.
    void ToggleFavorite();
    /// The favourite look.
    void FavSprites();
    /// Tints the picture white or black.
    void Tint(bool unlocked);

private:
    void SetLook(const engine::SpritePtr& background, const engine::SpritePtr& bottom, const engine::SpritePtr& border);
};

}  // namespace game
