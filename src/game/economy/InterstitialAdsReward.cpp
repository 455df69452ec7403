// A reward box's draw: r from 1 to 100 against animalChances for an animal, else three coin prizes
// to one diamond prize.

#include "game/economy/InterstitialAdsReward.h"

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/AdManager.h"
#include "game/economy/PrizeText.h"
#include "game/economy/ShopManager.h"
#include "game/hub/ResourceLedger.h"
#include "game/presentation/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace game {

namespace {

// An animal prize needs more locked animals than this, so the last few are left for the shop.
constexpr size_t kFewestLockedForAnimal = 3;
// Of the non-animal draws (1 to 100 - animalChances), these first ones pay coins.
constexpr int kCoinDrawTop = 75;
// The prize panel follows the reveal after this long.
constexpr float kPrizePanelSeconds = 2.0f;

// Resetting the colour to opaque white drops any tint or fade left on the image, and enabling it
// covers images that start switched off.
void ShowIcon(engine::UIImage& image, const engine::SpritePtr& sprite) {
    image.sprite = sprite;
    image.color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    image.enabled = true;
}

void ScaleIcon(engine::UIImage& image, float scale) {
    if (auto* rect = image.gameObject().GetComponent<engine::UIRect>()) rect->animatedScale = scale;
}

}  // namespace

// The argument is the box's object name; a name that finds no object, or one without a reward
// component, is ignored.
void InterstitialAdsReward::RegisterOperations(engine::Scene& scene) {
    scene.operations().Register("InterstitialAdsReward._OpenInterstitialBox", [&scene](const std::string& box) {
        engine::GameObject* object = scene.Find(box);
        InterstitialAdsReward* reward = object ? object->GetComponentInChildren<InterstitialAdsReward>() : nullptr;
        if (reward) reward->_OpenInterstitialBox();
    });
}

void InterstitialAdsReward::Awake() { adManager = AdManager::MyInstance(scene()); }

// The prize is drawn and granted at the press; the animations only reveal it. A filled prizeKind
// marks the box as opened, so a second call returns before it can pay again.
void InterstitialAdsReward::_OpenInterstitialBox() {
    if (!prizeKind.empty()) return;
    anim->SetTrigger("OPEN");
    adManager->DisableOtherBoxes();
    UIManager& ui = *scene().Single<UIManager>();
    // The icon is shared by all boxes, and an earlier animal prize may have left it at double
    // size.
    ScaleIcon(*ui.interstitialCurrency, 1.0f);
    engine::RandomSource& random = scene().random();
    // The upper bound of Range is exclusive, so this draws 1 to 100; with animalChances at 10,
    // draws 1 to 10 give an animal.
    if (random.Range(1, 101) <= adManager->animalChances) {
        Log("AD REWARD: Interstitial ad got you an animal!");
        // When too few animals are locked, the box pays coins, never diamonds.
        if (!GiveAnimal()) PayCurrency(false);
        return;
    }
    // With animalChances at 10 this second draw runs from 1 to 90: 1 to 75 pay coins and 76 to 90
    // diamonds, or five to one. Raising animalChances eats into the diamond share only, and from
    // 25 upward no diamonds are drawn.
    PayCurrency(random.Range(1, 101 - adManager->animalChances) > kCoinDrawTop);
}

// The list is reloaded before the pool is measured. Four locked animals are enough, three are not,
// and the refusal comes before any prize state changes, so the caller can still pay currency.
bool InterstitialAdsReward::GiveAnimal() {
    AnimalManager& roster = *scene().Single<AnimalManager>();
    scene().Single<ShopManager>()->ReloadAnimalList();
    std::vector<AnimalPicture*>& pool = roster.animalsNormalLocked;
    if (pool.size() <= kFewestLockedForAnimal) return false;
    AnimalPicture& prizeEntry = *pool[static_cast<size_t>(scene().random().Range(0, static_cast<int>(pool.size())))];
    if (prizeImage) ShowIcon(*prizeImage, prizeEntry.gameplaySprite);
    // Won, not bought: the animal is unlocked without charging its coin unlock cost.
    prizeEntry.RewardAnimal();
    UIManager& ui = *scene().Single<UIManager>();
    // An animal has no amount, so the text of an earlier currency prize is cleared.
    ui.interstitialRewardText->SetText("");
    ScaleIcon(*ui.interstitialCurrency, 2.0f);
    ShowIcon(*ui.interstitialCurrency, prizeEntry.gameplaySprite);
    prizeKind = "ANIMAL";
    prize = prizeEntry.gameObject().name;
    Log("AD REWARD: Name of animal = " + prize);
    return true;
}

// Both ranges exclude their upper end: the default 10 and 20 pay 10 to 19 coins, and 1 and 3 pay 1
// or 2 diamonds. The ledger is credited at once, before the prize panel shows.
void InterstitialAdsReward::PayCurrency(bool diamonds) {
    const AdManager& ads = *adManager;
    const int amount = diamonds ? scene().random().Range(ads.diamondMin, ads.diamondMax)
                                : scene().random().Range(ads.goldMin, ads.goldMax);
    const ShopManager& shop = *scene().Single<ShopManager>();
    const engine::SpritePtr& icon = diamonds ? shop.diamondSprite : shop.coinSprite;
    if (prizeImage) ShowIcon(*prizeImage, icon);
    scene().Single<ResourceLedger>()->Add(diamonds ? Resource::Diamond : Resource::Coin, amount);
    UIManager& ui = *scene().Single<UIManager>();
    ui.interstitialRewardText->SetText(PrizeText(amount));
    ShowIcon(*ui.interstitialCurrency, icon);
    prizeKind = diamonds ? "DIAMOND" : "COIN";
    prize = std::to_string(amount);
}

void InterstitialAdsReward::_StartOtherAnim() { StartCoroutine(_EnableBackBox()); }

// Only the reveal happens here. The panel's icon and text were filled in by the draw, so
// _OpenInterstitialBox has to run first. AdManager::_CloseBoxReward later hides the panel.
engine::Coroutine InterstitialAdsReward::_EnableBackBox() {
    boxImage->enabled = true;
    itemPrize->SetTrigger("APPEAR");
    co_await engine::WaitForSeconds(kPrizePanelSeconds);
    UIManager& ui = *scene().Single<UIManager>();
    ui._ShowCanvas(ui.canvasAdInterstitialPrize);
}

}  // namespace game
