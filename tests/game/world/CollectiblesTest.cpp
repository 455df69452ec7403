// Collectible slots and pickups: what a slot shows for its flags and the chances, what each pickup
// pays, the starter collectible, and re-dressing when the runner changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "WorldFixture.h"
#include "game/world/CollectedItems.h"
#include "game/world/Collectibles.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/world/SlotBuilder.h"
#include "scene/world/WorldArt.h"

namespace world_test {
namespace {

using scene::ChunkCell;

// Built on the first call and then shared by each test in this process; the static pointer owns
// the art, so the returned reference stays valid after the call.
const scene::WorldArt& Art() {
    static const std::shared_ptr<const scene::WorldArt> art = scene::WorldArt::Create();
    return *art;
}

/// `count` slots of one kind, built as the chunk recipes build them.
std::vector<game::Collectibles*> MakeSlots(WorldFixture& f, ChunkCell kind, int count) {
    // One root holds the whole batch. Slots stand 0.2 apart at height 1 and are returned in
    // creation order, so a test may address them by index.
    engine::GameObject& root = f.scene.CreateObject("Slots");
    scene::SlotBuilder builder(Art(), f.scene);
    std::vector<game::Collectibles*> slots;
    for (int i = 0; i < count; ++i)
        slots.push_back(
            builder.Slot(root, {0.2f * static_cast<float>(i), 1.0f, 0.0f}, kind).GetComponent<game::Collectibles>());
    return slots;
}

/// The names of a slot's pickups that are shown.
std::vector<std::string> Shown(const game::Collectibles& slot) {
    std::vector<std::string> shown;
    // Unset pickups are skipped, so this works for slots of different kinds. The order of this
    // list is the order of the returned names: a slot showing both gives Coin before Diamond, and
    // expected lists must be written that way.
    for (const auto& pickup : {slot.heartGO, slot.goldenHeartGO, slot.coinGO, slot.diamondGO, slot.collectibleTemplate})
        if (pickup && pickup->ActiveSelf()) shown.push_back(pickup->name);
    return shown;
}

/// How many slots show exactly that one pickup.
int CountShowing(const std::vector<game::Collectibles*>& slots, const std::string& name) {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [&](const game::Collectibles* slot) {
        // The whole list is compared, so a slot showing nothing, or two pickups at once, counts
        // for no name.
        return Shown(*slot) == std::vector<std::string>{name};
    }));
}

// Calls the trigger handler directly with the runner's collider, so the two need not touch and
// even a hidden pickup can be tried. The pickup must carry a CollectedItems, as the pointer is not
// checked.
void Collect(WorldFixture& f, engine::GameObject& pickup) {
    pickup.GetComponent<game::CollectedItems>()->OnTriggerEnter2D(*f.runnerCollider);
}

TEST(CollectibleSlots, GoldenGoodsFollowTheirChanceFromNeverToAlways) {
    // The two ends of the chance: 0 must give no golden goods in 150 slots, 99 nothing else. A
    // stray result of one in a hundred would show up in roughly 78 of 100 such batches.
    for (const int chance : {0, 99}) {
        SCOPED_TRACE(chance);
        WorldFixture f;
        f.coll->goldenCollectibleChance = chance;
        const auto slots = MakeSlots(f, ChunkCell::GoodsSlot, 150);
        // The chance and the slots are in place before this call; the checks follow it without a
        // further step.
        f.Begin();
        const bool golden = chance == 99;
        EXPECT_EQ(CountShowing(slots, "Goods"), 150);
        for (const game::Collectibles* slot : slots) {
            EXPECT_EQ(slot->collectibleTemplate->GetComponent<game::CollectedItems>()->golden, golden);
            // Of the runner's pair of sprites, index 0 is the plain one and index 1 the golden
            // one.
            EXPECT_EQ(slot->collectibleTemplate->GetComponent<engine::SpriteRenderer>()->sprite,
                      f.player->collectibleItems[golden ? 1 : 0]);
        }
        // The slot's own sprite must not be drawn, just the pickup it shows.
        EXPECT_FALSE(slots.front()->spriteRenderer->visible);
    }
}

TEST(CollectibleSlots, AStarterSlotOfGoodsIsNeverGolden) {
    WorldFixture f;
    f.coll->goldenCollectibleChance = 99;
    auto slots = MakeSlots(f, ChunkCell::GoodsSlot, 20);
    // Set before Begin, so the flag is there when the slots are dressed. With the chance at 99
    // ordinary slots all turn golden, which leaves the flag as the one reason for plain goods
    // here.
    for (game::Collectibles* slot : slots) slot->starter = true;
    f.Begin();
    for (const game::Collectibles* slot : slots)
        EXPECT_FALSE(slot->collectibleTemplate->GetComponent<game::CollectedItems>()->golden);
}

