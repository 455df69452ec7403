// What a player sees and hears of the abilities on the real scene: a bark sends a wave of arcs from
// the runner's mouth with its woof; a smash shows streaks and a rush of air at the press, and dust
// and a slam where it lands, the dust staying on the ground as the runner runs on. Each effect goes
// again by itself.

#include <gtest/gtest.h>

#include "support/GameHarness.h"
#include "game/runner/Player.h"
#include "platform/render/SpriteRenderer.h"

namespace runner_test {
namespace {

using game_test::GameHarness;
using game_test::kFrame;

// A run under way with the given animal as the runner.
void StartRunAs(GameHarness& game, const std::string& animal) {
    game.scene.operations().Call("GameManager._DevUnlockAllAnimals", "");
    game.scene.operations().Call("AnimalPicture.PickOrUnlockAnimal", animal);
    ASSERT_EQ(game.Play("at 0.3 click startScreenButton\n"), std::vector<std::string>{});
    ASSERT_EQ(game.gm->Runner()->gameObject().name.rfind(animal, 0), 0u) << game.gm->Runner()->gameObject().name;
    ASSERT_TRUE(game.gm->Runner()->moving);
}

const engine::SpriteRenderer& Effect(GameHarness& game, const char* name) {
    const engine::GameObject* effect = game.gm->Runner()->gameObject().FindChild(name);
    EXPECT_NE(effect, nullptr) << name;
    return *effect->GetComponent<engine::SpriteRenderer>();
}

void PressAbilityKey(GameHarness& game) {
    game.scene.input().SetKey(engine::Key::Down, true);
    game.Step();
    game.scene.input().SetKey(engine::Key::Down, false);
    game.Step();
}

TEST(AbilityEffects, ABarkShowsItsWaveWithItsSoundAtThePressAndTheWaveGoes) {
    for (const char* barker : {"Kobi", "Dino"}) {
        SCOPED_TRACE(barker);
        GameHarness game({.seed = 3});
        StartRunAs(game, barker);
        const engine::SpriteRenderer& wave = Effect(game, "BarkWave");
        EXPECT_FALSE(wave.IsVisible());
        EXPECT_EQ(game.Played("Bark Sound"), 0);
        PressAbilityKey(game);
        EXPECT_TRUE(wave.IsVisible());
        EXPECT_TRUE(wave.sprite) << "a frame of the wave shows";
        EXPECT_EQ(game.Played("Bark Sound"), 1);
        game.RunFor(0.6f);
        EXPECT_FALSE(wave.IsVisible()) << "the wave has gone";
        PressAbilityKey(game);
        EXPECT_EQ(game.Played("Bark Sound"), 1) << "a bark cooling down makes no sound";
    }
}

TEST(AbilityEffects, ASmashShowsStreaksAtThePressAndDustWhereItLandsEachWithItsSound) {
    GameHarness game({.seed = 3});
    StartRunAs(game, "Pig");
    game::Player& pig = *game.gm->Runner();
    const engine::SpriteRenderer& streaks = Effect(game, "SmashStreaks");
    const engine::SpriteRenderer& dust = Effect(game, "SmashDust");
    ASSERT_EQ(game.Play("at 0.1 hold\nat 0.3 release\n").size(), 0u);
    // Play ran on a second after the release; jump again and smash from the top of it.
    game.scene.input().PointerDown({640.0f, 600.0f});
    game.RunFrames(2);
    game.scene.input().PointerUp();
    game.RunFor(0.15f);
    ASSERT_FALSE(pig.IsGrounded());
    PressAbilityKey(game);
    ASSERT_TRUE(pig.SMASH.smashing);
    EXPECT_TRUE(streaks.IsVisible());
    EXPECT_EQ(game.Played("Smash Sound"), 1);
    EXPECT_FALSE(dust.IsVisible());
    EXPECT_EQ(game.Played("Slam Sound"), 0);

    for (int i = 0; i < 120 && pig.SMASH.smashing; ++i) game.Step();
    ASSERT_FALSE(pig.SMASH.smashing) << "the smash landed";
    game.Step();
    EXPECT_TRUE(dust.IsVisible());
    EXPECT_EQ(game.Played("Slam Sound"), 1);
    const float dustX = dust.gameObject().Position().x, runnerX = pig.gameObject().Position().x;
    game.RunFor(0.25f);
    EXPECT_TRUE(dust.IsVisible());
    EXPECT_GT(pig.gameObject().Position().x, runnerX + 0.1f) << "the runner ran on";
    EXPECT_FLOAT_EQ(dust.gameObject().Position().x, dustX) << "the dust stays where the smash landed";
    game.RunFor(0.4f);
    EXPECT_FALSE(dust.IsVisible());
    EXPECT_FALSE(streaks.IsVisible());
    EXPECT_NEAR(dust.gameObject().Position().x, pig.gameObject().Position().x, 1e-4f) << "back under the runner";
}

}  // namespace
}  // namespace runner_test
