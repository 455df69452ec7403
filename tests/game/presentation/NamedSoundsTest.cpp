// The synthesised sound table: every name the game plays, each clip audible, unclipped, of a fitting
// length, and unlike every other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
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
                                            "Theme Sound",     "Fall Sound",  "Touchdown Sound", "Bark Sound",
                                            "Smash Sound",     "Slam Sound",  "Mission Complete Sound",
                                            "Faster Sound"};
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
            // A minute of music or more, so the tune does not wear thin within a run.
            EXPECT_TRUE(entry.loop);
            EXPECT_GE(seconds, 60.0f);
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

// The largest absolute sample within a stretch of samples.
float LoudestIn(const std::vector<float>& s, size_t from, size_t count) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(s.size(), from + count); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

float RmsIn(const std::vector<float>& s, size_t from, size_t count) {
    double energy = 0.0;
    const size_t to = std::min(s.size(), from + count);
    for (size_t i = from; i < to; ++i) energy += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(energy / static_cast<double>(std::max<size_t>(1, to - from))));
}

const Sound& Named(const std::string& name) {
    for (const Sound& entry : Table())
        if (entry.name == name) return entry;
    throw std::runtime_error("no entry " + name);
}

TEST(NamedSounds, EveryClipStartsAndEndsAtSilence) {
    // A sound that starts or stops away from zero clicks; ten samples is a quarter of a millisecond.
    constexpr size_t kEdge = 10;
    for (const Sound& entry : Table()) {
        SCOPED_TRACE(entry.name);
        const auto& s = entry.clip->Samples();
        ASSERT_GT(s.size(), 2 * kEdge);
        EXPECT_LT(std::fabs(s.front()), 0.005f);
        EXPECT_LT(std::fabs(s.back()), 0.005f);
        EXPECT_LT(LoudestIn(s, 0, kEdge), 0.03f);
        EXPECT_LT(LoudestIn(s, s.size() - kEdge, kEdge), 0.03f);
    }
}

TEST(NamedSounds, TheThemeGoesRoundWithoutAGapOrAJump) {
    const auto& s = Named("Theme Sound").clip->Samples();
    const size_t fifth = engine::AudioClip::kSampleRate / 5;
    const float body = RmsIn(s, 0, s.size());
    // The music plays on through the seam: the last and the first fifth of a second are about as
    // loud as the whole, not a fade or a pause.
    EXPECT_GT(RmsIn(s, s.size() - fifth, fifth), 0.5f * body);
    EXPECT_GT(RmsIn(s, 0, fifth), 0.5f * body);
    EXPECT_LT(RmsIn(s, s.size() - fifth, fifth), 2.0f * body);
    // Going round from the last sample to the first is a step no larger than inside the music.
    EXPECT_LT(std::fabs(s.front() - s.back()), 0.01f);
}

TEST(NamedSounds, TheThemesFourSectionsDiffer) {
    const auto& s = Named("Theme Sound").clip->Samples();
    const size_t quarter = s.size() / 4;
    // Each quarter is a section of its own: none is a copy, or a near copy, of another.
    for (size_t a = 0; a < 4; ++a) {
        for (size_t b = a + 1; b < 4; ++b) {
            SCOPED_TRACE(std::to_string(a) + " / " + std::to_string(b));
            std::vector<float> difference(quarter);
            for (size_t i = 0; i < quarter; ++i) difference[i] = s[a * quarter + i] - s[b * quarter + i];
            EXPECT_GT(RmsIn(difference, 0, quarter), 0.5f * RmsIn(s, a * quarter, quarter));
        }
    }
}

TEST(NamedSounds, TheThemeIsMadeOnlyWhenItsSamplesAreFirstRead) {
    // A run without an audio device needs only the length, so it never pays for a minute of music.
    const std::vector<Sound> fresh = NamedSounds::MakeTable();
    const Sound* theme = nullptr;
    for (const Sound& entry : fresh)
        if (entry.name == "Theme Sound") theme = &entry;
    ASSERT_TRUE(theme);
    EXPECT_FALSE(theme->clip->Rendered());
    const float seconds = theme->clip->Duration();
    EXPECT_FALSE(theme->clip->Rendered());
    EXPECT_EQ(theme->clip->Samples().size(),
              static_cast<size_t>(std::lround(seconds * engine::AudioClip::kSampleRate)));
    EXPECT_TRUE(theme->clip->Rendered());
}

TEST(NamedSounds, NoClipIsMadeBeforeItIsAskedForAndNoneDependsOnWhenItIsMade) {
    // Nothing is synthesised at start: the first frame pays for no sound.
    const std::vector<Sound> fresh = NamedSounds::MakeTable();
    for (const Sound& entry : fresh) EXPECT_FALSE(entry.clip->Rendered()) << entry.name;
    // Made in another order, at another time, each effect is the same: a fresh table's equals the
    // shared one's (made by the tests before) sample for sample.
    for (size_t i = 0; i < fresh.size(); ++i) {
        if (fresh[i].name == "Theme Sound") continue;  // a minute of music; its own test covers it
        EXPECT_EQ(fresh[i].clip->Samples(), Table()[i].clip->Samples()) << fresh[i].name;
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
