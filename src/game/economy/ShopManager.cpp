// Opening boxes: the farm box's four outcomes, the ranch box's animal, and the panels that show them.

#include "game/economy/ShopManager.h"

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/hub/ResourceLedger.h"
#include "game/hub/Vibration.h"
#include "game/presentation/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace game {

namespace {

// Diamonds a farm box pays, inclusive.
constexpr int kFarmDiamondsLowest = 2;
constexpr int kFarmDiamondsHighest = 6;

void SetText(const engine::Ref<engine::UIText>& field, const std::string& text) { field->SetText(text); }

void ShowSprite(const engine::Ref<engine::UIImage>& image, const engine::SpritePtr& sprite) {
    image->sprite = sprite;
    // Full white at full alpha, so a tint or transparency left on the image does not carry over to
    // the new sprite.
    image->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) { object->SetActive(active); }

}  // namespace

ShopManager* ShopManager::MyInstance(engine::Scene& scene) { return scene.Single<ShopManager>(); }

void ShopManager::RegisterOperations(engine::Scene& scene) {
    // The shop is looked up at each call, so operations may be registered before it exists and do
    // nothing until then. The handlers hold the scene by reference, so it must outlive them. A box
    // opened this way costs nothing, since payment is taken in ShopItem, and it closes the shop
    // panel for its result.
    scene.operations().Register("ShopManager.OpenBox", [&scene](const std::string& box) {
        if (ShopManager* shop = MyInstance(scene)) shop->OpenBox(box, true);
    });
    scene.operations().Register("ShopManager.ShopPrompt", [&scene](const std::string& code) {
        if (ShopManager* shop = MyInstance(scene)) shop->ShopPrompt(code);
    });
    scene.operations().Register("ShopManager._CloseBoxResult", [&scene](const std::string&) {
        if (ShopManager* shop = MyInstance(scene)) shop->_CloseBoxResult();
    });
}

// The box methods use both references unchecked, so this must run before any box is opened.
void ShopManager::Start() {
    ui = scene().Single<UIManager>();
    animal_M = scene().Single<AnimalManager>();
}

// The locked pool is rebuilt before every draw, because GiveBox leaves a won animal in it and a
// shop offer can unlock one in between. The OPENED trigger is set after the result panel, which is
// what switches the matching display on. An unknown name draws nothing.
void ShopManager::OpenBox(const std::string& boxNameCAPS, bool hideBox) {
    Log("BOX: Opened " + boxNameCAPS);
    if (boxNameCAPS == "BOXA") {
        ReloadAnimalList();
        OpenFarmBox(hideBox);
        ui->shopBoxFarmAnim->SetTrigger("OPENED");
    } else if (boxNameCAPS == "BOXB") {
        ReloadAnimalList();
        GiveBox("BOXB", hideBox);
        ui->shopBoxAnim->SetTrigger("OPENED");
    }
    animal_M->GetAllUnlocked();
}

void ShopManager::OpenFarmBox(bool hideBox) {
    engine::RandomSource& random = scene().random();
    const int r = random.Range(1, 101);
    // Running upper bounds on the draw: odds of 25 and 5 give 25 and 30, so a draw of 28 is
    // "nothing". An outcome with odds of 0 gets no numbers, and coins take whatever the first
    // three leave.
    const int animalTop = farmBoxOdds.animal, nothingTop = animalTop + farmBoxOdds.nothing;
    if (r <= animalTop) {
        GiveBox("BOXA", hideBox);
    } else if (r <= nothingTop) {
        ShopPrompt("BOX NOTHING");
    } else if (r <= nothingTop + farmBoxOdds.diamonds) {
        const int diamonds = random.Range(kFarmDiamondsLowest, kFarmDiamondsHighest + 1);
        Log("BOX: We get " + std::to_string(diamonds) + " diamonds");
        PayFarmBox(Resource::Diamond, diamonds, hideBox);
    } else {
        // Range leaves out its upper end, so a reference amount of 500 pays 300 to 399 coins.
        const int coins = random.Range(boxACoinReward - 200, boxACoinReward - 100);
        Log("BOX: We get " + std::to_string(coins) + " coins");
        PayFarmBox(Resource::Coin, coins, hideBox);
    }
}

// The ledger is credited before anything is shown, so the prize does not depend on the player
// closing the result panel.
void ShopManager::PayFarmBox(Resource resource, int amount, bool hideBox) {
    const bool diamonds = resource == Resource::Diamond;
    scene().Single<ResourceLedger>()->Add(resource, amount);
    ShowSprite(ui->shopBoxFarmRewardImage, diamonds ? diamondSprite : coinSprite);
    SetText(ui->animalNameFarmBox, "");
    // Coins or diamonds are no new animal: the farm box says "Your prize" instead.
    ShowFarmTitle(currencyTitleEntry);
    ShopPromptBox(diamonds ? "BOXA FAIL DIAMOND" : "BOXA FAIL", std::to_string(amount), hideBox);
}

