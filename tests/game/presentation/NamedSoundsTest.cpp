// The synthesised sound table: every name the game plays, each clip audible, unclipped, of a fitting
// length, and unlike every other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game/presentation/NamedSounds.h"

namespace {

using game::NamedSounds;
using game::Sound;

// What a clip sounds like, roughly: how long, how loud on average, how high (zero crossings per
// second track the dominant pitch or the hiss of noise), and where its energy sits in time.
struct Signature {
    float seconds = 0.0f;
    float rms = 0.0f;
    float crossingsPerSecond = 0.0f;
    float energyCentre = 0.0f;
};

Signature SignatureOf(const engine::AudioClip& clip) {
    const auto& s = clip.Samples();
    Signature sig;
    sig.seconds = clip.Duration();
    double energy = 0.0, weighted = 0.0;
    int crossings = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double e = static_cast<double>(s[i]) * s[i];
        energy += e;
        weighted += e * static_cast<double>(i);
        if (i > 0 && (s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++crossings;
    }
    sig.rms = static_cast<float>(std::sqrt(energy / static_cast<double>(std::max<size_t>(1, s.size()))));
    sig.crossingsPerSecond = static_cast<float>(crossings) / std::max(sig.seconds, 1e-6f);
    sig.energyCentre = energy > 0.0 ? static_cast<float>(weighted / energy / static_cast<double>(s.size())) : 0.0f;
    return sig;
}

// Relative difference of two positive measures.
float Apart(float a, float b) { return std::fabs(a - b) / std::max({a, b, 1e-6f}); }

const std::vector<Sound>& Table() {
    static const std::vector<Sound> table = NamedSounds::MakeTable();
    return table;
}

TEST(NamedSounds, TheTableHoldsEveryNameTheGamePlaysOnce) {
    const std::set<std::string> expected = {"Button Sound",    "Coin Sound",  "Countdown Sound", "Death Sound",
                                            "Game Over Sound", "Jump Sound",  "Plop Sound",      "Shout Sound",
                                            "Land Sound",      "Shake Sound", "Reward 1 Sound",  "Reward 2 Sound",
                                            "Theme Sound"};
    std::multiset<std::string> names;
    for (const Sound& entry : Table()) names.insert(entry.name);
    EXPECT_EQ(names.size(), expected.size());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    ASSERT_EQ(NamedSounds::Names().size(), Table().size());
    for (size_t i = 0; i < Table().size(); ++i) EXPECT_EQ(NamedSounds::Names()[i], Table()[i].name);
}

TEST(NamedSounds, EveryClipIsAudibleUnclippedAndNamedAfterItsEntry) {
    for (const Sound& entry : Table()) {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(entry.clip);
        EXPECT_EQ(entry.clip->Name(), entry.name);
        const Signature sig = SignatureOf(*entry.clip);
        EXPECT_GT(entry.clip->Peak(), 0.25f);
        // A clamped mix would sit at full scale; every clip leaves some headroom.
        EXPECT_LT(entry.clip->Peak(), 0.99f);
        EXPECT_GT(sig.rms, 0.03f);
        EXPECT_GT(entry.volume, 0.2f);
        EXPECT_LE(entry.volume, 1.0f);
        EXPECT_FLOAT_EQ(entry.pitch, 1.0f);
    }
}

TEST(NamedSounds, EffectsAreShortTheCountdownSpansThreeSecondsAndOnlyTheThemeLoops) {
    for (const Sound& entry : Table()) {
        SCOPED_TRACE(entry.name);
        const float seconds = entry.clip->Duration();
        if (entry.name == "Theme Sound") {
            EXPECT_TRUE(entry.loop);
            EXPECT_GE(seconds, 4.0f);
            EXPECT_LE(seconds, 12.0f);
            // The loop's seam: it starts and ends at silence, so going round never clicks.
            const auto& s = entry.clip->Samples();
            EXPECT_LT(std::fabs(s.front()), 0.02f);
            EXPECT_LT(std::fabs(s.back()), 0.02f);
        } else if (entry.name == "Countdown Sound") {
            // Played once as the three-second countdown starts: a tick for each second, then "go".
            EXPECT_FALSE(entry.loop);
            EXPECT_GE(seconds, 3.0f);
            EXPECT_LE(seconds, 3.6f);
        } else {
            EXPECT_FALSE(entry.loop);
            EXPECT_GE(seconds, 0.04f);
            EXPECT_LE(seconds, 1.5f);
        }
    }
}

TEST(NamedSounds, TheCountdownTicksOncePerSecond) {
    const Sound* countdown = nullptr;
    for (const Sound& entry : Table())
        if (entry.name == "Countdown Sound") countdown = &entry;
    ASSERT_TRUE(countdown);
    const auto& s = countdown->clip->Samples();
    const int rate = engine::AudioClip::kSampleRate;
    // Loud at the start of each second, quiet in the middle of it.
    for (int second = 0; second < 4; ++second) {
        SCOPED_TRACE(second);
        auto loudest = [&](double from, double to) {
            float peak = 0.0f;
            for (auto i = static_cast<size_t>(from * rate); i < std::min(s.size(), static_cast<size_t>(to * rate)); ++i)
                peak = std::max(peak, std::fabs(s[i]));
            return peak;
        };
        EXPECT_GT(loudest(second, second + 0.05), 0.2f);
        if (second < 3) {
            EXPECT_LT(loudest(second + 0.3, second + 0.9), 0.01f);
        }
    }
}

TEST(NamedSounds, NoTwoClipsSoundAlike) {
    std::map<std::string, Signature> sigs;
    for (const Sound& entry : Table()) sigs[entry.name] = SignatureOf(*entry.clip);
    for (auto a = sigs.begin(); a != sigs.end(); ++a) {
        for (auto b = std::next(a); b != sigs.end(); ++b) {
            SCOPED_TRACE(a->first + " / " + b->first);
            const Signature& x = a->second;
            const Signature& y = b->second;
            // Two clips count as alike when they agree within a fifth on length, pitch and shape in time.
            const bool alike = Apart(x.seconds, y.seconds) < 0.2f &&
                               Apart(x.crossingsPerSecond, y.crossingsPerSecond) < 0.2f &&
                               std::fabs(x.energyCentre - y.energyCentre) < 0.1f;
            EXPECT_FALSE(alike) << "lengths " << x.seconds << " / " << y.seconds << ", crossings/s "
                                << x.crossingsPerSecond << " / " << y.crossingsPerSecond << ", energy centre "
                                << x.energyCentre << " / " << y.energyCentre;
        }
    }
}

TEST(NamedSounds, EveryStartUpMakesTheSameSounds) {
    const std::vector<Sound> again = NamedSounds::MakeTable();
    ASSERT_EQ(again.size(), Table().size());
    for (size_t i = 0; i < again.size(); ++i) {
        SCOPED_TRACE(again[i].name);
        // Synthesis is deterministic (seeded noise), so every start-up sounds the same.
        EXPECT_EQ(again[i].clip->Samples(), Table()[i].clip->Samples());
    }
}

}  // namespace
