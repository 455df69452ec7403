/*
 * Turns the economy and ad settings files into plain structs, checking ranges and names on the
 * way. Load and Parse differ only in where the text comes from; both hand the parsed document to a
 * private Read, which goes through it key by key with a ContentReader that shares the caller's
 * error list. Reading carries on after a bad value, so one pass can report several mistakes, and a
 * default stands in for what could not be read. Checks between values follow the reads, and the
 * simulated ad settings follow the unit ids, because each needs the earlier results.
 */
#include "scene/economy/EconomyContent.h"

#include <optional>

#include "platform/content/ContentReader.h"
#include "platform/content/JsonContent.h"

namespace scene {

namespace {

using Pointer = engine::ContentReader::Pointer;

constexpr int64_t kLargestPrice = 99999;

// Writes out only when GetInt gives a value, so the caller's default survives otherwise. The cast
// to int is unchecked: max must fit an int, as the bounds passed below do.
void ReadInt(engine::ContentReader& reader, const Pointer& at, const char* key, int64_t min, int64_t max, int& out) {
    if (const std::optional<int64_t> value = reader.GetInt(at, key, min, max)) out = static_cast<int>(*value);
}

// Gives nothing when a needed part is absent or wrong, and Read then leaves that offer out. The
// three common fields are fetched before the first test, so a mistake in one does not hide a
// mistake in another.
std::optional<OfferDef> ReadOffer(engine::ContentReader& reader, const Pointer& at) {
    reader.RejectUnknownKeys(at, {"element", "kind", "animal", "currency", "cost", "note"});
    OfferDef offer;
    const auto element = reader.GetString(at, "element");
    const auto kind = reader.GetString(at, "kind");
    const auto cost = reader.GetInt(at, "cost", 1, kLargestPrice);
    if (!element || !kind || !cost) return std::nullopt;
    offer.element = *element;
    offer.kind = *kind;
    offer.cost = static_cast<int>(*cost);
    if (offer.kind == "animal") {
        const auto animal = reader.GetString(at, "animal");
        const auto currency = reader.GetString(at, "currency", std::string("coin"));
        if (!animal || !currency) return std::nullopt;
        if (*currency != "coin" && *currency != "diamond") {
            reader.Error(at / "currency", "currency must be \"coin\" or \"diamond\"");
            return std::nullopt;
        }
        // Set for animal offers only; a box offer keeps an empty animal and diamonds false.
        offer.animal = *animal;
        offer.diamonds = *currency == "diamond";
    } else if (offer.kind != "farmBox" && offer.kind != "ranchBox") {
        reader.Error(at / "kind", "kind must be \"farmBox\", \"ranchBox\" or \"animal\"");
        return std::nullopt;
    }
    return offer;
}

// Checks rules that tie values together or go beyond ReadInt's limits. It only reports: the values
// stay in e as read. A value left at its default is checked like one from the file, so setting
// goldMin to 60 alone clashes with the default goldMax of 60.
void CheckRanges(engine::ContentReader& reader, const EconomyContent& e) {
    const Pointer root("");
    // The coin ad pays goldMax - 25 to goldMax - 1 and diamondMax - 5 to diamondMax - 1: never less than one.
    if (e.goldMin >= e.goldMax || e.goldMax < 26)
        reader.Error(root / "goldMax", "goldMax must be above goldMin and at least 26");
    // At 6 the smallest diamond prize is 6 - 5 = 1; a diamondMax of 5 would let it fall to 0.
    if (e.diamondMin >= e.diamondMax || e.diamondMax < 6)
        reader.Error(root / "diamondMax", "diamondMax must be above diamondMin and at least 6");
    if (e.boxACoinReward < 201) reader.Error(root / "boxACoinReward", "boxACoinReward must be at least 201");
    // Equal counts are refused too: 5 and 5 is an error, 5 and 6 passes.
    if (e.numberForPromptTwo <= e.numberForPromptOne)
        reader.Error(root / "numberForPromptTwo", "numberForPromptTwo must be above numberForPromptOne");
}

// The farm box's four chances, each a percentage, together exactly 100.
void ReadFarmBoxOdds(engine::ContentReader& reader, game::BoxOdds& odds) {
    const Pointer at("/farmBoxOdds");
    if (!reader.RequireObject(at)) return;
    reader.RejectUnknownKeys(at, {"animal", "nothing", "diamonds", "coins", "note"});
    ReadInt(reader, at, "animal", 0, 100, odds.animal);
    ReadInt(reader, at, "nothing", 0, 100, odds.nothing);
    ReadInt(reader, at, "diamonds", 0, 100, odds.diamonds);
    ReadInt(reader, at, "coins", 0, 100, odds.coins);
    // A chance that was not read still counts with its default. For example 10, 40, 20 and 20 add
    // up to 90 and are reported, though each lies within 0 to 100.
    if (odds.Total() != 100)
        reader.Error(at, "the farm box's chances add up to " + std::to_string(odds.Total()) + ", not 100");
}

}  // namespace

EconomyContent EconomyContent::Load(const std::filesystem::path& contentDir,
                                    std::vector<engine::ContentError>& errors) {
    auto content = engine::JsonContent::Load(contentDir / kFileName, errors);
    // Without a parsed document the result is all defaults, which means an empty offer list.
    return content ? Read(*content, errors) : EconomyContent{};
}

EconomyContent EconomyContent::Parse(std::string_view text, const std::string& fileName,
                                     std::vector<engine::ContentError>& errors) {
    auto content = engine::JsonContent::Parse(text, fileName, errors);
    return content ? Read(*content, errors) : EconomyContent{};
}

EconomyContent EconomyContent::Read(const engine::JsonContent& content, std::vector<engine::ContentError>& errors) {
    EconomyContent e;
    engine::ContentReader reader(content, errors);
    const Pointer root("");
    // Each key read below must be listed here as well, or the reader reports it as unknown. "note"
    // is listed but not read, so the file can carry a remark.
    reader.RejectUnknownKeys(
        root, {"formatVersion", "note", "offers", "boxACoinReward", "goldMin", "goldMax", "diamondMin", "diamondMax",
               "animalChances", "numberRequiredForInsterstitial", "numberOfRewardedPerSessionAllowed",
               "adBoxRewardDefaultDelay", "adCoinRewardDefaultDelay", "farmBoxOdds", "numberForPromptOne",
               "numberForPromptTwo"});
    reader.CheckFormatVersion(1);
    ReadInt(reader, root, "boxACoinReward", 1, kLargestPrice, e.boxACoinReward);
    ReadInt(reader, root, "goldMin", 1, kLargestPrice, e.goldMin);
    ReadInt(reader, root, "goldMax", 1, kLargestPrice, e.goldMax);
    ReadInt(reader, root, "diamondMin", 1, kLargestPrice, e.diamondMin);
    ReadInt(reader, root, "diamondMax", 1, kLargestPrice, e.diamondMax);
    ReadInt(reader, root, "animalChances", 0, 100, e.animalChances);
    ReadInt(reader, root, "numberRequiredForInsterstitial", 1, 1000, e.numberRequiredForInsterstitial);
    ReadInt(reader, root, "numberOfRewardedPerSessionAllowed", 0, 100, e.numberOfRewardedPerSessionAllowed);
    ReadInt(reader, root, "adBoxRewardDefaultDelay", 1, 86400, e.adBoxRewardDefaultDelay);
    ReadInt(reader, root, "adCoinRewardDefaultDelay", 1, 86400, e.adCoinRewardDefaultDelay);
    ReadInt(reader, root, "numberForPromptOne", 1, 100000, e.numberForPromptOne);
    ReadInt(reader, root, "numberForPromptTwo", 1, 100000, e.numberForPromptTwo);
    ReadFarmBoxOdds(reader, e.farmBoxOdds);
    CheckRanges(reader, e);
    const Pointer offersAt("/offers");
    // A bad offer is skipped and the others keep their file order. The index goes into the
    // pointer, so an error can name the entry it belongs to.
    if (const nlohmann::json* offers = reader.RequireArray(offersAt))
        for (size_t i = 0; i < offers->size(); ++i)
            if (std::optional<OfferDef> offer = ReadOffer(reader, offersAt / i)) e.offers.push_back(*offer);
    return e;
}

namespace {

// Finds the kind whose engine::ToString text equals the name, case included. Only the kinds passed
// in are tried, so a new enumerator is refused until the caller's list has it.
template <class Kind>
std::optional<Kind> KindNamed(const std::string& name, std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds)
        if (name == engine::ToString(kind)) return kind;
    return std::nullopt;
}

// Fills the settings from an optional section. The unit ids in ads must already be final, as they
// become keys here. Read passes the simulated member of that same ads object as s, so writes to s
// change the object that ads refers to.
void ReadSimulated(engine::ContentReader& reader, engine::SimulatedAdSettings& s, const AdsContent& ads) {
    const Pointer at("/simulated");
    if (!reader.Find(at)) return;
    reader.RejectUnknownKeys(at, {"initDelay", "loadDelay", "fillRate", "failLoads", "loadFailure", "failShows",
                                  "showFailure", "rewardedSeconds", "interstitialSeconds", "skippableAfter", "note"});
    // The fallback is given twice, to GetNumber and to value_or for when GetNumber returns
    // nothing; change both together, here and below.
    s.initDelay = static_cast<float>(reader.GetNumber(at, "initDelay", 0.0, 60.0, 0.5).value_or(0.5));
    // A load is never answered within its own frame: a failed load retried at once waits a little.
    s.loadDelay = static_cast<float>(reader.GetNumber(at, "loadDelay", 0.05, 60.0, 0.5).value_or(0.5));
    s.fillRate = static_cast<float>(reader.GetNumber(at, "fillRate", 0.0, 1.0, 1.0).value_or(1.0));
    s.failLoads = reader.GetBool(at, "failLoads", false).value_or(false);
    s.failShows = reader.GetBool(at, "failShows", false).value_or(false);
    using engine::AdsLoadError;
    using engine::AdsShowError;
    const std::string load = reader.GetString(at, "loadFailure", std::string("NoFill")).value_or("NoFill");
    if (auto kind = KindNamed(load, {AdsLoadError::NoFill, AdsLoadError::InternalError, AdsLoadError::Timeout,
                                     AdsLoadError::InvalidArgument, AdsLoadError::InitializationFailed}))
        s.loadFailure = *kind;
    else
        reader.Error(at / "loadFailure", "unknown load failure \"" + load + "\"");
    const std::string show = reader.GetString(at, "showFailure", std::string("VideoPlayerError")).value_or("");
    if (auto kind = KindNamed(show, {AdsShowError::VideoPlayerError, AdsShowError::NoConnection,
                                     AdsShowError::InternalError, AdsShowError::NotReady}))
        s.showFailure = *kind;
    else
        reader.Error(at / "showFailure", "unknown show failure \"" + show + "\"");
    const float rewarded = static_cast<float>(reader.GetNumber(at, "rewardedSeconds", 0.5, 120.0, 5.0).value_or(5.0));
    const float interstitial =
        static_cast<float>(reader.GetNumber(at, "interstitialSeconds", 0.5, 120.0, 3.0).value_or(3.0));
    // The rewarded length is stored as the default, so only the interstitial units get entries of
    // their own below.
    s.defaultDuration = rewarded;
    // Both platforms' ids are entered, whichever one the game runs on. If the two are the same
    // string, the second pass just writes the same entry again.
    for (const std::string* unit : {&ads.interstitialAndroid, &ads.interstitialIOS}) {
        s.durationByUnit[*unit] = interstitial;
        s.unitsWithoutReward.insert(*unit);
    }
    s.skippableAfter = static_cast<float>(reader.GetNumber(at, "skippableAfter", 0.0, 120.0, 2.0).value_or(2.0));
}

}  // namespace