TEST(CollectibleSlots, AHeartSlotPaysCoinsOrDiamondsWhileHeartsAreFull) {
    struct Case {
        int hearts;
        const char* plain;
        const char* rare;
    };
    for (const Case c : {Case{3, "Coin", "Diamond"}, Case{2, "Heart", "Golden Heart"}}) {
        SCOPED_TRACE(c.hearts);
        WorldFixture f;
        f.coll->diamondChance = 30;
        f.coll->goldenHeartChance = 30;
        f.Begin();
        // The heart count is set before the slots exist, so the step below dresses them under this
        // count.
        f.gm->Restore(game::Resource::Heart, c.hearts);
        const auto slots = MakeSlots(f, ChunkCell::HeartSlot, 200);
        f.stepper.Step(kFrame);
        const int plain = CountShowing(slots, c.plain), rare = CountShowing(slots, c.rare);
        // Since a slot counts only when it shows a single pickup, a sum of 200 proves that each
        // one shows either the plain or the rare object and nothing beside it.
        EXPECT_EQ(plain + rare, 200);
        // At 30 in a hundred, about 60 of 200 slots should be rare and 140 plain, so both bounds
        // leave wide room for chance.
        EXPECT_GT(rare, 20);
        EXPECT_GT(plain, rare);
    }
}

TEST(CollectibleSlots, BestSlotsShowTheirBestObject) {
    struct Case {
        ChunkCell kind;
        int hearts;
        const char* shown;
    };
    // The heart count makes no difference to a best coin slot, while a best heart slot changes
    // from a golden heart to a diamond once there are three hearts.
    for (const Case c :
         {Case{ChunkCell::BestCoinSlot, 2, "Diamond"}, Case{ChunkCell::BestCoinSlot, 3, "Diamond"},
          Case{ChunkCell::BestHeartSlot, 2, "Golden Heart"}, Case{ChunkCell::BestHeartSlot, 3, "Diamond"}}) {
        SCOPED_TRACE(std::string(c.shown) + " with hearts " + std::to_string(c.hearts));
        WorldFixture f;
        // No draw could give these objects: only the best flag does.
        f.coll->diamondChance = 0;
        f.coll->goldenHeartChance = 0;
        f.Begin();
        f.gm->Restore(game::Resource::Heart, c.hearts);
        const auto slots = MakeSlots(f, c.kind, 10);
        f.stepper.Step(kFrame);
        EXPECT_EQ(CountShowing(slots, c.shown), 10);
    }
}

TEST(Pickups, EachKindPaysAndCountsInTheRunTallies) {
    struct Case {
        ChunkCell slot;
        const char* pickup;
        int hearts;
        int coins;
        int diamonds;
        int heartsAfter;
        int game::EndManager::*tally;
    };
    // The numbers after the pickup's name are hearts before, coins, diamonds and hearts after. A
    // golden heart, for example, takes one heart to two and pays five coins. The plain coin has no
    // tally of its own, hence the null.
    const Case cases[] = {
        {ChunkCell::CoinSlot, "Coin", 3, 1, 0, 3, nullptr},
        {ChunkCell::CoinSlot, "Diamond", 3, 0, 1, 3, &game::EndManager::roundDiamondsCollected},
        {ChunkCell::HeartSlot, "Heart", 2, 0, 0, 3, &game::EndManager::roundHeartsCollected},
        {ChunkCell::HeartSlot, "Golden Heart", 1, 5, 0, 2, &game::EndManager::roundGoldHeartsCollected},
        {ChunkCell::GoodsSlot, "Goods", 3, 3, 0, 3, &game::EndManager::roundAnimalGoodsCollected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pickup);
        WorldFixture f;
        f.Begin();
        f.gm->Restore(game::Resource::Heart, c.hearts);
        engine::GameObject& pickup = *MakeSlots(f, c.slot, 1).front()->gameObject().FindChild(c.pickup);
        f.stepper.Step(kFrame);
        // The step has let the slot make its draw; showing the pickup by hand afterwards makes the
        // case independent of what was drawn.
        pickup.SetActive(true);

        Collect(f, pickup);
        EXPECT_FALSE(pickup.ActiveSelf());
        EXPECT_EQ(f.gm->Coins(), c.coins);
        EXPECT_EQ(f.end->roundTotalCoinsCollected, c.coins);
        EXPECT_EQ(f.gm->Diamonds(), c.diamonds);
        EXPECT_EQ(f.gm->Hearts(), c.heartsAfter);
        if (c.tally) {
            EXPECT_EQ(f.end->*c.tally, 1);
        }
        EXPECT_EQ(f.Played("Coin Sound"), 1);

        // Hidden, it cannot be collected twice.
        Collect(f, pickup);
        EXPECT_EQ(f.gm->Coins(), c.coins);
        EXPECT_EQ(f.Played("Coin Sound"), 1);
    }
}

TEST(Pickups, GoldenGoodsPayTheGoldenPrice) {
    WorldFixture f;
    f.coll->goldenCollectibleChance = 99;
    const auto slots = MakeSlots(f, ChunkCell::GoodsSlot, 1);
    f.Begin();
    // Golden goods pay 10 coins where plain ones pay 3, and they count in the golden tally alone.
    Collect(f, *slots.front()->collectibleTemplate);
    EXPECT_EQ(f.gm->Coins(), 10);
    EXPECT_EQ(f.end->roundGoldAnimalGoodsCollected, 1);
    EXPECT_EQ(f.end->roundAnimalGoodsCollected, 0);
}

