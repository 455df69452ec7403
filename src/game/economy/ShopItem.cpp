// Buying an offer: boxes are paid and opened, animal offers are paid and unlocked, and every refusal
// says why on the shop's message panel.

#include "game/economy/ShopItem.h"

#include "game/collection/AnimalPicture.h"
#include "game/economy/ShopManager.h"
#include "game/hub/ResourceLedger.h"
#include "game/presentation/UIManager.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

void ShopItem::RegisterOperations(engine::Scene& scene) {
    scene.operations().Register("ShopItem.PurchaseItem", [&scene](const std::string& offer) {
        engine::GameObject* object = scene.Find(offer);
        ShopItem* item = object ? object->GetComponent<ShopItem>() : nullptr;
        if (!item) {
            scene.log().Write("SHOP: no offer named '" + offer + "'");
            return;
        }
        item->PurchaseItem();
    });
}

void ShopItem::Start() {
    ui = scene().Single<UIManager>();
    shop = scene().Single<ShopManager>();
    SetValues();
}

void ShopItem::SetValues() {
    const bool diamonds = shopItem == Item::BoxB || (shopItem == Item::Animal && currencyItem == Currency::Diamond);
    miniImage->sprite = diamonds ? shop->diamondSprite : shop->coinSprite;
    costText->SetText(std::to_string(cost));
    if (isBox || !animalUnlocked) return;
    ShowOwned(animalUnlocked->unlocked);
    if (!picture) return;  // an offer card without a picture of its own
    picture->sprite = animalUnlocked->gameplaySprite;
    picture->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    picture->preserveAspect = true;
}

void ShopItem::Update() {
    if (!isBox && animalUnlocked && animalUnlocked->unlocked != showsOwned) ShowOwned(animalUnlocked->unlocked);
}

void ShopItem::ShowOwned(bool owned) {
    showsOwned = owned;
    // An owned animal has no price to pay: the control reads "Owned" in a plain, settled look.
    miniImage->gameObject().SetActive(!owned);
    costText->gameObject().SetActive(!owned);
    if (buyButton) buyButton->interactable = !owned;
    if (buyLabel && ownedEntry != 0) buyLabel->SetEntry(buyLabel->tableName, owned ? ownedEntry : buyEntry);
}

void ShopItem::PurchaseItem() {
    if (isBox) {
        PurchaseBox();
        return;
    }
    if (shopItem != Item::Animal) return;
    if (!animalUnlocked) {
        shop->ShopPrompt("NO SCRIPT");
    } else if (animalUnlocked->unlocked) {
        shop->ShopPrompt("ALREADY UNLOCKED");
    } else {
        PurchaseNow();
    }
}

void ShopItem::PurchaseBox() {
    if (shopItem != Item::BoxA && shopItem != Item::BoxB) return;
    const bool ranch = shopItem == Item::BoxB;
    ResourceLedger& ledger = *scene().Single<ResourceLedger>();
    const int balance = ranch ? ledger.Diamonds() : ledger.Coins();
    if (balance < cost) {
        // Either box says "not enough coins", whatever it is paid with.
        shop->ShopPrompt("NO COIN");
        Log("SHOP: Not enough money");
        return;
    }
    ledger.Subtract(ranch ? Resource::Diamond : Resource::Coin, cost);
    shop->OpenBox(ranch ? "BOXB" : "BOXA", true);
}

void ShopItem::PurchaseNow() {
    const bool diamonds = currencyItem == Currency::Diamond;
    ResourceLedger& ledger = *scene().Single<ResourceLedger>();
    const int balance = diamonds ? ledger.Diamonds() : ledger.Coins();
    if (balance < cost) {
        shop->ShopPrompt(diamonds ? "NO DIAMOND" : "NO COIN");
        Log(diamonds ? "SHOP: Not enough diamonds" : "SHOP: Not enough money");
        return;
    }
    ledger.Subtract(diamonds ? Resource::Diamond : Resource::Coin, cost);
    GiveReward();
}

void ShopItem::GiveReward() {
    if (animalUnlocked->unlocked) {
        shop->ShopPrompt("ALREADY UNLOCKED");
        return;
    }
    shop->ShopPrompt("PURCHASED");
    // The offer's price is the whole price: the animal is unlocked without charging its coin unlock
    // cost on top, so a paid offer always delivers its animal.
    animalUnlocked->RewardAnimal();
    if (animalUnlocked->currentSprite) animalUnlocked->currentSprite->sprite = animalUnlocked->gameplaySprite;
}

}  // namespace game