AdsContent AdsContent::Load(const std::filesystem::path& contentDir, std::vector<engine::ContentError>& errors) {
    auto content = engine::JsonContent::Load(contentDir / kFileName, errors);
    return content ? Read(*content, errors) : AdsContent{};
}

AdsContent AdsContent::Parse(std::string_view text, const std::string& fileName,
                             std::vector<engine::ContentError>& errors) {
    auto content = engine::JsonContent::Parse(text, fileName, errors);
    return content ? Read(*content, errors) : AdsContent{};
}

AdsContent AdsContent::Read(const engine::JsonContent& content, std::vector<engine::ContentError>& errors) {
    AdsContent ads;
    engine::ContentReader reader(content, errors);
    const Pointer root("");
    reader.RejectUnknownKeys(root,
                             {"formatVersion", "note", "androidGameId", "iOSGameId", "testMode", "units", "simulated"});
    reader.CheckFormatVersion(1);
    ads.androidGameId = reader.GetString(root, "androidGameId").value_or("");
    ads.iOSGameId = reader.GetString(root, "iOSGameId").value_or("");
    // Test mode goes off only when the file gives a readable false.
    ads.testMode = reader.GetBool(root, "testMode").value_or(true);
    const Pointer units("/units");
    if (reader.RequireObject(units)) {
        reader.RejectUnknownKeys(units, {"rewardedAndroid", "rewardedIOS", "interstitialAndroid", "interstitialIOS"});
        ads.rewardedAndroid = reader.GetString(units, "rewardedAndroid").value_or(ads.rewardedAndroid);
        ads.rewardedIOS = reader.GetString(units, "rewardedIOS").value_or(ads.rewardedIOS);
        ads.interstitialAndroid = reader.GetString(units, "interstitialAndroid").value_or(ads.interstitialAndroid);
        ads.interstitialIOS = reader.GetString(units, "interstitialIOS").value_or(ads.interstitialIOS);
    }
    // Has to follow the units block: called earlier, it would store the built-in interstitial ids
    // instead of the file's.
    ReadSimulated(reader, ads.simulated, ads);
    return ads;
}

}  // namespace scene
