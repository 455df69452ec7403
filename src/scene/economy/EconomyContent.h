#pragma once
// The economy's numbers from content/economy.json (box and animal offers, what a farm box holds and
// how likely, box and ad prizes, how often interstitial ads come, how many continues a run has, the
// offer cooldowns, after how many runs lost the review prompts come) and the ad
// settings from content/ads.json (game ids, unit ids, test mode, and how the simulated service
// behaves).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/BoxOdds.h"
#include "platform/ads/SimulatedAdSettings.h"
#include "platform/content/ContentError.h"

namespace engine {
class JsonContent;
}

namespace scene {

/// One offer of the shop screen, placed on the layout element of its name.
struct OfferDef {
    /// The layout element the offer lives on (its children "<element>Cost", "<element>Picture" and
    /// "<element>Icon" show price, picture and currency; "<element>Buy" buys it).
    std::string element;
    /// "farmBox", "ranchBox" or "animal".
    std::string kind;
    /// The roster name of an animal offer.
    std::string animal;
    /// True when an animal offer is paid in diamonds.
    bool diamonds = false;
    /// The price.
    int cost = 0;
};

/// The numbers of the shop and the ad rewards.
struct EconomyContent {
    /// The file read, inside the content folder.
    static constexpr const char* kFileName = "economy.json";

    std::vector<OfferDef> offers;
    int boxACoinReward = 500;
    int goldMin = 25;
    int goldMax = 60;
    int diamondMin = 1;
    int diamondMax = 6;
    int animalChances = 10;
    int numberRequiredForInsterstitial = 3;
    int numberOfRewardedPerSessionAllowed = 1;
    int adBoxRewardDefaultDelay = 900;
    int adCoinRewardDefaultDelay = 15;
    /// The farm box's chances of an animal, nothing, diamonds and coins (a ranch box always holds an animal).
    game::BoxOdds farmBoxOdds;
    /// The all-time runs lost that bring the first and the second review prompt.
    int numberForPromptOne = 5;
    int numberForPromptTwo = 15;

    /// Reads the file; problems are appended as file:line errors and the defaults stay.
    static EconomyContent Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors);
    /// Reads a document's text as if it came from the named file.
    static EconomyContent Parse(std::string_view text, const std::string& fileName,
                                std::vector<engine::ContentError>& errors);

private:
    static EconomyContent Read(const engine::JsonContent& content, std::vector<engine::ContentError>& errors);
};

/// The ad settings.
struct AdsContent {
    /// The file read, inside the content folder.
    static constexpr const char* kFileName = "ads.json";

    std::string androidGameId;
    std::string iOSGameId;
    bool testMode = true;
    std::string rewardedAndroid = "Rewarded_Android";
    std::string rewardedIOS = "Rewarded_iOS";
    std::string interstitialAndroid = "Interstitial_Android";
    std::string interstitialIOS = "Interstitial_iOS";
    /// How the simulated ad service behaves (ad lengths are set per unit).
    engine::SimulatedAdSettings simulated;

    /// Reads the file; problems are appended as file:line errors and the defaults stay.
    static AdsContent Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors);
    /// Reads a document's text as if it came from the named file.
    static AdsContent Parse(std::string_view text, const std::string& fileName,
                            std::vector<engine::ContentError>& errors);

private:
    static AdsContent Read(const engine::JsonContent& content, std::vector<engine::ContentError>& errors);
};

}  // namespace scene
