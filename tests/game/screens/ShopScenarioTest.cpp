// The shop on the real scene: what farm and ranch boxes hold, and buying boxes and animals with
// exactly enough, too little or for an animal already unlocked.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopManager.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/ui/UIText.h"
#include "support/GameHarness.h"

namespace {

using GameScene = game_test::GameHarness;

struct Shop {
    Shop() : shop(*game::ShopManager::MyInstance(game.scene)), roster(*game.gm->animal_M) {}

    // The offer of that element.
    game::ShopItem& Offer(const std::string& element) {
        engine::GameObject* object = game.scene.Find(element);
        EXPECT_TRUE(object) << element;
        return *object->GetComponent<game::ShopItem>();
    }
    // Presses an offer's buy control on the open shop screen, the last message put away first.
    void Buy(const std::string& offer) {
        if (game.Shown("canvasShopPrompt")) {
            EXPECT_EQ(game.ui().Press("shopPromptOkButton"), std::nullopt);
            game.RunFor(0.6f);
        }
        EXPECT_EQ(game.ui().Press(offer + "Buy"), std::nullopt) << offer;
        game.RunFrames(2);
    }
    void OpenShop() {
        EXPECT_EQ(game.ui().Press("shopButton"), std::nullopt);
        game.RunFor(0.6f);
    }
    // Unlocks every animal but the ones given.
    void UnlockAllBut(const std::set<game::AnimalPicture*>& keep) {
        for (game::AnimalPicture* entry : roster.animals)
            if (!entry->unlocked && !keep.count(entry)) entry->RewardAnimal();
    }
    // The string-table entry of the farm box's title on the result panel.
    long long FarmTitleEntry() const { return game.screens->shopBoxFarmLocalText->entryId; }
    int LockedCount() const {
        return static_cast<int>(std::count_if(roster.animals.begin(), roster.animals.end(),
                                              [](const game::AnimalPicture* a) { return !a->unlocked; }));
    }

