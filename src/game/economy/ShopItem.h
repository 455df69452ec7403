#pragma once
// One offer of the shop screen: a farm box, a ranch box or one named animal, for a price in coins
// or diamonds. Its buy control calls PurchaseItem; an animal the player already has shows as owned
// on that control, which then does not click.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace engine {
class LocalizeStringEvent;
class Scene;
}  // namespace engine

namespace game {

class UIManager;
class ShopManager;
class AnimalPicture;

/// What an offer sells.
enum class Item { None = 0, Animal = 1, BoxA = 2, BoxB = 3 };
/// What an animal offer is paid with.
enum class Currency { Coin = 0, Diamond = 1 };

/// An offer of the shop.
class ShopItem : public engine::Component {
public:
    /// The screens, looked up in the hub before the first frame.
    engine::Ref<UIManager> ui;
    /// The shop, looked up in the hub before the first frame.
    engine::Ref<ShopManager> shop;
    /// The offer is a box.
    bool isBox = false;
    /// What is sold.
    Item shopItem = Item::None;
    /// The currency of an animal offer.
    Currency currencyItem = Currency::Coin;
    /// The price in that currency (boxes: coins for the farm box, diamonds for the ranch box).
    int cost = 0;
    /// Shows the price.
    engine::Ref<engine::UIText> costText;
    /// The animal an animal offer unlocks; may be unset.
    engine::Ref<AnimalPicture> animalUnlocked;
    /// The offer's picture.
    engine::Ref<engine::UIImage> picture;
    /// The currency icon beside the price.
    engine::Ref<engine::UIImage> miniImage;
    /// The buy control and its label's binding (may be unset).
    engine::Ref<engine::UIButton> buyButton;
    engine::Ref<engine::LocalizeStringEvent> buyLabel;
    /// The label's entries: "Buy", and "Owned" for an animal already unlocked. Set by the scene.
    long long buyEntry = 0;
    long long ownedEntry = 0;
    /// True while an animal offer shows its animal as owned.
    bool showsOwned = false;

    /// Registers "ShopItem.PurchaseItem" with the offer's object name as the argument.
    static void RegisterOperations(engine::Scene& scene);

    /// Finds the hub, takes the screens and the shop, and shows price and picture.
    void Start() override;
    /// Shows the price, the currency icon and an animal offer's picture.
    void SetValues();
    /// Follows the animal's unlock however it came (bought here, from a box, erased with all progress).
    void Update() override;
    /// Buys this offer.
    void PurchaseItem();
    /// Pays for an animal offer.
    void PurchaseNow();
    /// Unlocks the offer's animal.
    void GiveReward();

private:
    /// Pays for a box in its currency and opens it; "NO COIN" when the balance is short.
    void PurchaseBox();
    /// Shows the buy control as "Owned" (not clickable, no price) or as "Buy".
    void ShowOwned(bool owned);
};

}  // namespace game
