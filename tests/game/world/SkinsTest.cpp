// The looks of tall characters: one random look of the character's theme, the farmer looks cleared
// first, and no look for an empty list.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "WorldFixture.h"
#include "game/world/Skins.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/world/HazardBuilder.h"
#include "scene/world/WorldArt.h"

namespace world_test {
namespace {

int ActiveLooks(const std::vector<engine::Ref<engine::GameObject>>& looks) {
    int active = 0;
    for (const auto& look : looks) active += look->ActiveSelf() ? 1 : 0;
    return active;
}

game::Skins& MakeFarmer(WorldFixture& f, game::ThemeTall theme) {
    static const std::shared_ptr<const scene::WorldArt> art = scene::WorldArt::Create();
    engine::GameObject& chunk = f.scene.CreateObject("Chunk");
    return *scene::HazardBuilder(*art, f.scene).Farmer(chunk, {}, theme).GetComponent<game::Skins>();
}

TEST(Skins, AFarmerWearsExactlyOneFarmerLook) {
    WorldFixture f;
    std::vector<game::Skins*> farmers;
    for (int i = 0; i < 30; ++i) farmers.push_back(&MakeFarmer(f, game::ThemeTall::Farmer));
    // Every look switched on first: the draw still leaves exactly one.
    for (auto* farmer : farmers)
        for (auto& look : farmer->skins) look->SetActive(true);
    f.Begin();
    std::set<int> worn;
    for (const game::Skins* farmer : farmers) {
        EXPECT_EQ(ActiveLooks(farmer->skins), 1);
        EXPECT_FALSE(farmer->spriteRenderer->visible);
        for (size_t i = 0; i < farmer->skins.size(); ++i)
            if (farmer->skins[i]->ActiveSelf()) worn.insert(static_cast<int>(i));
    }
    // Over thirty draws every farmer look turns up.
    EXPECT_EQ(worn.size(), farmers.front()->skins.size());
}

TEST(Skins, AThemedCharacterDropsItsFarmerLookForOneOfItsTheme) {
    WorldFixture f;
    game::Skins& cowboy = MakeFarmer(f, game::ThemeTall::Western);
    ASSERT_EQ(ActiveLooks(cowboy.skins), 1);
    auto* recycled = cowboy.skins.front()->GetComponent<engine::Animator>();
    f.Begin();
    EXPECT_EQ(ActiveLooks(cowboy.skins), 0);
    EXPECT_EQ(ActiveLooks(cowboy.westernSkins), 1);
    // The look got "Recycle" on its way out (inactive, it keeps the trigger until it is shown again).
    EXPECT_TRUE(recycled->IsTriggerSet("Recycle"));
}

TEST(Skins, OneLookIsAlwaysShownAndAnEmptyListShowsNone) {
    WorldFixture f;
    game::Skins& single = MakeFarmer(f, game::ThemeTall::Miner);
    single.minerSkins.resize(1);
    game::Skins& bare = MakeFarmer(f, game::ThemeTall::Agent);
    bare.agentSkins.clear();
    f.Begin();
    EXPECT_TRUE(single.minerSkins.front()->ActiveSelf());
    EXPECT_EQ(ActiveLooks(bare.skins), 0);
    for (engine::GameObject* child : bare.gameObject().Children())
        if (child->name.rfind("Look", 0) == 0) {
            EXPECT_FALSE(child->ActiveSelf()) << child->name;
        }
}

}  // namespace
}  // namespace world_test