    GameScene game{{.seed = 7, .quickAds = true}};
    game::ShopManager& shop;
    game::AnimalManager& roster;
};

// The next draw from 1 to 100 the scene's random source will make, without making it.
int NextPercent(const engine::RandomSource& random) {
    engine::RandomSource peek = random;
    return peek.Range(1, 101);
}

TEST(ShopScenarioTest, FarmBoxOutcomesFollowTheDrawAndPayWithinTheirBounds) {
    Shop s;
    s.shop.boxACoinReward = 500;
    std::set<int> seenDraws, diamonds, coins;
    for (int open = 0; open < 5000; ++open) {
        const int r = NextPercent(s.game.scene.random());
        seenDraws.insert(r);
        const int coinsBefore = s.game.gm->totalCoins, diamondsBefore = s.game.gm->totalDiamonds;
        const int lockedBefore = s.LockedCount();
        s.shop.lastPrompt.clear();
        s.shop.lastBoxResult.clear();
        s.shop.OpenBox("BOXA", true);
        const int coinGain = s.game.gm->totalCoins - coinsBefore;
        const int diamondGain = s.game.gm->totalDiamonds - diamondsBefore;
        if (r <= 25) {
            // An animal while any is locked, else the box says every animal is unlocked.
            if (lockedBefore > 0) {
                EXPECT_EQ(s.shop.lastBoxResult, "BOXA SUCCESS") << "r " << r;
                EXPECT_EQ(s.FarmTitleEntry(), s.shop.animalTitleEntry);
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
        s.game.gm->totalCoins = 0;
        s.game.gm->totalDiamonds = 0;
    }
    for (int edge : {25, 26, 30, 31, 90, 91, 1, 100}) EXPECT_TRUE(seenDraws.count(edge)) << "draw " << edge;
    EXPECT_NE(s.shop.animalTitleEntry, s.shop.currencyTitleEntry);
    EXPECT_EQ(diamonds, (std::set<int>{2, 3, 4, 5, 6}));
    ASSERT_FALSE(coins.empty());
    EXPECT_EQ(*coins.begin(), 300);
    EXPECT_EQ(*coins.rbegin(), 399);
}

// A box's result names its animal in the player's language: a player never reads a roster key.
TEST(ShopScenarioTest, ABoxResultNamesItsAnimalInThePlayersLanguage) {
    for (const char* box : {"BOXA", "BOXB"}) {
        SCOPED_TRACE(box);
        Shop s;
        s.game.RunFor(0.2f);
        ASSERT_TRUE(s.game.scene.services().localization->SelectLocaleByCode("de"));
        s.game.RunFor(0.2f);
        game::AnimalPicture* astronaut = s.game.scene.Find("DogAstronaut")->GetComponent<game::AnimalPicture>();
        s.UnlockAllBut({astronaut});
        s.shop.ReloadAnimalList();
        s.shop.GiveBox(box, true);
        const bool farm = std::string(box) == "BOXA";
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
    s.game.gm->totalDiamonds = 2 * price;
    s.OpenShop();

    s.Buy("shopOfferRanchBox");
    EXPECT_TRUE(last->unlocked);
    EXPECT_EQ(s.shop.lastBoxResult, "BOXB SUCCESS");
    EXPECT_EQ(s.shop.lastBoxPrize, last->gameObject().name);
    EXPECT_TRUE(s.game.Shown("canvasBoxRewarded"));
    EXPECT_EQ(s.game.gm->totalDiamonds, price);

    EXPECT_EQ(s.game.ui().Press("boxCollectButton"), std::nullopt);
    s.game.RunFor(0.6f);
    s.Buy("shopOfferRanchBox");
    EXPECT_EQ(s.shop.lastPrompt, "BOX COMPLETE");
    EXPECT_EQ(s.game.gm->totalDiamonds, 0);
    EXPECT_TRUE(s.game.log.Contains("BOX: all pets unlocked"));
}

TEST(ShopScenarioTest, BoxesSellAtExactlyTheirPriceAndSayNoCoinWhenShortWhateverTheCurrency) {
    struct Case {
        const char* offer;
        int game::GameManager::*balance;
    };
    for (const Case c : {Case{"shopOfferFarmBox", &game::GameManager::totalCoins},
                         Case{"shopOfferRanchBox", &game::GameManager::totalDiamonds}}) {
        Shop s;
        const int price = s.Offer(c.offer).cost;
        s.OpenShop();
        s.game.gm->*c.balance = price - 1;
        s.Buy(c.offer);
        EXPECT_EQ(s.shop.lastPrompt, "NO COIN") << c.offer;
        EXPECT_EQ(s.game.gm->*c.balance, price - 1) << c.offer;
        EXPECT_TRUE(s.shop.lastBoxResult.empty()) << c.offer;
        EXPECT_TRUE(s.game.log.Contains("SHOP: Not enough money")) << c.offer;

        EXPECT_TRUE(s.game.Shown("canvasShopPrompt")) << c.offer;
        s.shop.lastPrompt.clear();
        s.game.gm->*c.balance = price;
        const int r = NextPercent(s.game.scene.random());
        s.Buy(c.offer);
        // Bought: paid in full, leaving nothing but what a farm box's coin prize adds back.
        const bool coinPrize = std::string(c.offer) == "shopOfferFarmBox" && r > 90;
        EXPECT_EQ(s.game.gm->*c.balance, coinPrize ? std::stoi(s.shop.lastBoxPrize) : 0) << c.offer;
        EXPECT_NE(s.shop.lastPrompt, "NO COIN") << c.offer;
    }
}

TEST(ShopScenarioTest, AnAnimalOfferSaysWhyItSellsNothingAndChargesNothingThen) {
    Shop s;
    game::ShopItem& fox = s.Offer("shopOfferFox");
    ASSERT_EQ(fox.currencyItem, game::Currency::Diamond);
    ASSERT_TRUE(fox.animalUnlocked);
    s.OpenShop();

    s.game.gm->totalDiamonds = fox.cost - 1;
    s.Buy("shopOfferFox");
    EXPECT_EQ(s.shop.lastPrompt, "NO DIAMOND");
    EXPECT_TRUE(s.game.log.Contains("SHOP: Not enough diamonds"));
    EXPECT_FALSE(fox.animalUnlocked->unlocked);

    // An animal a box gave earlier is not sold again.
    fox.animalUnlocked->RewardAnimal();
    s.game.gm->totalDiamonds = fox.cost;
    s.game.gm->totalCoins = 10000;
    s.Buy("shopOfferFox");
    EXPECT_EQ(s.shop.lastPrompt, "ALREADY UNLOCKED");
    EXPECT_EQ(s.game.gm->totalDiamonds, fox.cost);
    EXPECT_EQ(s.game.gm->totalCoins, 10000);

    // Bought with exactly its price, a coin offer unlocks its animal (the price is the whole price).
    game::ShopItem& dog = s.Offer("shopOfferDog");
    ASSERT_EQ(dog.currencyItem, game::Currency::Coin);
    s.game.gm->totalCoins = dog.cost;
    s.Buy("shopOfferDog");
    EXPECT_EQ(s.shop.lastPrompt, "PURCHASED");
    EXPECT_TRUE(dog.animalUnlocked->unlocked);
    EXPECT_EQ(s.game.gm->totalCoins, 0);
}

TEST(ShopScenarioTest, TheBoxPoolIsRebuiltBeforeEveryDraw) {
    Shop s;
    std::set<game::AnimalPicture*> keep{s.roster.animals[0], s.roster.animals[1]};
    s.UnlockAllBut(keep);
    // Unlocked another way after the pool was last built: never drawn.
    s.shop.ReloadAnimalList();
    s.roster.animals[0]->RewardAnimal();
    s.shop.OpenBox("BOXB", true);
    EXPECT_EQ(s.shop.lastBoxPrize, s.roster.animals[1]->gameObject().name);
}

}  // namespace
