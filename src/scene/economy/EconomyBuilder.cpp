/*
 * Sets up the shop and the ads of a scene from the economy and ad content. MakeShop has to come
 * first, because Wire fills the manager it creates: the shop half places offers and animates the
 * box displays, then the ads half hands over reward ranges and puts ad adapters on their controls.
 * Problems found on the way are added to a shared error list and the work goes on with the next
 * item, so one run can report several. Wires afterwards tells which connections hold, using the
 * remembered managers and the number of offers placed.
 */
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
#include "platform/animation/Animator.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "scene/ui/LocalisedText.h"
#include "scene/ui/UIArt.h"
#include "scene/ui/UIElementIndex.h"

namespace scene {

namespace {

// The string-table entries "Your prize", "Owned" and "Animal: {0} %".
constexpr long long kCurrencyPrizeTitleEntry = 46;
constexpr long long kOwnedEntry = 2200;
constexpr long long kAnimalOddsEntry = 2201;
// An owned animal's control is not greyed out as if it were waiting: it reads as a settled label.
const engine::Color kOwnedTint{0.62f, 0.66f, 0.72f, 1.0f};

// Gives null both when no element has that name and when the element lacks the component, and
// reports neither; the caller decides whether the part is required.
template <class T>
T* PartNamed(const UIElementIndex& elements, const std::string& name) {
    engine::GameObject* object = elements.Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// The roster entry of that name among the roster's children (the roster's list fills only at load).
game::AnimalPicture* EntryNamed(const game::AnimalManager& roster, const std::string& name) {
    // Looks exactly two levels down, roster to group to entry. An entry placed directly under the
    // roster or deeper than that is not found, and a namesake without an AnimalPicture is passed
    // over.
    for (const engine::GameObject* group : roster.gameObject().Children())
        for (engine::GameObject* entry : group->Children())
            if (entry->name == name)
                if (auto* picture = entry->GetComponent<game::AnimalPicture>()) return picture;
    return nullptr;
}

// Any kind other than the two box names counts as an animal, so a misspelt box kind ends up in
// PlaceOffers' animal branch and has its animal looked up in the roster.
game::Item ItemOf(const OfferDef& offer) {
    if (offer.kind == "farmBox") return game::Item::BoxA;
    if (offer.kind == "ranchBox") return game::Item::BoxB;
    return game::Item::Animal;
}

// The box sounds on the display's key frames: it lands, shakes, bursts and shows its reward.
void AddBoxSounds(engine::Animator& anim, game::BoxRewardSound& sounds) {
    // The callbacks run long after this function returns, so each one captures its own copy of
    // this Ref, not the local itself.
    engine::Ref<game::BoxRewardSound> s(&sounds);
    anim.FindState("Drop")->AddEvent(0.35f, [s] { s->_PlayLandingSound(); });
    anim.FindState("Shake")->AddEvent(0.0f, [s] { s->_PlayShakingSound(); });
    anim.FindState("Burst")->AddEvent(0.0f, [s] { s->_PlayReward1Sound(); });
    anim.FindState("Burst")->AddEvent(0.25f, [s] { s->_PlayReward2Sound(); });
}

// Every animator below the display's own (its crate, lid, rays, prize and texts).
std::vector<engine::Ref<engine::Animator>> PartsOf(engine::GameObject& display) {
    std::vector<engine::Ref<engine::Animator>> parts;
    // Starting from the children leaves the display's own animator out; otherwise the display
    // would send itself the triggers meant for its parts. The loop then works through a stack, so
    // any depth of nesting is covered.
    std::vector<engine::GameObject*> pending(display.Children().begin(), display.Children().end());
    while (!pending.empty()) {
        engine::GameObject* object = pending.back();
        pending.pop_back();
        if (auto* anim = object->GetComponent<engine::Animator>()) parts.emplace_back(anim);
        pending.insert(pending.end(), object->Children().begin(), object->Children().end());
    }
    return parts;
}

// The display's parts play their own looks on its beats: each hears the display open and close.
void OpenPartsWith(engine::Animator& anim) {
    const auto parts = PartsOf(anim.gameObject());
    // Each beat takes back the other one still waiting, so a part never opens and closes at once.
    const auto send = [parts](const char* trigger, const char* stale) {
        // The returned callback owns a copy of the list gathered once above, so a part added under
        // the display later will not hear these beats. The two names are string literals, which
        // makes keeping bare pointers to them valid.
        return [parts, trigger, stale] {
            for (const auto& part : parts) {
                if (!part) continue;
                part->ResetTrigger(stale);
                part->SetTrigger(trigger);
            }
        };
    };
    // Entering "Drop" clears a waiting CLOSE and sets OPENED on each part; entering "Idle" does
    // the reverse.
    anim.OnStateEnter("Drop", send("OPENED", "CLOSE"));
    anim.OnStateEnter("Idle", send("CLOSE", "OPENED"));
}

}  // namespace

EconomyBuilder::EconomyBuilder(engine::Scene& scene, UIArt& art, EconomyContent economy, AdsContent ads,
                               std::vector<engine::ContentError>& errors)
    : scene_(scene), art_(art), economy_(std::move(economy)), ads_(std::move(ads)), errors_(errors) {}

// Call this once, before Wire or Wires, as both use shop_ without testing it. A second call would
// add another manager and leave the first in the scene unwired.
game::ShopManager& EconomyBuilder::MakeShop() {
    shop_ = &scene_.CreateObject("ShopManager").AddComponent<game::ShopManager>();
    return *shop_;
}

engine::GameObject* EconomyBuilder::Element(const UIElementIndex& elements, const std::string& name) {
    engine::GameObject* object = elements.Find(name);
    if (!object) errors_.push_back({EconomyContent::kFileName, 0, "no interface element named " + name});
    return object;
}

void EconomyBuilder::Wire(const UIElementIndex& elements, const game::UIManager& ui, game::AnimalManager& roster,
                          game::AdManager& ads, game::SaveManager& save, const engine::Template& rewardBox) {
    // Remembered so that Wires can include the ad connections; until then it lists the shop's
    // alone.
    adManager_ = &ads;
    save.TIME.adBoxReward.defaultDelay = economy_.adBoxRewardDefaultDelay;
    save.TIME.adCoinReward.defaultDelay = economy_.adCoinRewardDefaultDelay;
    WireShop(elements, ui, roster);
    WireAds(elements, ads, rewardBox);
}

void EconomyBuilder::WireShop(const UIElementIndex& elements, const game::UIManager& ui, game::AnimalManager& roster) {
    shop_->coinSprite = art_.Icon("coin");
    shop_->diamondSprite = art_.Icon("diamond");
    shop_->boxACoinReward = economy_.boxACoinReward;
    // PlaceOffers prints the animal share of these same odds on the farm box's card, so the shop
    // and the card work from one source.
    shop_->farmBoxOdds = economy_.farmBoxOdds;
    // The farm box's title as the layout binds it, and "Your prize" for a coin or diamond prize.
    if (const auto* title = ui.shopBoxFarmLocalText.Get()) shop_->animalTitleEntry = title->entryId;
    shop_->currencyTitleEntry = kCurrencyPrizeTitleEntry;
    PlaceOffers(elements, roster);
    AnimateBoxDisplays(elements);
}

// Names of an offer's parts are built from its element name: a card called "cardA" looks for
// "cardACost", "cardAPicture" and "cardAIcon", plus "cardAOdds" for a box or "cardABuy" for an
// animal.
void EconomyBuilder::PlaceOffers(const UIElementIndex& elements, game::AnimalManager& roster) {
    for (const OfferDef& offer : economy_.offers) {
        engine::GameObject* card = Element(elements, offer.element);
        if (!card) continue;
        auto& item = card->AddComponent<game::ShopItem>();
        item.shopItem = ItemOf(offer);
        // Depends on shopItem having been set just above, and chooses the branch taken further
        // down.
        item.isBox = item.shopItem != game::Item::Animal;
        item.currencyItem = offer.diamonds ? game::Currency::Diamond : game::Currency::Coin;
        item.cost = offer.cost;
        item.costText = PartNamed<engine::UIText>(elements, offer.element + "Cost");
        item.picture = PartNamed<engine::UIImage>(elements, offer.element + "Picture");
        item.miniImage = PartNamed<engine::UIImage>(elements, offer.element + "Icon");
        if (item.isBox) {
            // The farm box shows its configured animal share and the ranch box always shows 100.
            // With a share of 40, the farm card's entry is filled in with "40".
            if (auto* odds = PartNamed<engine::UIText>(elements, offer.element + "Odds"))
                ShowEntryIn(*odds, kAnimalOddsEntry,
                            std::to_string(item.shopItem == game::Item::BoxA ? economy_.farmBoxOdds.animal : 100));
            else
                errors_.push_back({EconomyContent::kFileName, 0, offer.element + " needs an Odds text"});
        } else {
            WireBuyControl(elements, offer, item);
            item.animalUnlocked = EntryNamed(roster, offer.animal);
            if (item.animalUnlocked) {
                // The book tells a locked animal's price in the shop.
                item.animalUnlocked->shopPrice = offer.cost;
                // Written together with the price, since the number means nothing without its
                // currency. If two offers name the same animal, the later one in the list sets
                // both.
                item.animalUnlocked->shopPriceInDiamonds = offer.diamonds;
            } else {
                errors_.push_back(
                    {EconomyContent::kFileName, 0, "no animal named " + offer.animal + " for " + offer.element});
            }
        }
        // The cost text and icon are required on each kind of offer; a missing picture passes
        // without an error.
        if (!item.costText || !item.miniImage)
            errors_.push_back({EconomyContent::kFileName, 0, offer.element + " needs a Cost text and an Icon image"});
        // Counts every card that received a ShopItem, even one with errors about its parts. Only
        // offers whose card element is missing are left out.
        ++offersPlaced_;
    }
}

// The buy control is optional: without it, or without a localised label under a child named
// "Label", the function stops quietly and leaves the remaining fields as they were.
void EconomyBuilder::WireBuyControl(const UIElementIndex& elements, const OfferDef& offer, game::ShopItem& item) {
    engine::GameObject* control = elements.Find(offer.element + "Buy");
    if (!control) return;
    item.buyButton = control->GetComponent<engine::UIButton>();
    if (item.buyButton) item.buyButton->disabledTint = kOwnedTint;
    engine::GameObject* label = control->FindChild("Label");
    item.buyLabel = label ? label->GetComponent<engine::LocalizeStringEvent>() : nullptr;
    if (!item.buyLabel) return;
    // Read from the label as the layout set it, so a different buy wording in the layout needs no
    // change here.
    item.buyEntry = item.buyLabel->entryId;
    item.ownedEntry = kOwnedEntry;
}

void EconomyBuilder::AnimateBoxDisplays(const UIElementIndex& elements) {
    struct Display {
        const char* name;
        // The two behaviours are separate types, so each display carries a pointer to its own
        // AttachTo and one loop serves both.
        void (*attach)(engine::Animator&, const std::string&);
    };
    for (const Display& display : {Display{"shopBox", &game::BoxResetBehaviour::AttachTo},
                                   Display{"shopBoxFarm", &game::BoxFarmResetBehaviour::AttachTo}}) {
        engine::GameObject* object = Element(elements, display.name);
        auto* anim = object ? object->GetComponent<engine::Animator>() : nullptr;
        // The "Reward" state is what the behaviour is attached to below, so its presence stands
        // for the whole animation. A missing display also lands here, after Element has already
        // reported it.
        if (!anim || !anim->FindState("Reward")) {
            errors_.push_back(
                {EconomyContent::kFileName, 0, std::string(display.name) + " needs the shopBox animation"});
            continue;
        }
        AddBoxSounds(*anim, object->AddComponent<game::BoxRewardSound>());
        OpenPartsWith(*anim);
        display.attach(*anim, "Reward");
    }
}

void EconomyBuilder::WireAds(const UIElementIndex& elements, game::AdManager& ads, const engine::Template& rewardBox) {
    // Only the address is kept, so the caller must keep the template alive for as long as the ad
    // manager may use it.
    ads.BoxTemplate = &rewardBox;
    // These lookups add no error when an element is missing; the gap shows up as a false entry in
    // Wires.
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
        // Left unset for the ranch-box offer, which still gets an adapter with its ad unit ids.
        if (offer.pressShowsAd) adapter._showAdButton = control->GetComponent<engine::UIButton>();
        if (offer.refusedNotice) adapter.refusedNotice = PartNamed<engine::Panel>(elements, offer.refusedNotice);
    }
    // This button is not looked up here: it must already be set on the ad manager when Wire runs,
    // or no interstitial adapter is made. Wires then lists it as false.
    if (!ads.showInterstitialAdButton) return;
    auto& interstitial = ads.showInterstitialAdButton->AddComponent<game::InterstitialAdsButton>();
    interstitial._androidAdUnitId = ads_.interstitialAndroid;
    interstitial._iOsAdUnitId = ads_.interstitialIOS;
}

// Pairs each connection's name with whether it holds, for a caller to inspect; nothing is added to
// the error list. Calling it before Wire gives just the three shop entries, with the offers entry
// false because none has been placed.
std::vector<std::pair<const char*, bool>> EconomyBuilder::Wires() const {
    const game::ShopManager& shop = *shop_;
    std::vector<std::pair<const char*, bool>> wires{{"ShopManager.coinSprite", shop.coinSprite != nullptr},
                                                    {"ShopManager.diamondSprite", shop.diamondSprite != nullptr},
                                                    {"ShopManager offers", offersPlaced_ > 0}};
    if (!adManager_) return wires;
    const game::AdManager& ads = *adManager_;
    // The last four of these are fields this class never assigns, so they tell whether the ad
    // manager was given them elsewhere.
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