void ShopManager::ReloadAnimalList() {
    // Without the clear, animals from earlier rebuilds would stay in the pool, some of them
    // unlocked since and others listed twice with a doubled chance.
    animal_M->animalsNormalLocked.clear();
    for (AnimalPicture* entry : animal_M->animals)
        if (entry && !entry->unlocked) animal_M->animalsNormalLocked.push_back(entry);
}

void ShopManager::GiveBox(const std::string& boxName, bool hideShop) {
    scene().Single<Vibration>()->VibrateNow();
    const std::string result = boxName + " SUCCESS";
    std::vector<AnimalPicture*>& pool = animal_M->animalsNormalLocked;
    if (pool.empty()) {
        ShopPrompt("BOX COMPLETE");
        return;
    }
    // The index runs from 0 to size - 1, giving each locked animal the same chance; the empty
    // check above must come first, as an empty pool has no element to refer to.
    AnimalPicture& prize = *pool[static_cast<size_t>(scene().random().Range(0, static_cast<int>(pool.size())))];
    prize.RewardAnimal();
    ShowAnimalPrize(boxName, prize);
    ShopPromptBox(result, prize.gameObject().name, hideShop);
}

void ShopManager::ShowAnimalPrize(const std::string& boxName, const AnimalPicture& prize) {
    const bool farm = boxName == "BOXA";
    ShowSprite(farm ? ui->shopBoxFarmRewardImage : ui->shopBoxRewardImage, prize.gameplaySprite);
    // A coin or diamond prize may have left the farm box saying "Your prize".
    if (farm) ShowFarmTitle(animalTitleEntry);
    // The player reads the animal's name in their language, never its roster key.
    const engine::LocalizationService* strings = scene().services().localization;
    // An entry id of 0 or a missing localization service leaves the name blank.
    const long long entry = prize.nameEntryId;
    const std::string shown = strings && entry != 0 ? strings->GetString("String Table", entry) : "";
    SetText(farm ? ui->shopBoxFarmRewardText : ui->shopBoxRewardText, shown);
    SetText(farm ? ui->animalNameFarmBox : ui->animalNameBox, "");
    Log(std::string(farm ? "LOCALIZATION - FARM" : "LOCALIZATION - RANCH") + ": The ID is " + std::to_string(entry));
}

// Both displays are switched off first, so one left from an earlier result cannot show beside the
// new one. For an animal the reward text is already set by ShowAnimalPrize, and `prize` is only
// recorded and logged; for currency `prize` is the amount, so "4" reads "x4".
void ShopManager::ShopPromptBox(const std::string& promptCAPS, const std::string& prize, bool hideShop) {
    if (hideShop) ui->_HideAnimCanvas(ui->canvasShop);
    shopHiddenForResult_ = hideShop;
    ui->_ShowCanvas(ui->canvasBoxRewarded);
    SetActive(ui->shopBox, false);
    SetActive(ui->shopBoxFarm, false);
    lastBoxResult = promptCAPS;
    lastBoxPrize = prize;
    if (promptCAPS == "BOXA SUCCESS" || promptCAPS == "BOXB SUCCESS") {
        const bool farm = promptCAPS == "BOXA SUCCESS";
        SetActive(farm ? ui->shopBoxFarm : ui->shopBox, true);
        Log("BOX: We unlocked: " + prize);
    } else if (promptCAPS == "BOXA FAIL" || promptCAPS == "BOXA FAIL DIAMOND") {
        SetActive(ui->shopBoxFarm, true);
        SetText(ui->shopBoxFarmRewardText, "x" + prize);
        Log("BOX: We got " + prize + (promptCAPS == "BOXA FAIL" ? " coins" : " diamonds"));
    }
}

// Only a display still active in the hierarchy gets the trigger, so this comes before the panel is
// hidden. The flag is cleared at the end, so a second call does not bring the shop back again.
void ShopManager::_CloseBoxResult() {
    // The displays' reward state ends; its behaviour hides the panel and puts the display away.
    for (const auto* anim : {&ui->shopBoxAnim, &ui->shopBoxFarmAnim})
        if (*anim && (*anim)->gameObject().ActiveInHierarchy()) (*anim)->SetTrigger("CLOSE");
    ui->_HideCanvas(ui->canvasBoxRewarded);
    if (shopHiddenForResult_) ui->_ShowAnimCanvas(ui->canvasShop);
    shopHiddenForResult_ = false;
}

void ShopManager::ShowFarmTitle(long long entry) {
    if (!ui->shopBoxFarmLocalText || entry == 0) return;
    ui->shopBoxFarmLocalText->SetEntry("String Table", entry);
    ui->shopBoxFarmLocalText->RefreshString();
}

}  // namespace game
