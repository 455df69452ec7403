// Coins, diamonds and hearts: the two-word changes, the caps and the counters and heart icons.

#include <gtest/gtest.h>

#include "RunFixture.h"

using namespace run_test;

namespace {

// One change with both balances before and after it, so a row also shows that the other currency
// was left alone.
struct LedgerCase {
    const char* math;
    const char* resource;
    int amount;
    int coinsBefore;
    int coinsAfter;
    int diamondsBefore;
    int diamondsAfter;
};

class ResourceChange : public ::testing::TestWithParam<LedgerCase> {};

}  // namespace

TEST_P(ResourceChange, AppliesTheChangeAndRefreshesEveryCounter) {
    const LedgerCase c = GetParam();
    RunFixture f;
    // Puts the balances in place apart from the change under test. The last row hands over 120000,
    // above the cap, to see it cut down later.
    f.gm->Restore(game::Resource::Coin, c.coinsBefore);
    f.gm->Restore(game::Resource::Diamond, c.diamondsBefore);
    // Stale texts show that the display is refreshed even when nothing changed.
    for (auto* text :
         {f.ui->coinNumber.Get(), f.ui->shopCoinNumber.Get(), f.ui->diamondNumber.Get(), f.ui->shopDiamondNumber.Get()})
        text->SetText("stale");

    // The change is applied first and the cap after it: 99999 + 5 is cut back to 99999. Nothing
    // stops a balance at zero, so 20 - 50 stays at -30.
    f.gm->ModifyResource(c.math, c.resource, c.amount);

    EXPECT_EQ(f.gm->Coins(), c.coinsAfter);
    EXPECT_EQ(f.gm->Diamonds(), c.diamondsAfter);
    // Each currency is shown in two places, on the run's screen and in the shop, and both must
    // follow the balance.
    EXPECT_EQ(f.ui->coinNumber->text, std::to_string(c.coinsAfter));
    EXPECT_EQ(f.ui->shopCoinNumber->text, std::to_string(c.coinsAfter));
    EXPECT_EQ(f.ui->diamondNumber->text, std::to_string(c.diamondsAfter));
    EXPECT_EQ(f.ui->shopDiamondNumber->text, std::to_string(c.diamondsAfter));
}

// Rows with an unknown word keep their balances but still have to replace the stale texts, so the
// refresh is not tied to a successful change. The row with amount 0 shows the same for the caps:
// both currencies drop to 99999 though only coins were named.
INSTANTIATE_TEST_SUITE_P(Cases, ResourceChange,
                         ::testing::Values(LedgerCase{"ADD", "COIN", 10, 5, 15, 0, 0},           // plain add
                                           LedgerCase{"ADD", "COIN", 5, 99999, 99999, 0, 0},     // coin cap
                                           LedgerCase{"SUB", "COIN", 50, 20, -30, 0, 0},         // no floor
                                           LedgerCase{"ADD", "DIAMOND", 3, 0, 0, 99998, 99999},  // diamond cap
                                           LedgerCase{"SUB", "DIAMOND", 1, 0, 0, 4, 3},          // plain subtract
                                           LedgerCase{"add", "COIN", 10, 7, 7, 0, 0},    // words are case-sensitive
                                           LedgerCase{"ADD", "coin", 10, 7, 7, 0, 0},    // unknown resource
                                           LedgerCase{"MUL", "DIAMOND", 2, 0, 0, 9, 9},  // unknown operation
                                           LedgerCase{"ADD", "COIN", 0, 120000, 99999, 120000, 99999}
                                           // caps apply on any refresh
                                           ));

TEST(ResourceLedger, TakingAHeartPlaysTheDeathSoundEachTime) {
    RunFixture f;
    f.gm->ModifyResource("SUB", "HEART", 1);
    EXPECT_EQ(f.gm->Hearts(), 2);
    EXPECT_EQ(f.Played("Death Sound"), 1);
    f.gm->ModifyResource("SUB", "HEART", 1);
    EXPECT_EQ(f.Played("Death Sound"), 2);
    // Neither adding a heart nor taking a coin may raise the count of 2, so the sound needs both
    // SUB and HEART.
    f.gm->ModifyResource("ADD", "HEART", 1);
    f.gm->ModifyResource("SUB", "COIN", 1);
    EXPECT_EQ(f.Played("Death Sound"), 2);
}