TEST(Pickups, AHeartWithFullHeartsPaysTwoToSevenCoins) {
    WorldFixture f;
    f.Begin();
    const auto slots = MakeSlots(f, ChunkCell::HeartSlot, 1);
    engine::GameObject& heart = *slots.front()->heartGO;
    f.stepper.Step(kFrame);
    // Both start outside the expected range of 2 to 7, so the first payment replaces them.
    int lowest = 100, highest = 0;
    for (int i = 0; i < 300; ++i) {
        // Collecting hides the heart, so it has to be shown again for each round.
        heart.SetActive(true);
        const int coinsBefore = f.gm->Coins(), talliedBefore = f.end->roundTotalCoinsCollected;
        Collect(f, heart);
        const int paid = f.gm->Coins() - coinsBefore;
        EXPECT_EQ(f.end->roundTotalCoinsCollected - talliedBefore, paid);
        lowest = std::min(lowest, paid);
        highest = std::max(highest, paid);
    }
    // Exact equality needs both ends of the range to be paid at least once, which is why there are
    // as many as 300 rounds.
    EXPECT_EQ(lowest, 2);
    EXPECT_EQ(highest, 7);
    EXPECT_EQ(f.gm->Hearts(), 3);
    // Each heart still counts as collected, although it paid coins and the hearts stayed at three.
    EXPECT_EQ(f.end->roundHeartsCollected, 300);
}

TEST(Pickups, OnlyTheRunnerCollectsAndAPickupWithoutAKindStays) {
    WorldFixture f;
    f.Begin();
    engine::GameObject& coin = *MakeSlots(f, ChunkCell::CoinSlot, 1).front()->coinGO;
    f.stepper.Step(kFrame);
    coin.SetActive(true);
    // The collider stays the same and only the tag changes, so the tag alone decides that the coin
    // is refused.
    f.runner->tag = "Chaser";
    Collect(f, coin);
    EXPECT_TRUE(coin.ActiveSelf());
    f.runner->tag = "Player";

    // The tag is the runner's again, so this second refusal can only come from the cleared kind.
    // The zero coins and sounds below cover both attempts.
    coin.GetComponent<game::CollectedItems>()->coin = false;
    Collect(f, coin);
    EXPECT_TRUE(coin.ActiveSelf());
    EXPECT_EQ(f.gm->Coins(), 0);
    EXPECT_EQ(f.Played("Coin Sound"), 0);
}

TEST(StarterCollectible, ALeftOverCoinStandsBesideTheNextRunsDiamond) {
    WorldFixture f;
    // With no chance of a diamond the first draw must be a coin, which gives the test a known
    // start.
    f.coll->diamondChance = 0;
    f.AddStreamer(PlainLevels());
    f.Begin();
    ASSERT_TRUE(f.coll->starterCollectible);
    game::Collectibles& starter = *f.coll->starterCollectible;
    EXPECT_EQ(starter.gameObject().tag, "Collectible/Starter");
    EXPECT_EQ(Shown(starter), std::vector<std::string>{"Coin"});

    // The run ends without the coin collected; the next draw adds a diamond and hides nothing.
    f.coll->diamondChance = 99;
    f.coll->RefreshStarterCollectible();
    EXPECT_EQ(Shown(starter), (std::vector<std::string>{"Coin", "Diamond"}));
    // Re-dressing for another runner leaves the starter's draw alone.
    starter.UpdateGOs();
    EXPECT_EQ(Shown(starter), (std::vector<std::string>{"Coin", "Diamond"}));
}

TEST(CollectibleSlots, ChangingTheRunnerRedressesEverySlot) {
    WorldFixture f;
    f.coll->goldenCollectibleChance = 0;
    const auto slots = MakeSlots(f, ChunkCell::GoodsSlot, 5);
    f.Begin();
    // Empties the first slot, so that the change of runner has to bring its goods back as well as
    // swap the sprites of the others.
    Collect(f, *slots[0]->collectibleTemplate);
    ASSERT_TRUE(Shown(*slots[0]).empty());

    engine::GameObject& other = f.scene.CreateObject("Other Runner");
    auto& pig = other.AddComponent<game::Player>();
    // Plain sprite first, golden second; with the golden chance at 0 each slot must end up with
    // the first, Truffle.
    pig.collectibleItems = {std::make_shared<engine::Sprite>("Truffle", engine::Vec2{0.1f, 0.1f}, nullptr),
                            std::make_shared<engine::Sprite>("Golden Truffle", engine::Vec2{0.1f, 0.1f}, nullptr)};
    f.gm->SetRunner(&pig);
    f.stepper.Step(kFrame);
    for (const game::Collectibles* slot : slots) {
        EXPECT_EQ(Shown(*slot), std::vector<std::string>{"Goods"});
        EXPECT_EQ(slot->activePlayer.Get(), &pig);
        EXPECT_EQ(slot->collectibleTemplate->GetComponent<engine::SpriteRenderer>()->sprite->Name(), "Truffle");
    }
}

}  // namespace
}  // namespace world_test
