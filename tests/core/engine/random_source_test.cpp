/*
 * Tests for random_source. A seeded source repeats its sequence whatever reseeds are called, and
 * uniform() stays in [0, 1). A scripted source first returns its listed values, brought into that
 * range, and then goes on as seed 0 would. The operating-system source keeps giving new values
 * across reseeds.
 */
#include "core/engine/random_source.h"

#include <gtest/gtest.h>

#include <set>

namespace bail::engine {
namespace {

TEST(RandomSource, ASeededSourceRepeatsAndIgnoresReseeds) {
    random_source a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        // Only b is reseeded, every seventh draw, so the equal draws show that reseed() changes
        // nothing for a seeded source.
        if (i % 7 == 0) b.reseed();
        ASSERT_EQ(a.uniform(), b.uniform());
    }
    EXPECT_NE(random_source(1).uniform(), random_source(2).uniform());
}

TEST(RandomSource, NumbersStayBelowOne) {
    random_source a(7);
    for (int i = 0; i < 100000; ++i) {
        const double u = a.uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    // Scripted values outside the range are brought inside it: 1.0 and 2.5 come back below one,
    // and -1.0 comes back as zero.
    auto s = random_source::scripted({1.0, 2.5, -1.0});
    EXPECT_LT(s.uniform(), 1.0);
    EXPECT_LT(s.uniform(), 1.0);
    EXPECT_EQ(s.uniform(), 0.0);
    // The largest double below one still gives exactly 1000 from whole(1000, 1), not more.
    EXPECT_EQ(random_source::scripted({0.9999999999999999}).whole(1000, 1), 1000);
}

TEST(RandomSource, AScriptThenTheSequenceOfSeedZero) {
    auto s = random_source::scripted({0.25, 0.5});
    EXPECT_EQ(s.scripted_left(), 2u);
    EXPECT_EQ(s.uniform(), 0.25);
    // Reseeding does not skip the script: the next draw is still the scripted 0.5.
    s.reseed();
    EXPECT_EQ(s.uniform(), 0.5);
    random_source zero(0);
    // Once the script is used up, draws match a fresh random_source(0) from its first value.
    EXPECT_EQ(s.uniform(), zero.uniform());
    // draws() counts scripted and generated draws together: two scripted, one generated.
    EXPECT_EQ(s.draws(), 3u);
}

TEST(RandomSource, TheOperatingSystemSourceNeverRestartsItsSequence) {
    auto s = random_source::from_os();
    std::set<double> seen;
    for (int i = 0; i < 2000; ++i) {
        s.reseed();  // as before every ball: the clock is mixed in, nothing restarts
        seen.insert(s.uniform());
    }
    // All 2000 values differ, so no reseed sent the sequence back to an earlier point.
    EXPECT_EQ(seen.size(), 2000u);
}

}  // namespace
}  // namespace bail::engine
