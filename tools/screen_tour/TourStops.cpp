#include "TourStops.h"

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/ShopManager.h"
#include "game/economy/AdManager.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/scene/Scene.h"

namespace tools {

namespace {

// A player who has played the tutorial, with a few coins and diamonds and a second animal.
const TourLaunch::Stored kReturning{{"tutorialPlayed", 1}, {"totalCoins", 1200}, {"totalDiamonds", 300},
                                    {"unlockedDog", 1}};

// The farm box holds only one kind of prize, so each of its results can be shown.
std::function<void(engine::Scene&)> FarmBoxHolding(game::BoxOdds odds) {
    return [odds](engine::Scene& scene) { game::ShopManager::MyInstance(scene)->farmBoxOdds = odds; };
}

void UnlockEveryAnimal(engine::Scene& scene) {
    for (game::AnimalPicture* entry : scene.Single<game::AnimalManager>()->animals)
        if (entry && !entry->unlocked) entry->RewardAnimal();
}

// Opens the farm box in the shop and keeps its result once it is open.
std::string FarmBoxScript(const std::string& name) {
    return "at 0.3 click shopButton\n"
           "at 1.0 click shopOfferFarmBoxBuy\n"
           "at 3.6 screenshot " + name + "\n";
}

const char* const kRunStart = "at 0.3 click startScreenButton\n";

// Interstitials switched on and the counter already at the number due: the save at the death puts a
// counter one short of it one further back, so one stored at the number itself is the one that
// brings the ad at the next game over.
TourLaunch::Stored InterstitialDue() {
    TourLaunch::Stored stored = kReturning;
    stored.emplace_back("_playInsterstitialAds", 1);
    stored.emplace_back(game::AdManager::kInterstitialCountKey, 3);
    return stored;
}

// Every text drawn a quarter larger, as the accessibility page's switch sets it.
TourLaunch::Stored LargerText() {
    TourLaunch::Stored stored = kReturning;
    stored.emplace_back("LargerText", 1);
    return stored;
}

// One-switch play: the focus frame walks the buttons by itself.
TourLaunch::Stored OneSwitch() {
    TourLaunch::Stored stored = kReturning;
    stored.emplace_back("OneSwitch", 1);
    return stored;
}

// The ad network has nothing to show: every load comes back without an ad.
void NoAdToShow(engine::Scene& scene) {
    if (auto* ads = dynamic_cast<engine::SimulatedAdService*>(scene.services().ads)) ads->Config().fillRate = 0.0f;
}

}  // namespace

const std::vector<TourStop>& TourStops() {
    static const std::vector<TourStop> stops = {
        {"start screen", kReturning, {}, "at 0.6 screenshot start\nat 0.7 key Escape\nat 1.2 screenshot quit-question\n"},
        {"first run", {}, {}, std::string(kRunStart) + "at 2.5 screenshot tutorial\n"},
        {"run and pause", kReturning, {},
         std::string(kRunStart) + "at 2.5 screenshot run\nat 2.6 key Escape\nat 3.2 screenshot pause\n"},
        {"game over and continue", kReturning, {},
         std::string(kRunStart) +
             "at 2.0 call GameManager._DeathNow\n"
             "at 6.0 screenshot game-over\n"
             "at 6.1 click rewardedAdButton\n"
             "at 7.5 screenshot ad-continue\n"
             "at 12.0 screenshot continue-countdown\n"
             "at 16.0 call GameManager._DeathNow\n"
             "at 20.0 screenshot game-over-no-continue\n"
             "at 20.1 press-first rewardedAdButton\n"
             "at 20.6 screenshot no-continue-left\n"},
        {"interstitial and reward boxes", InterstitialDue(), {},
         std::string(kRunStart) +
             "at 2.0 call GameManager._DeathNow\n"
             "at 5.5 click mainMenuButton\n"
             "at 7.0 screenshot sponsor\n"
             "at 11.5 screenshot ad-interstitial\n"
             "at 16.0 screenshot reward-boxes\n"
             "at 16.1 press-first boxParent\n"
             "at 20.0 screenshot reward-box-prize\n"},
        {"no ad available", kReturning, NoAdToShow,
         std::string(kRunStart) +
             "at 2.0 call GameManager._DeathNow\n"
             "at 6.0 click rewardedAdButton\n"
             "at 6.6 screenshot no-ad-available\n"},
        {"review prompt", {{"tutorialPlayed", 1}, {"alltimeDeaths", 4}}, {},
         std::string(kRunStart) + "at 2.0 call GameManager._DeathNow\nat 3.5 screenshot review-prompt\n"},
        {"coin ad", kReturning, {},
         "at 2.5 click userAdCoinGO\nat 3.5 screenshot ad-coins\nat 9.5 screenshot ad-prize-coins\n"},
        {"shop", kReturning, {},
         "at 0.3 click shopButton\nat 1.0 screenshot shop\n"
         "at 1.1 click shopOfferFarmBoxBuy\nat 1.5 screenshot box-opening\nat 2.3 screenshot box-bursting\n"},
        {"farm box animal", kReturning, FarmBoxHolding({100, 0, 0, 0}), FarmBoxScript("farm-box-animal")},
        {"farm box diamonds", kReturning, FarmBoxHolding({0, 0, 100, 0}), FarmBoxScript("farm-box-diamonds")},
        {"farm box coins", kReturning, FarmBoxHolding({0, 0, 0, 100}), FarmBoxScript("farm-box-coins")},
        {"farm box empty", kReturning, FarmBoxHolding({0, 100, 0, 0}), FarmBoxScript("farm-box-empty")},
        {"ranch box", kReturning, {},
         "at 0.3 click shopButton\nat 1.0 click shopOfferRanchBoxBuy\nat 3.6 screenshot ranch-box-animal\n"},
        {"every animal unlocked", kReturning, UnlockEveryAnimal,
         "at 0.3 click shopButton\nat 1.0 click shopOfferRanchBoxBuy\nat 2.0 screenshot ranch-box-all-unlocked\n"},
        {"not enough", {{"tutorialPlayed", 1}}, {},
         "at 0.3 click shopButton\nat 1.0 click shopOfferSheepBuy\nat 1.6 screenshot shop-not-enough\n"},
        {"barn and picker", kReturning, {},
         "at 2.0 screenshot barn\nat 2.1 click pickRunnerButton\nat 2.8 screenshot picker\n"},
        {"book", kReturning, {},
         "at 0.3 click bookButton\n"
         "at 1.0 screenshot book-home\n"
         "at 1.1 press-first indexPickerGrid\n"
         "at 1.8 screenshot book-page\n"
         "at 1.85 call GameManager._DevUnlockAllAnimals\n"
         "at 1.9 press-first indexCanvases\n"
         "at 2.6 screenshot statistics\n"
         "at 2.7 call UIManager._ShowCanvas indexFavoriteFull\n"
         "at 3.2 screenshot favourites-full\n"},
        {"settings", kReturning, {},
         "at 0.3 click settingsButton\n"
         "at 1.0 screenshot settings\n"
         "at 1.1 click creditsButton\n"
         "at 1.8 screenshot credits\n"
         "at 1.9 click creditsBackButton\n"
         "at 2.2 click resetButton\n"
         "at 2.8 screenshot erase-question\n"
         "at 2.9 click resetConfirmButton\n"
         "at 3.5 screenshot erased\n"},
        {"daily run", kReturning, {},
         "at 0.3 click dailyButton\nat 1.0 screenshot daily-panel\n"
         "at 1.1 click dailyPlayButton\nat 3.5 screenshot daily-run\n"},
        {"missions", kReturning, {}, "at 0.3 click missionsButton\nat 1.0 screenshot missions\n"},
        {"accessibility", kReturning, {},
         "at 0.3 click settingsButton\nat 1.0 click accessButton\nat 1.7 screenshot accessibility\n"},
        {"larger text", LargerText(), {},
         "at 0.3 click settingsButton\nat 1.0 screenshot settings-larger-text\n"
         "at 1.1 click accessButton\nat 1.7 screenshot accessibility-larger-text\n"},
        {"one-switch", OneSwitch(), {}, "at 2.0 screenshot one-switch-start\nat 3.3 screenshot one-switch-next\n"},
        {"developer tools", kReturning, {},
         "at 0.3 click bookButton\n"
         "at 1.0 click devStep1\nat 1.1 click devStep2\nat 1.2 click devStep3\nat 1.3 click devStep4\n"
         "at 2.0 screenshot developer-panel\n"
         "at 2.2 click devLevelPickerButton\n"
         "at 3.0 screenshot level-picker\n"
         // A picked level is laid behind the start screen, whose press starts its test run.
         "at 3.1 click levelPickerButton1\n"
         "at 3.8 click startScreenButton\n"
         "at 5.0 call GameManager._DeathNow\n"
         "at 8.5 screenshot game-over-finished\n"},
    };
    return stops;
}

}  // namespace tools
