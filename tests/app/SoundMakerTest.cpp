// The sounds made ahead of play: all of them, in order, each once; a maker destroyed mid-way
// stops after the clip in hand, and the game's table puts the theme first.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "app/SoundMaker.h"
#include "game/presentation/NamedSounds.h"
#include "platform/audio/ClipSynth.h"

namespace {

using engine::AudioClipPtr;
using engine::ClipSynth;

TEST(SoundMaker, MakesEveryClipInOrderAndStopsAfterTheOneInHandWhenDestroyed) {
    std::atomic<int> made = 0;
    auto clip = [&made](int ms) {
        return ClipSynth::MakeClipOnFirstUse("c", [&made, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            ++made;
            return std::vector<float>(10, 0.1f);
        });
    };
    const std::vector<AudioClipPtr> all{clip(1), clip(1), clip(1)};
    {
        app::SoundMaker maker(all);
        for (int tries = 0; tries < 500 && !all.back()->Rendered(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (const AudioClipPtr& c : all) EXPECT_TRUE(c->Rendered());
    EXPECT_EQ(made, 3);

    made = 0;
    const std::vector<AudioClipPtr> slow{clip(50), clip(1), clip(1)};
    {
        app::SoundMaker maker(slow);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the first is in hand
    }
    EXPECT_TRUE(slow[0]->Rendered());
    EXPECT_FALSE(slow[1]->Rendered());
    EXPECT_EQ(made, 1);
}

TEST(SoundMaker, TheGamesThemeComesFirstAndEveryOtherSoundFollows) {
    const std::vector<AudioClipPtr> clips = app::SoundMaker::GameSounds();
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.front()->Name(), "Theme Sound");
    EXPECT_EQ(clips.size(), game::NamedSounds::Names().size());
}

}  // namespace
