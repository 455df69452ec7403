#pragma once
// One reward box of the pick-a-box reward: pressed, it opens, makes every box unpressable and
// draws its prize (an animal while more than three are locked, else coins or diamonds); its opening
// look then reveals the prize and the prize panel.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Coroutine.h"
#include "platform/ui/UIImage.h"

namespace engine {
class Animator;
class Scene;
}  // namespace engine

namespace game {

class AdManager;

/// A reward box's prize draw and reveal.
class InterstitialAdsReward : public engine::Component {
public:
    /// The ad bookkeeping, looked up as the box wakes (a box is cloned, never wired).
    engine::Ref<AdManager> adManager;
    /// The box's pressable image.
    engine::Ref<engine::UIImage> selfImage;
    /// Enabled when the prize appears.
    engine::Ref<engine::UIImage> boxImage;
    /// Shows the prize.
    engine::Ref<engine::UIImage> prizeImage;
    /// The prize item's animation ("APPEAR").
    engine::Ref<engine::Animator> itemPrize;
    /// The box's animation ("LAND", "OPEN").
    engine::Ref<engine::Animator> anim;
    /// What the box held, for the dump: "ANIMAL", "COIN" or "DIAMOND" ("" while closed).
    std::string prizeKind;
    /// The amount or the animal's name.
    std::string prize;

    /// Registers "InterstitialAdsReward._OpenInterstitialBox" with the box's object name.
    static void RegisterOperations(engine::Scene& scene);

    /// Finds the ad bookkeeping and the hub as soon as the box is cloned, so it opens on any frame.
    void Awake() override;
    /// Opens this box and grants its prize.
    void _OpenInterstitialBox();
    /// Starts the reveal of the prize.
    void _StartOtherAnim();
    /// Shows the prize, waits two seconds, then shows the prize panel.
    engine::Coroutine _EnableBackBox();

private:
    /// A coin or diamond prize from the ad bookkeeping's ranges.
    void PayCurrency(bool diamonds);
    /// An animal prize; false when three or fewer animals are locked.
    bool GiveAnimal();
};

}  // namespace game
