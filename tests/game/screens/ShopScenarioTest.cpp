// The shop on the real scene: what farm and ranch boxes hold, and buying boxes and animals with
// exactly enough, too little or for an animal already unlocked; animals owned shown as owned, the
// boxes' odds on their offers and in content/economy.json, and a box opening that can be watched.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "BuildPaths.h"
#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/LocalizationManager.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/economy/EconomyContent.h"
#include "support/GameHarness.h"

namespace {

using GameScene = game_test::GameHarness;

// Drives the shop in a loaded game scene. A test sets balances with Restore, then buys through the
// on-screen controls or calls ShopManager directly, and reads the outcome from lastPrompt,
// lastBoxResult, lastBoxPrize, the balances and the roster. Random boxes are checked by peeking at
// the scene's next draw just before an opening, so nothing else may draw in between. Tests of the
// economy file load an edited copy of the content folder, or parse the edited text without a
// scene. The last test samples the opening animation frame by frame and compares when its beats
// and sounds first occur.
struct Shop {

    // The offer of that element.
    game::ShopItem& Offer(const std::string& element) {
        engine::GameObject* object = game.scene.Find(element);
        EXPECT_TRUE(object) << element;
        return *object->GetComponent<game::ShopItem>();
    }
    // Presses an offer's buy control on the open shop screen, the last message put away first.
    void Buy(const std::string& offer) {
        // A prompt left by an earlier purchase is closed first, with 0.6 seconds for it to go. A
        // test can therefore call Buy again straight after a refusal.
        if (game.Shown("canvasShopPrompt")) {
            EXPECT_EQ(game.ui().Press("shopPromptOkButton"), std::nullopt);
            game.RunFor(0.6f);
        }
        // Press gives back an empty optional when the press went through. The control's name is
        // the offer's plus "Buy", so "shopOfferDog" presses "shopOfferDogBuy", and two frames then
        // pass before the caller reads any result.
        EXPECT_EQ(game.ui().Press(offer + "Buy"), std::nullopt) << offer;
        game.RunFrames(2);
    }
    void OpenShop() {
        EXPECT_EQ(game.ui().Press("shopButton"), std::nullopt);
        game.RunFor(0.6f);
    }
    // Unlocks every animal but the ones given.
    void UnlockAllBut(const std::set<game::AnimalPicture*>& keep) {
        // Keeping a single locked animal makes the next animal prize certain whatever the seed,
        // which several tests rely on. Animals already unlocked are passed over, so they are not
        // rewarded twice.
        for (game::AnimalPicture* entry : roster.animals)
            if (!entry->unlocked && !keep.count(entry)) entry->RewardAnimal();
    }
    // The string-table entry of the farm box's title on the result panel.
    long long FarmTitleEntry() const { return game.screens->shopBoxFarmLocalText->entryId; }
    int LockedCount() const {
        return static_cast<int>(std::count_if(roster.animals.begin(), roster.animals.end(),
                                              [](const game::AnimalPicture* a) { return !a->unlocked; }));
    }

    // The words an element (or a button's label) shows now.
    std::string TextOf(const std::string& element) {
        engine::GameObject* object = game.scene.Find(element);
        EXPECT_TRUE(object) << element;
        // A button keeps its words on a child called "Label", while a plain text element has no
        // such child and is read directly. A missing element is reported as a failure and then
        // read as an empty string.
        if (object && object->FindChild("Label")) object = object->FindChild("Label");
        return object ? object->GetComponent<engine::UIText>()->text : "";
    }

    // The fixed seed makes the draws the same from run to run. Options passed by a test replace
    // the whole default, so a test that gives its own must repeat the seed, and quickAds falls
    // back to the harness's default unless it is named too.
    explicit Shop(game_test::HarnessOptions options = {.seed = 7, .quickAds = true})
        : game(std::move(options)), shop(*game::ShopManager::MyInstance(game.scene)), roster(*game.gm->animal_M) {}