TEST(ResourceLedger, NoSoundWhileSoundEffectsAreOff) {
    RunFixture f;
    // The setting silences the sound only; the heart is still taken, as the count of 2 below
    // shows.
    f.settings->sound = false;
    f.gm->ModifyResource("SUB", "HEART", 1);
    EXPECT_EQ(f.Played("Death Sound"), 0);
    EXPECT_EQ(f.gm->Hearts(), 2);
}

TEST(ResourceLedger, HeartIconsShowZeroToThreeHearts) {
    RunFixture f;
    // Indexed by heart count, then by icon, so only counts from 0 to 3 may be used with this
    // table.
    const bool expected[4][3] = {{false, false, false}, {true, false, false}, {true, true, false}, {true, true, true}};
    // The order goes down and up again, so icons have to be switched back on as well as off. Going
    // from 0 to 2, for example, must bring back the first two.
    for (int hearts : {3, 0, 2, 1, 3}) {
        f.gm->Restore(game::Resource::Heart, hearts);
        f.gm->UpdateHearts();
        EXPECT_EQ(f.ui->heartNumber->text, std::to_string(hearts));
        const engine::Panel* icons[] = {f.ui->canvasHeart1.Get(), f.ui->canvasHeart2.Get(), f.ui->canvasHeart3.Get()};
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(icons[i]->opacity, expected[hearts][i] ? 1.0f : 0.0f) << hearts << " hearts, icon " << i;
            // A hidden icon must also stop blocking input, otherwise an invisible panel would
            // still catch clicks.
            EXPECT_EQ(icons[i]->blocksInput, expected[hearts][i]) << hearts << " hearts, icon " << i;
        }
    }
}

TEST(ResourceLedger, HeartCountsBeyondThreeLeaveTheIconsAsTheyWere) {
    RunFixture f;
    // Two hearts leave the second icon shown and the third hidden. Any wrong update then becomes
    // visible: showing all would raise the third, hiding all would drop the second.
    f.gm->Restore(game::Resource::Heart, 2);
    f.gm->UpdateHearts();
    for (int hearts : {4, 99999, -1}) {
        f.gm->Restore(game::Resource::Heart, hearts);
        // The full refresh covers the hearts as well: the number follows any value, even -1, while
        // the icons keep their last valid state.
        f.gm->UpdateResources();
        EXPECT_EQ(f.ui->heartNumber->text, std::to_string(hearts));
        EXPECT_FLOAT_EQ(f.ui->canvasHeart2->opacity, 1.0f);
        EXPECT_FLOAT_EQ(f.ui->canvasHeart3->opacity, 0.0f);
    }
    // Hearts have no cap in the ledger.
    EXPECT_EQ(f.gm->Hearts(), -1);
    f.gm->Restore(game::Resource::Heart, 99999);
    f.gm->CheckMaxResource();
    EXPECT_EQ(f.gm->Hearts(), 99999);
}

TEST(ResourceLedger, CheckMaxResourceCapsWithoutRefreshing) {
    RunFixture f;
    // One above the cap, the smallest value that has to be cut.
    f.gm->Restore(game::Resource::Coin, 100000);
    f.gm->Restore(game::Resource::Diamond, 123456);
    f.ui->coinNumber->SetText("old");
    f.gm->CheckMaxResource();
    EXPECT_EQ(f.gm->Coins(), 99999);
    EXPECT_EQ(f.gm->Diamonds(), 99999);
    // The text keeps its old value, so a caller that wants the capped balance on screen has to
    // refresh the display as well.
    EXPECT_EQ(f.ui->coinNumber->text, "old");
}

TEST(ResourceLedger, StoredFlagsConvertBothWays) {
    EXPECT_EQ(game::GameManager::boolToInt(true), 1);
    EXPECT_EQ(game::GameManager::boolToInt(false), 0);
    // Any value other than zero reads as true, negative ones included, while boolToInt writes only
    // 1 or 0. A stored 2 would therefore come back as 1 after a round trip.
    EXPECT_TRUE(game::GameManager::intToBool(2));
    EXPECT_TRUE(game::GameManager::intToBool(-1));
    EXPECT_FALSE(game::GameManager::intToBool(0));
}
