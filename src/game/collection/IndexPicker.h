#pragma once
// The button of one group of the collection book: the group's picture framed in its colour, and how
// many of its animals are unlocked as "n/size" and a fill bar.

#include <vector>

#include "game/collection/IndexGroup.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace game {

class AnimalPicture;

/// A group picker of the collection book.
class IndexPicker : public engine::Component {
public:
    /// The hub, through its references; found before the first frame.
    /// The group it stands for.
    IndexGroup group = IndexGroup::Unreal;
    /// The group's picture.
    engine::SpritePtr animalSprite;
    /// The group's colour.
    engine::Color color;
    /// The roster entries of the group, in roster order.
    std::vector<AnimalPicture*> animalPictures;
    /// Unlocked entries of the group.
    int currentUnlocked = 0;
    /// currentUnlocked over the group's size.
    float progress = 0.0f;
    /// Shows "n/size".
    engine::Ref<engine::UIText> currentProgressText;
    /// The progress bar.
    engine::Ref<engine::UIImage> imageProgress;
    /// Frame and inside, tinted in the group's colour, and the group's picture.
    engine::Ref<engine::UIImage> imageBorder;
    engine::Ref<engine::UIImage> imageInside;
    engine::Ref<engine::UIImage> imageAnimal;

    /// Gathers the group's entries, shows the count and the group's look.
    void Start() override;
    /// Recounts the unlocked entries; the favourites picker shows no count.
    void UpdateProgress();
    /// Shows the group's picture and colour.
    void StartPicker();
};

}  // namespace game