    // Must stay declared before the two references: members are initialised in declaration order,
    // and both references are bound to objects reached through the loaded game. They stay valid
    // only as long as it lives.
    GameScene game;
    game::ShopManager& shop;
    game::AnimalManager& roster;
};

// The next draw from 1 to 100 the scene's random source will make, without making it.
int NextPercent(const engine::RandomSource& random) {
    // Range leaves out its upper bound, hence 101 for a highest draw of 100. Only the copy
    // advances, so the scene's next draw gives the same number, provided the box's percentage is
    // the first thing drawn after the peek.
    engine::RandomSource peek = random;
    return peek.Range(1, 101);
}

// Opens the farm box 5000 times and sorts each opening by the number peeked beforehand: 1 to 25 an
// animal, 26 to 30 nothing, 31 to 90 diamonds, 91 to 100 coins. A draw of 26, for example, must
// leave both balances and the roster as they were.
TEST(ShopScenarioTest, FarmBoxOutcomesFollowTheDrawAndPayWithinTheirBounds) {
    Shop s;
    // The coin bounds asserted at the end, 300 to 399, are stated for this reward.
    s.shop.boxACoinReward = 500;
    std::set<int> seenDraws, diamonds, coins;
    for (int open = 0; open < 5000; ++open) {
        const int r = NextPercent(s.game.scene.random());
        seenDraws.insert(r);
        const int coinsBefore = s.game.gm->Coins(), diamondsBefore = s.game.gm->Diamonds();
        const int lockedBefore = s.LockedCount();
        // Both messages are emptied before each opening, so one left by the opening before cannot
        // satisfy this one's check.
        s.shop.lastPrompt.clear();
        s.shop.lastBoxResult.clear();
        s.shop.OpenBox("BOXA", true);
        const int coinGain = s.game.gm->Coins() - coinsBefore;
        const int diamondGain = s.game.gm->Diamonds() - diamondsBefore;
        if (r <= 25) {
            // An animal while any is locked, else the box says every animal is unlocked.
            if (lockedBefore > 0) {
                EXPECT_EQ(s.shop.lastBoxResult, "BOXA SUCCESS") << "r " << r;
                EXPECT_EQ(s.FarmTitleEntry(), s.shop.animalTitleEntry);
                // Exactly one animal changes state: with three locked before, two remain. As the
                // loop goes on the roster can run out, and from then on the same draws must take
                // the other branch.
                EXPECT_EQ(s.LockedCount(), lockedBefore - 1);
            } else {
                EXPECT_EQ(s.shop.lastPrompt, "BOX COMPLETE") << "r " << r;
            }
            EXPECT_EQ(coinGain + diamondGain, 0);
        } else if (r <= 30) {
            EXPECT_EQ(s.shop.lastPrompt, "BOX NOTHING") << "r " << r;
            EXPECT_EQ(coinGain + diamondGain, 0);
            EXPECT_EQ(s.LockedCount(), lockedBefore);
        } else if (r <= 90) {
            EXPECT_EQ(s.shop.lastBoxResult, "BOXA FAIL DIAMOND") << "r " << r;
            EXPECT_EQ(s.FarmTitleEntry(), s.shop.currencyTitleEntry);
            // The prize is kept as text, so the balance's real gain is turned into text to
            // compare. This ties the amount announced to the amount paid.
            EXPECT_EQ(s.shop.lastBoxPrize, std::to_string(diamondGain));
            EXPECT_EQ(coinGain, 0);
            diamonds.insert(diamondGain);
        } else {
            EXPECT_EQ(s.shop.lastBoxResult, "BOXA FAIL") << "r " << r;
            EXPECT_EQ(s.shop.lastBoxPrize, std::to_string(coinGain));
            EXPECT_EQ(diamondGain, 0);
            coins.insert(coinGain);
        }
        // Keep the balances below the cap so every gain shows.
        s.game.gm->Restore(game::Resource::Coin, 0);
        // Emptying the balances each round also means that a gain equals the whole balance after
        // the opening.
        s.game.gm->Restore(game::Resource::Diamond, 0);
    }
    // Both sides of each boundary, and both ends of the range, must really have been drawn.
    // Without this check the loop could pass while, say, 25 and 26 were never tried.
    for (int edge : {25, 26, 30, 31, 90, 91, 1, 100}) EXPECT_TRUE(seenDraws.count(edge)) << "draw " << edge;
    EXPECT_NE(s.shop.animalTitleEntry, s.shop.currencyTitleEntry);
    // Comparing the whole set proves two things at once: no prize fell outside 2 to 6, and each of
    // those five amounts turned up.
    EXPECT_EQ(diamonds, (std::set<int>{2, 3, 4, 5, 6}));
    // Stops the test here if no coins were won, since reading the first element of an empty set is
    // undefined. The set is sorted, so its first and last elements are the smallest and largest
    // prize seen.
    ASSERT_FALSE(coins.empty());
    EXPECT_EQ(*coins.begin(), 300);
    EXPECT_EQ(*coins.rbegin(), 399);
}

// A box's result names its animal in the player's language: a player never reads a roster key.
TEST(ShopScenarioTest, ABoxResultNamesItsAnimalInThePlayersLanguage) {
    for (const char* box : {"BOXA", "BOXB"}) {
        SCOPED_TRACE(box);
        // Each box gets a fresh game, because the first box gives away the only animal left
        // locked.
        Shop s;
        s.game.RunFor(0.2f);
        ASSERT_TRUE(s.game.scene.services().localization->SelectLocaleByCode("de"));
        s.game.RunFor(0.2f);
        game::AnimalPicture* astronaut = s.game.scene.Find("DogAstronaut")->GetComponent<game::AnimalPicture>();
        // With one animal locked, an animal prize can be no other, so its German name can be
        // written out below. The pool is then rebuilt to match the changed roster.
        s.UnlockAllBut({astronaut});
        s.shop.ReloadAnimalList();
        s.shop.GiveBox(box, true);
        const bool farm = std::string(box) == "BOXA";
        // The two boxes write the prize's name to different text elements, so the one to read
        // depends on the box. The sweep that follows then looks for the untranslated key in the
        // scene's other texts as well.
        EXPECT_EQ((farm ? s.game.screens->shopBoxFarmRewardText : s.game.screens->shopBoxRewardText)->text, "Astrohund");
        for (const engine::UIText* text : s.game.scene.FindObjectsOfType<engine::UIText>(true))
            EXPECT_NE(text->text, "DogAstronaut") << text->gameObject().name;
    }
}

TEST(ShopScenarioTest, ARanchBoxGivesTheLastLockedAnimalAndKeepsItsPriceWhenNoneIsLeft) {
    Shop s;
    game::AnimalPicture* last = s.roster.animals.back();
    s.UnlockAllBut({last});
    const int price = s.Offer("shopOfferRanchBox").cost;
    // Enough for exactly two boxes. The balance goes from twice the price to one price after the
    // animal, and to zero after the second box, which finds nothing left to give.
    s.game.gm->Restore(game::Resource::Diamond, 2 * price);
    s.OpenShop();

    s.Buy("shopOfferRanchBox");
    EXPECT_TRUE(last->unlocked);
    EXPECT_EQ(s.shop.lastBoxResult, "BOXB SUCCESS");
    EXPECT_EQ(s.shop.lastBoxPrize, last->gameObject().name);
    EXPECT_TRUE(s.game.Shown("canvasBoxRewarded"));
    EXPECT_EQ(s.game.gm->Diamonds(), price);

    // The result panel has to be collected and given time to close before the shop's offer is
    // pressed again.
    EXPECT_EQ(s.game.ui().Press("boxCollectButton"), std::nullopt);
    s.game.RunFor(0.6f);
    s.Buy("shopOfferRanchBox");
    EXPECT_EQ(s.shop.lastPrompt, "BOX COMPLETE");
    // The second price stays spent: a box opened with every animal unlocked gives a message and no
    // refund.
    EXPECT_EQ(s.game.gm->Diamonds(), 0);
    EXPECT_TRUE(s.game.log.Contains("BOX: all pets unlocked"));
}

TEST(ShopScenarioTest, BoxesSellAtExactlyTheirPriceAndSayNoCoinWhenShortWhateverTheCurrency) {
    struct Case {
        const char* offer;
        game::Resource balance;
    };
    // Each currency starts from its own fresh game and goes through two purchases, first one unit
    // short and then with exactly the price.
    for (const Case c : {Case{"shopOfferFarmBox", game::Resource::Coin},
                         Case{"shopOfferRanchBox", game::Resource::Diamond}}) {
        Shop s;
        const int price = s.Offer(c.offer).cost;
        s.OpenShop();
        s.game.gm->Restore(c.balance, price - 1);
        s.Buy(c.offer);
        // The ranch box is priced in diamonds, yet its refusal reads "NO COIN" too. Single-animal
        // offers differ, as the fox's "NO DIAMOND" in the next test shows.
        EXPECT_EQ(s.shop.lastPrompt, "NO COIN") << c.offer;
        EXPECT_EQ(s.game.gm->Amount(c.balance), price - 1) << c.offer;
        EXPECT_TRUE(s.shop.lastBoxResult.empty()) << c.offer;
        EXPECT_TRUE(s.game.log.Contains("SHOP: Not enough money")) << c.offer;

        // The refusal is still on screen here, so the second Buy takes its branch that closes the
        // prompt first.
        EXPECT_TRUE(s.game.Shown("canvasShopPrompt")) << c.offer;
        s.shop.lastPrompt.clear();
        s.game.gm->Restore(c.balance, price);
        // Taken before Buy, which runs frames while it puts the prompt away. The number holds only
        // while nothing draws during those frames.
        const int r = NextPercent(s.game.scene.random());
        s.Buy(c.offer);
        // Bought: paid in full, leaving nothing but what a farm box's coin prize adds back.
        const bool coinPrize = std::string(c.offer) == "shopOfferFarmBox" && r > 90;
        // If the farm box pays 350 coins, its price leaves 0 and the prize brings the balance to
        // 350. A diamond prize goes to the other balance, so coins stay at 0. The prize is read as
        // a number only in the coin case, because it may otherwise hold an animal's name, on which
        // stoi would throw.
        EXPECT_EQ(s.game.gm->Amount(c.balance), coinPrize ? std::stoi(s.shop.lastBoxPrize) : 0) << c.offer;
        EXPECT_NE(s.shop.lastPrompt, "NO COIN") << c.offer;
    }
}

TEST(ShopScenarioTest, AnAnimalOfferSaysWhyItSellsNothingAndChargesNothingThen) {
    Shop s;
    game::ShopItem& fox = s.Offer("shopOfferFox");
    // The checks below only make sense for a diamond offer linked to an animal, so the test stops
    // here if the content says otherwise.
    ASSERT_EQ(fox.currencyItem, game::Currency::Diamond);
    ASSERT_TRUE(fox.animalUnlocked);
    s.OpenShop();

    s.game.gm->Restore(game::Resource::Diamond, fox.cost - 1);
    s.Buy("shopOfferFox");
    EXPECT_EQ(s.shop.lastPrompt, "NO DIAMOND");
    EXPECT_TRUE(s.game.log.Contains("SHOP: Not enough diamonds"));
    EXPECT_FALSE(fox.animalUnlocked->unlocked);

    // An animal a box gave earlier is not sold again (its control no longer clicks; bought by name,
    // as a script may, the offer says why).
    fox.animalUnlocked->RewardAnimal();
    // Both balances are enough, so the refusal can only come from the animal being owned, and an
    // unchanged balance shows that nothing was charged.
    s.game.gm->Restore(game::Resource::Diamond, fox.cost);
    s.game.gm->Restore(game::Resource::Coin, 10000);
    fox.PurchaseItem();
    EXPECT_EQ(s.shop.lastPrompt, "ALREADY UNLOCKED");
    EXPECT_EQ(s.game.gm->Diamonds(), fox.cost);
    EXPECT_EQ(s.game.gm->Coins(), 10000);

    // Bought with exactly its price, a coin offer unlocks its animal (the price is the whole price).
    game::ShopItem& dog = s.Offer("shopOfferDog");
    ASSERT_EQ(dog.currencyItem, game::Currency::Coin);
    s.game.gm->Restore(game::Resource::Coin, dog.cost);
    s.Buy("shopOfferDog");
    EXPECT_EQ(s.shop.lastPrompt, "PURCHASED");
    EXPECT_TRUE(dog.animalUnlocked->unlocked);
    EXPECT_EQ(s.game.gm->Coins(), 0);
}

TEST(ShopScenarioTest, TheBoxPoolIsRebuiltBeforeEveryDraw) {
    Shop s;
    std::set<game::AnimalPicture*> keep{s.roster.animals[0], s.roster.animals[1]};
    s.UnlockAllBut(keep);
    // Unlocked another way after the pool was last built: never drawn.
    s.shop.ReloadAnimalList();
    // The pool built just above still holds both animals. A draw from it could name this one,
    // while a pool rebuilt at the opening holds only the second, which makes the expected prize
    // certain.
    s.roster.animals[0]->RewardAnimal();
    s.shop.OpenBox("BOXB", true);
    EXPECT_EQ(s.shop.lastBoxPrize, s.roster.animals[1]->gameObject().name);
}

// The shipped economy.json with some of its text replaced.
std::string EditedEconomy(const std::vector<std::pair<std::string, std::string>>& edits) {
    std::ifstream in(std::filesystem::path(CD_CONTENT_DIR) / "economy.json");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& [from, to] : edits) {
        // The match is exact, spacing included, and only the first occurrence is replaced.
        // Reformatting economy.json therefore makes an edit fail here with the text it looked for,
        // instead of silently testing the shipped values.
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
}

// A content folder of its own with an edited economy.json.
class EconomyEdit {
public:
    // The process id keeps test processes running side by side out of each other's folder. Two of
    // these objects alive in one process would share it, so a test holds one at a time.
    explicit EconomyEdit(const std::vector<std::pair<std::string, std::string>>& edits)
        : dir_(std::filesystem::temp_directory_path() / ("cd-economy-" + std::to_string(::getpid()))) {
        // A folder left behind under the same id would make the copy fail on files that already
        // exist.
        std::filesystem::remove_all(dir_);
        std::filesystem::copy(CD_CONTENT_DIR, dir_, std::filesystem::copy_options::recursive);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a scene reads it.
        std::ofstream(dir_ / "economy.json", std::ios::trunc) << EditedEconomy(edits);
    }
    ~EconomyEdit() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// The first text is what the shipped file must contain and the second its replacement. The new
// shares still add up to 100 (40 + 0 + 50 + 10), as the content check demands.
const std::pair<std::string, std::string> kOdds{R"("animal": 25, "nothing": 5, "diamonds": 60, "coins": 10)",
                                                R"("animal": 40, "nothing": 0, "diamonds": 50, "coins": 10)"};
const std::pair<std::string, std::string> kPromptOne{R"("numberForPromptOne": 5)", R"("numberForPromptOne": 2)"};
// Edited together with the first prompt, this gives 2 and 4, which keeps the second number above
// the first.
const std::pair<std::string, std::string> kPromptTwo{R"("numberForPromptTwo": 15)", R"("numberForPromptTwo": 4)"};

TEST(ShopScenarioTest, AnAnimalAlreadyOwnedShowsAsOwnedAndItsControlSellsNothing) {
    Shop s;
    s.OpenShop();
    game::ShopItem& dog = s.Offer("shopOfferDog");
    auto& control = *s.game.scene.Find("shopOfferDogBuy")->GetComponent<engine::UIButton>();
    EXPECT_EQ(s.TextOf("shopOfferDogBuy"), "Buy");
    EXPECT_TRUE(control.IsInteractable());

    // Won from a box while the shop is open: the offer follows at once, in the player's language.
    dog.animalUnlocked->RewardAnimal();
    s.game.RunFrames(2);
    EXPECT_TRUE(dog.showsOwned);
    EXPECT_EQ(s.TextOf("shopOfferDogBuy"), "Owned");
    EXPECT_FALSE(control.IsInteractable());
    EXPECT_FALSE(dog.costText->gameObject().ActiveInHierarchy());
    s.game.gm->local_M->ChangeLocale(1);
    s.game.RunFrames(2);
    EXPECT_EQ(s.TextOf("shopOfferDogBuy"), "Im Besitz");

    s.game.gm->Restore(game::Resource::Coin, 10000);
    // The result of the press is ignored, since a control that takes no clicks may well refuse it.
    // What counts is that no prompt appears and no coins leave.
    s.game.ui().Press("shopOfferDogBuy");
    s.game.RunFrames(2);
    EXPECT_EQ(s.shop.lastPrompt, "");
    EXPECT_EQ(s.game.gm->Coins(), 10000);
    // Locked again (all progress erased), it is for sale again; the other offers never changed.
    dog.animalUnlocked->unlocked = false;
    // Only the flag was written, so the offer has to notice the change by itself within these two
    // frames.
    s.game.RunFrames(2);
    EXPECT_EQ(s.TextOf("shopOfferDogBuy"), "Kaufen");
    EXPECT_TRUE(control.IsInteractable());
    EXPECT_TRUE(dog.costText->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(s.Offer("shopOfferSheep").showsOwned);
}

TEST(ShopScenarioTest, TheBoxOffersShowTheirOddsInThePlayersLanguage) {
    Shop s;
    EXPECT_EQ(s.TextOf("shopOfferFarmBoxOdds"), "Animal: 25 %");
    EXPECT_EQ(s.TextOf("shopOfferRanchBoxOdds"), "Animal: 100 %");
    s.game.gm->local_M->ChangeLocale(2);
    s.game.RunFrames(2);
    // The word is the same in both languages, but this one puts a space before the colon, so the
    // layout of the phrase follows the language as well.
    EXPECT_EQ(s.TextOf("shopOfferFarmBoxOdds"), "Animal : 25 %");
}

TEST(ShopScenarioTest, TheFarmBoxOddsAndTheReviewPromptsComeFromTheEconomyFile) {
    // Declared before the shop so that it is destroyed after it, and the folder exists for as long
    // as the game may read from it.
    const EconomyEdit edit({kOdds, kPromptOne, kPromptTwo});
    Shop s({.seed = 7, .contentDir = edit.Dir()});
    EXPECT_TRUE(s.game.errors.empty());
    EXPECT_EQ(s.TextOf("shopOfferFarmBoxOdds"), "Animal: 40 %");
    EXPECT_EQ(s.game.settings->numberForPromptOne, 2);
    EXPECT_EQ(s.game.settings->numberForPromptTwo, 4);
    std::set<int> animalDraws;
    for (int open = 0; open < 400; ++open) {
        const int r = NextPercent(s.game.scene.random());
        s.shop.lastPrompt.clear();
        s.shop.lastBoxResult.clear();
        s.shop.OpenBox("BOXA", true);
        EXPECT_NE(s.shop.lastPrompt, "BOX NOTHING") << "r " << r;
        // A draw in the animal's share counts as such even when the roster has run out, because
        // the box then answers "BOX COMPLETE" instead of giving one.
        const bool animal = s.shop.lastBoxResult == "BOXA SUCCESS" || s.shop.lastPrompt == "BOX COMPLETE";
        if (animal) animalDraws.insert(r);
        EXPECT_EQ(animal, r <= 40) << "r " << r;
        s.game.gm->Restore(game::Resource::Coin, 0);
        s.game.gm->Restore(game::Resource::Diamond, 0);
    }
    // Under the shipped odds a draw of 40 pays diamonds, so an animal at 40 shows that the edited
    // share is in force up to its last number.
    EXPECT_TRUE(animalDraws.count(40));
}

TEST(ShopScenarioTest, TheContentCheckRefusesOddsThatAreNotAHundredAndPromptsOutOfOrder) {
    struct Case {
        std::pair<std::string, std::string> edit;
        const char* says;
    };
    // Each case breaks one rule: shares of 25 + 5 + 60 + 9 make 99, a single share of 101 exceeds
    // the whole, and a second prompt equal to the first, 5 and 5, is not above it.
    const Case cases[] = {
        {{kOdds.first, R"("animal": 25, "nothing": 5, "diamonds": 60, "coins": 9)"}, "add up to 99, not 100"},
        {{kOdds.first, R"("animal": 101, "nothing": 5, "diamonds": 60, "coins": 10)"}, "animal"},
        {{kPromptTwo.first, R"("numberForPromptTwo": 5)"}, "numberForPromptTwo must be above numberForPromptOne"},
    };
    for (const Case& c : cases) {
        std::vector<engine::ContentError> errors;
        scene::EconomyContent::Parse(EditedEconomy({c.edit}), "economy.json", errors);
        ASSERT_FALSE(errors.empty()) << c.says;
        EXPECT_NE(errors[0].message.find(c.says), std::string::npos) << errors[0].ToString();
        // The error must also point at a line of the file, so that whoever edits the content can
        // find the mistake.
        EXPECT_GT(errors[0].line, 0) << errors[0].ToString();
    }
}

TEST(ShopScenarioTest, ABoxOpensInBeatsToWatchWithItsSoundOnEach) {
    Shop s;
    s.game.gm->Restore(game::Resource::Diamond, s.Offer("shopOfferRanchBox").cost);
    s.OpenShop();
    const auto opacity = [&s](const char* name) { return s.game.PanelNamed(name).opacity; };
    const engine::UIRect& crate = *s.game.ui().FindElement("shopBoxCrate")->GetComponent<engine::UIRect>();
    const char* sounds[] = {"Land Sound", "Shake Sound", "Reward 1 Sound", "Reward 2 Sound"};
    std::map<std::string, int> before;
    // Counted before the press, so that only sounds played from then on are taken for beats of the
    // opening.
    for (const char* sound : sounds) before[sound] = s.game.Played(sound);

    // Pressed directly and not through Buy, whose two extra frames would pass before the sampling
    // starts and shift the times.
    EXPECT_EQ(s.game.ui().Press("shopOfferRanchBoxBuy"), std::nullopt);
    // When (seconds after the press) each beat is first seen, and the sounds heard by then.
    std::map<std::string, float> firstSeen;
    const auto see = [&firstSeen](const std::string& beat, bool now, float t) {
        // Only the first sighting is kept; later frames in which the condition still holds do not
        // move the time.
        if (now && !firstSeen.count(beat)) firstSeen[beat] = t;
    };
    std::map<std::string, std::map<std::string, int>> heardBy;
    for (int frame = 1; frame <= 150; ++frame) {
        s.game.RunFrames(1);
        const float t = static_cast<float>(frame) * game_test::kFrame;
        see("falling", crate.animatedOffset.y < -40.0f, t);
        see("shaking", std::abs(crate.animatedOffset.x) > 6.0f, t);
        see("lid flying", opacity("shopBoxCrateLid") < 0.9f, t);
        see("prize out", opacity("shopBoxRewardImage") > 0.99f, t);
        // The prize's opacity gives two beats: above 0 it has begun to appear, and above 0.99 it
        // is fully out.
        see("prize showing", opacity("shopBoxRewardImage") > 0.0f, t);
        see("named", opacity("shopBoxRewardText") > 0.99f, t);
        for (const char* sound : sounds)
            if (s.game.Played(sound) > before[sound]) see(sound, true, t);
    }
    // Indexing a map adds a zero for a missing key, and zero would pass the "less than" checks
    // below. Each beat must therefore be known to exist before its time is read.
    for (const char* beat : {"falling", "shaking", "lid flying", "prize showing", "prize out", "named", "Land Sound",
                             "Shake Sound", "Reward 1 Sound", "Reward 2 Sound"})
        ASSERT_TRUE(firstSeen.count(beat)) << beat << " never came";
    // Falling, then the landing heard and the shaking, then the burst: the lid flies as the first
    // reward sound plays, and the prize comes out of the crate before its name shows.
    EXPECT_LT(firstSeen["falling"], 0.2f);
    EXPECT_NEAR(firstSeen["Land Sound"], 0.35f, 0.05f);
    EXPECT_NEAR(firstSeen["Shake Sound"], 0.35f, 0.05f);
    EXPECT_GT(firstSeen["shaking"], firstSeen["Shake Sound"]);
    EXPECT_NEAR(firstSeen["lid flying"], firstSeen["Reward 1 Sound"], 0.05f);
    EXPECT_GT(firstSeen["Reward 1 Sound"], 1.1f);
    EXPECT_GT(firstSeen["Reward 2 Sound"], firstSeen["Reward 1 Sound"]);
    EXPECT_GT(firstSeen["prize showing"], firstSeen["Reward 1 Sound"]);
    EXPECT_LT(firstSeen["prize out"], 2.2f);
    // Equality is allowed here, because both may first be seen in the same frame.
    EXPECT_GE(firstSeen["named"], firstSeen["prize showing"]);
    // Collected, the next box opens from the start again: lid on, prize inside.
    EXPECT_EQ(s.game.ui().Press("boxCollectButton"), std::nullopt);
    s.game.RunFor(0.6f);
    s.game.gm->Restore(game::Resource::Diamond, s.Offer("shopOfferRanchBox").cost);
    EXPECT_EQ(s.game.ui().Press("shopOfferRanchBoxBuy"), std::nullopt);
    // Half a second falls after the landing at about 0.35 and before the burst, which comes later
    // than 1.1. The lid must be fully visible and the prize hidden, unless the last opening left
    // its end state behind.
    s.game.RunFor(0.5f);
    EXPECT_EQ(opacity("shopBoxRewardImage"), 0.0f);
    EXPECT_EQ(opacity("shopBoxCrateLid"), 1.0f);
}

}  // namespace
