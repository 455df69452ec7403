// The ad bookkeeping: the rewarded choice, the counting of game overs toward an interstitial ad,
// the sponsor wait before it, and the reward boxes that drop after it.

#include "game/economy/AdManager.h"

#include "game/economy/InterstitialAdsButton.h"
#include "game/economy/InterstitialAdsReward.h"
#include "game/hub/RunState.h"
#include "game/hub/StoredProgress.h"
#include "game/presentation/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"

namespace game {

namespace {

// The sponsor backdrop stays up this long before the interstitial ad.
constexpr float kSponsorSeconds = 5.0f;

// Takes the component on the box object itself first and looks in its children only when there is
// none. The result is null when neither carries one, so callers check it before use.
InterstitialAdsReward* RewardOf(engine::GameObject& box) {
    if (auto* own = box.GetComponent<InterstitialAdsReward>()) return own;
    return box.GetComponentInChildren<InterstitialAdsReward>();
}

}  // namespace

AdManager* AdManager::MyInstance(engine::Scene& scene) { return scene.Single<AdManager>(); }

// Each handler looks the manager up when the operation is called, not when it is registered, so
// registration can come before the manager exists, and a call without one does nothing.
void AdManager::RegisterOperations(engine::Scene& scene) {
    engine::OperationRegistry& ops = scene.operations();
    ops.Register("AdManager._RewardedAdType", [&scene](const std::string& choice) {
        if (AdManager* ads = MyInstance(scene)) ads->_RewardedAdType(choice);
    });
    ops.Register("AdManager.DestroyBoxReward", [&scene](const std::string&) {
        if (AdManager* ads = MyInstance(scene)) ads->DestroyBoxReward();
    });
    ops.Register("AdManager._CloseBoxReward", [&scene](const std::string&) {
        if (AdManager* ads = MyInstance(scene)) ads->_CloseBoxReward();
    });
    ops.Register("AdManager.InitiateBoxReward", [&scene](const std::string&) {
        if (AdManager* ads = MyInstance(scene)) ads->InitiateBoxReward();
    });
}

void AdManager::OnRunStart() { numberCurrentForRewardedClicked = 0; }

// The match is exact, so an unknown text leaves the three cleared flags false and extraBox as it
// was. "INTERBOX" followed by "COIN" leaves both extraBox and extraCoins set.
void AdManager::_RewardedAdType(const std::string& allCAPS) {
    // The box choice survives another choice: a later "COIN" is granted first, the box after it.
    extraLife = false;
    extraCoins = false;
    extraRanchBox = false;
    if (allCAPS == "LIFE") extraLife = true;
    if (allCAPS == "COIN") extraCoins = true;
    if (allCAPS == "RANCHBOX") extraRanchBox = true;
    if (allCAPS == "INTERBOX") extraBox = true;
}

void AdManager::ResetRewardedType() {
    extraLife = false;
    extraCoins = false;
    extraBox = false;
    extraRanchBox = false;
}

// The new count is stored before the threshold test, so game overs below the threshold are kept
// too. With 3 required, counts 1 and 2 return here and 3 starts the sponsor wait. Nothing here
// resets the count: InterstitialAdsButton::OnShowComplete does, so after a failed show the next
// game over counts 4 and tries again.
void AdManager::OpenInterstitialPanel() {
    numberCurrentForInsterstitial += 1;
    StoreInterstitialCount();
    if (numberCurrentForInsterstitial < numberRequiredForInsterstitial) return;
    Log("Playing Interstitial Ad");
    showInterstitial = true;
    StartCoroutine(StartSponsors());
}

// All the switches are read before the backdrop appears, so a refused ad leaves the screen
// untouched. StoredProgress must exist in the scene, as the pointer is used unchecked.
engine::Coroutine AdManager::StartSponsors() {
    const StoredProgress& hub = *scene().Single<StoredProgress>();
    if (hub.ITCHIO.webVersion) {
        Log("ITCHIO: This is the itchio version, ads not visibile!");
        co_return;
    }
    if (!hub._playAds) {
        Log("ADS: Ads are switched off, no interstitial ad");
        co_return;
    }
    if (!hub._playInsterstitialAds || !showInterstitial) co_return;
    // The backdrop is not taken down here; the ad adapter hides it when the show completes or
    // fails.
    sponsorSihlouette->SetActive(true);
    co_await engine::WaitForSeconds(kSponsorSeconds);
    if (auto* adapter = showInterstitialAdButton->GetComponent<InterstitialAdsButton>()) adapter->ShowAd();
    StoreInterstitialCount();
}

// All boxes are cloned before the first "LAND" trigger, so they start to land together. The
// trigger goes to everything in boxesMade, which is why DestroyBoxReward has to empty the list
// between rewards.
void AdManager::InitiateBoxReward() {
    UIManager& ui = *scene().Single<UIManager>();
    ui._HideCanvas(ui.canvasTop);
    for (const engine::Ref<engine::GameObject>* marker : {&boxPos1, &boxPos2, &boxPos3}) DropBoxAt(*marker);
    for (const engine::Ref<engine::GameObject>& box : boxesMade)
        if (InterstitialAdsReward* reward = box ? RewardOf(*box) : nullptr) reward->anim->SetTrigger("LAND");
}

void AdManager::DropBoxAt(const engine::Ref<engine::GameObject>& marker) {
    engine::GameObject& box = scene().Instantiate(*BoxTemplate, marker->Position(), boxParent.Get());
    // Boxes are interface elements: each sits where its marker sits in the box panel.
    const auto* at = marker->GetComponent<engine::UIRect>();
    // The copied layout values are relative to a parent, so they place the box correctly only
    // because marker and box share boxParent. If either has no UIRect, the box stays where
    // Instantiate put it.
    if (auto* rect = box.GetComponent<engine::UIRect>(); rect && at) {
        rect->anchor = at->anchor;
        rect->pivot = at->pivot;
        rect->offset = at->offset;
    }
    boxesMade.emplace_back(&box);
}

// The box just opened is disabled along with the others. Nothing turns them back on; the next
// reward uses fresh clones.
void AdManager::DisableOtherBoxes() {
    for (const engine::Ref<engine::GameObject>& box : boxesMade) {
        InterstitialAdsReward* reward = box ? RewardOf(*box) : nullptr;
        if (!reward || !reward->selfImage) continue;
        reward->selfImage->raycastTarget = false;
        if (auto* button = reward->selfImage->gameObject().GetComponent<engine::UIButton>())
            button->interactable = false;
        Log("BOX REWARD: Button Disabled");
    }
}

void AdManager::DestroyBoxReward() {
    for (const engine::Ref<engine::GameObject>& box : boxesMade)
        if (box) scene().Destroy(*box);
    // Emptying the list drops the references to destroyed boxes and makes a repeated call
    // harmless.
    boxesMade.clear();
}

void AdManager::_CloseBoxReward() {
    DestroyBoxReward();
    UIManager& ui = *scene().Single<UIManager>();
    ui._HideCanvas(ui.canvasAdInterstitialPrize);
    ui._HideCanvas(ui.canvasAdInterstitialBox);
    adPackSihlouette->SetActive(false);
    // InitiateBoxReward hid the top bar; it returns only on the start screen, so closing the prize
    // elsewhere leaves it hidden.
    if (scene().Single<RunState>()->startScreen) ui._ShowCanvas(ui.canvasTop);
}

// InterstitialAdsButton::Start reads this key back into the counter. Without a preferences store
// the count lives in memory only.
void AdManager::StoreInterstitialCount() {
    if (engine::PreferencesStore* prefs = scene().services().prefs)
        prefs->SetInt(kInterstitialCountKey, numberCurrentForInsterstitial);
}

}  // namespace game
