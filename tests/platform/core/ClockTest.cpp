/*
 * Checks date arithmetic and text conversion on fixed dates, and random draws on a fixed seed, so
 * the results do not depend on when the tests run. Two sources with one seed are drawn in step to
 * show that they repeat each other.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/RandomSource.h"

using namespace engine;

TEST(DateTime, TextFormRoundTripsToTheSecond) {
    // Includes a leap day and a time before 1970.
    for (const DateTime t : {DateTime::FromCivil(2026, 12, 23, 7, 5, 9), DateTime::FromCivil(2000, 2, 29, 23, 59, 59),
                             DateTime::FromCivil(1969, 12, 31, 0, 0, 1)}) {
        auto back = DateTime::Parse(t.ToText());
        ASSERT_TRUE(back.has_value()) << t.ToText();
        EXPECT_EQ(*back, t);
    }
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 23, 7, 5, 9).ToText(), "2026-12-23 07:05:09");
}

TEST(DateTime, MalformedTextsDoNotParse) {
    // Some of these have the right shape but name no real day or hour, and one has a letter after
    // a complete time.
    for (const char* bad : {"", "garbage", "2026-02-30 10:00:00", "2026-13-01 10:00:00", "2026-01-01 24:00:00",
                            "2026-01-01 10:00:00x", "12/23/2026 7:05:09 AM"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
}

TEST(DateTime, AddsSecondsAndMeasuresDifferencesAcrossDays) {
    const DateTime t = DateTime::FromCivil(2026, 12, 31, 23, 59, 30);
    // 30 + 45 seconds carry through minute, hour, day, month and year.
    EXPECT_EQ(t.AddSeconds(45).ToText(), "2027-01-01 00:00:15");
    EXPECT_EQ(t.AddSeconds(45).SecondsSince(t), 45);
}

TEST(RandomSource, DrawsFromLowerToExclusiveUpperAndRepeatsForASeed) {
    RandomSource a(7), b(7);
    // With 99 possible values, 2000 draws should meet both ends, 1 and 99.
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.Range(1, 100);
        EXPECT_EQ(v, b.Range(1, 100));
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 99);
        sawLow |= v == 1;
        sawHigh |= v == 99;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_FALSE(a.Chance(0));
    EXPECT_TRUE(a.Chance(99));
}
