#include "scene/economy/EconomyBuilder.h"

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/AdManager.h"
#include "game/economy/AdsInitializer.h"
#include "game/economy/BoxResetBehaviour.h"
#include "game/economy/InterstitialAdsButton.h"
#include "game/economy/RewardedAdsButton.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/persistence/SaveManager.h"
#include "game/presentation/BoxRewardSound.h"
#include "game/presentation/UIManager.h"
#include "game/run/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIButton.h"
#include "scene/ui/UIArt.h"
#include "scene/ui/UIElementIndex.h"

namespace scene {

namespace {

// The string-table entry "Your prize".
constexpr long long kCurrencyPrizeTitleEntry = 46;

template <class T>
T* PartNamed(const UIElementIndex& elements, const std::string& name) {
    engine::GameObject* object = elements.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// The roster entry of that name among the roster's children (the roster's list fills only at load).
game::AnimalPicture* EntryNamed(const game::AnimalManager& roster, const std::string& name) {
    for (const engine::GameObject* group : roster.gameObject().Children())
        for (engine::GameObject* entry : group->Children())
            if (entry->name == name)
                if (auto* picture = entry->GetComponent<game::AnimalPicture>()) return picture;
    return nullptr;
}

game::Item ItemOf(const OfferDef& offer) {
    if (offer.kind == "farmBox") return game::Item::BoxA;
    if (offer.kind == "ranchBox") return game::Item::BoxB;
    return game::Item::Animal;
}

// The box sounds on the display's key frames: it lands, shakes, bursts and shows its reward.
void AddBoxSounds(engine::Animator& anim, game::BoxRewardSound& sounds) {
    engine::Ref<game::BoxRewardSound> s(&sounds);
    anim.FindState("Drop")->AddEvent(0.35f, [s] { s->_PlayLandingSound(); });
    anim.FindState("Shake")->AddEvent(0.0f, [s] { s->_PlayShakingSound(); });
    anim.FindState("Burst")->AddEvent(0.0f, [s] { s->_PlayReward1Sound(); });
    anim.FindState("Burst")->AddEvent(0.25f, [s] { s->_PlayReward2Sound(); });
}

}  // namespace

EconomyBuilder::EconomyBuilder(engine::Scene& scene, UIArt& art, EconomyContent economy, AdsContent ads,
                               std::vector<engine::ContentError>& errors)
    : scene_(scene), art_(art), economy_(std::move(economy)), ads_(std::move(ads)), errors_(errors) {}

game::ShopManager& EconomyBuilder::MakeShop() {
    shop_ = &scene_.CreateObject("ShopManager").AddComponent<game::ShopManager>();
    return *shop_;
}

engine::GameObject* EconomyBuilder::Element(const UIElementIndex& elements, const std::string& name) {
    engine::GameObject* object = elements.Find(name);
    if (!object) errors_.push_back({EconomyContent::kFileName, 0, "no interface element named " + name});
    return object;
}

void EconomyBuilder::Wire(const UIElementIndex& elements, game::GameManager& hub, game::AdManager& ads,
                          game::SaveManager& save, const engine::Template& rewardBox) {
    adManager_ = &ads;
    shop_->hubRefs = &hub;
    hub.shop_M = shop_;
    save.TIME.adBoxRewardDefaultDelay = economy_.adBoxRewardDefaultDelay;
    save.TIME.adCoinRewardDefaultDelay = economy_.adCoinRewardDefaultDelay;
    WireShop(elements, hub);
    WireAds(elements, ads, rewardBox);
}

void EconomyBuilder::WireShop(const UIElementIndex& elements, game::GameManager& hub) {
    shop_->coinSprite = art_.Icon("coin");
    shop_->diamondSprite = art_.Icon("diamond");
    shop_->boxACoinReward = economy_.boxACoinReward;
    // The farm box's title as the layout binds it, and "Your prize" for a coin or diamond prize.
    if (const auto* title = hub.ui->shopBoxFarmLocalText.Get()) shop_->animalTitleEntry = title->entryId;
    shop_->currencyTitleEntry = kCurrencyPrizeTitleEntry;
    PlaceOffers(elements, *hub.animal_M);
    AnimateBoxDisplays(elements);
}

void EconomyBuilder::PlaceOffers(const UIElementIndex& elements, game::AnimalManager& roster) {
    for (const OfferDef& offer : economy_.offers) {
        engine::GameObject* card = Element(elements, offer.element);
        if (!card) continue;
        auto& item = card->AddComponent<game::ShopItem>();
        item.shopItem = ItemOf(offer);
        item.isBox = item.shopItem != game::Item::Animal;
        item.currencyItem = offer.diamonds ? game::Currency::Diamond : game::Currency::Coin;
        item.cost = offer.cost;
        item.costText = PartNamed<engine::UIText>(elements, offer.element + "Cost");
        item.picture = PartNamed<engine::UIImage>(elements, offer.element + "Picture");
        item.miniImage = PartNamed<engine::UIImage>(elements, offer.element + "Icon");
        if (!item.isBox) {
            item.animalUnlocked = EntryNamed(roster, offer.animal);
            if (!item.animalUnlocked)
                errors_.push_back(
                    {EconomyContent::kFileName, 0, "no animal named " + offer.animal + " for " + offer.element});
        }
        if (!item.costText || !item.miniImage)
            errors_.push_back({EconomyContent::kFileName, 0, offer.element + " needs a Cost text and an Icon image"});
        ++offersPlaced_;
    }
}

void EconomyBuilder::AnimateBoxDisplays(const UIElementIndex& elements) {
    struct Display {
        const char* name;
        void (*attach)(engine::Animator&, const std::string&);
    };
    for (const Display& display : {Display{"shopBox", &game::BoxResetBehaviour::AttachTo},
                                   Display{"shopBoxFarm", &game::BoxFarmResetBehaviour::AttachTo}}) {
        engine::GameObject* object = Element(elements, display.name);
        auto* anim = object ? object->GetComponent<engine::Animator>() : nullptr;
        if (!anim || !anim->FindState("Reward")) {
            errors_.push_back(
                {EconomyContent::kFileName, 0, std::string(display.name) + " needs the shopBox animation"});
            continue;
        }
        AddBoxSounds(*anim, object->AddComponent<game::BoxRewardSound>());
        display.attach(*anim, "Reward");
    }
}

void EconomyBuilder::WireAds(const UIElementIndex& elements, game::AdManager& ads, const engine::Template& rewardBox) {
    ads.BoxTemplate = &rewardBox;
    ads.boxPos1 = elements.Find("boxPos1");
    ads.boxPos2 = elements.Find("boxPos2");
    ads.boxPos3 = elements.Find("boxPos3");
    ads.boxParent = elements.Find("boxParent");
    ads.adPackSihlouette = elements.Find("adPackSihlouette");
    ads.goldMin = economy_.goldMin;
    ads.goldMax = economy_.goldMax;
    ads.diamondMin = economy_.diamondMin;
    ads.diamondMax = economy_.diamondMax;
    ads.animalChances = economy_.animalChances;
    ads.numberRequiredForInsterstitial = economy_.numberRequiredForInsterstitial;
    ads.numberOfRewardedPerSessionAllowed = economy_.numberOfRewardedPerSessionAllowed;
    auto& init = ads.gameObject().AddComponent<game::AdsInitializer>();
    init._androidGameId = ads_.androidGameId;
    init._iOSGameId = ads_.iOSGameId;
    init._testMode = ads_.testMode;
    PlaceAdapters(elements, ads);
}

void EconomyBuilder::PlaceAdapters(const UIElementIndex& elements, game::AdManager& ads) {
    // Each offer of a rewarded ad has its own adapter on its control. The ranch-box offer goes
    // through its operation (which also starts the cooldown), so its press is not bound to ShowAd.
    struct Offer {
        const char* control;
        bool pressShowsAd;
        const char* refusedNotice;
    };
    for (const Offer& offer :
         {Offer{"rewardedAdButton", true, "canvasNoContinue"}, Offer{"userAdCoinGO", true, nullptr},
          Offer{"userAdRanchGO", false, nullptr}, Offer{"shopBoxAdButton", true, nullptr}}) {
        engine::GameObject* control = Element(elements, offer.control);
        if (!control) continue;
        auto& adapter = control->AddComponent<game::RewardedAdsButton>();
        adapter._androidAdUnitId = ads_.rewardedAndroid;
        adapter._iOSAdUnitId = ads_.rewardedIOS;
        if (offer.pressShowsAd) adapter._showAdButton = control->GetComponent<engine::UIButton>();
        if (offer.refusedNotice) adapter.refusedNotice = PartNamed<engine::Panel>(elements, offer.refusedNotice);
    }
    if (!ads.showInterstitialAdButton) return;
    auto& interstitial = ads.showInterstitialAdButton->AddComponent<game::InterstitialAdsButton>();
    interstitial._androidAdUnitId = ads_.interstitialAndroid;
    interstitial._iOsAdUnitId = ads_.interstitialIOS;
}

std::vector<std::pair<const char*, bool>> EconomyBuilder::Wires() const {
    const game::ShopManager& shop = *shop_;
    std::vector<std::pair<const char*, bool>> wires{
        {"GameManager.shop_M", adManager_ && adManager_->hubRefs && adManager_->hubRefs->shop_M},
        {"ShopManager.hubRefs", static_cast<bool>(shop.hubRefs)},
        {"ShopManager.coinSprite", shop.coinSprite != nullptr},
        {"ShopManager.diamondSprite", shop.diamondSprite != nullptr},
        {"ShopManager offers", offersPlaced_ > 0}};
    if (!adManager_) return wires;
    const game::AdManager& ads = *adManager_;
    wires.insert(wires.end(), {{"AdManager.BoxTemplate", ads.BoxTemplate != nullptr},
                               {"AdManager.boxPos1", static_cast<bool>(ads.boxPos1)},
                               {"AdManager.boxPos2", static_cast<bool>(ads.boxPos2)},
                               {"AdManager.boxPos3", static_cast<bool>(ads.boxPos3)},
                               {"AdManager.boxParent", static_cast<bool>(ads.boxParent)},
                               {"AdManager.adPackSihlouette", static_cast<bool>(ads.adPackSihlouette)},
                               {"AdManager.sponsorSihlouette", static_cast<bool>(ads.sponsorSihlouette)},
                               {"AdManager.showInterstitialAdButton", static_cast<bool>(ads.showInterstitialAdButton)},
                               {"AdManager.userAdCoinGO", static_cast<bool>(ads.userAdCoinGO)},
                               {"AdManager.userAdRanchGO", static_cast<bool>(ads.userAdRanchGO)}});
    return wires;
}

}  // namespace scene
