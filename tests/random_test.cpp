// SPDX-License-Identifier: MIT
#include "model/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace nibble {
namespace {

// Value u that makes RandomInt(lo, hi) return r: the middle of r's share of [0, 1).
float For(int r, int lo, int hi) {
    return (static_cast<float>(r - lo) + 0.5f) / static_cast<float>(hi - lo + 1);
}

TEST(RandomInt, StaysInItsRangeAndTakesOneValueEachTime) {
    struct Case {
        int16_t lo, hi;
        float u;
        int16_t expected;
    };
    const Case cases[] = {
        {3, 3, 0.0f, 3},   {3, 3, 0.99999994f, 3}, {0, 4, 0.0f, 0},  {0, 4, 0.19999999f, 0},
        {0, 4, 0.2f, 1},   {0, 4, 0.99999994f, 4}, {1, 27, 0.0f, 1}, {9, 20, 0.99999994f, 20},
        {0, -1, 0.75f, 0},  // an empty range still takes a value and gives 0
    };
    for (const Case& c : cases) {
        FixedRandom rng({c.u});
        EXPECT_EQ(RandomInt(rng, c.lo, c.hi), c.expected) << c.lo << ".." << c.hi << " u=" << c.u;
        EXPECT_EQ(rng.Consumed(), 1u);
    }
}

TEST(ShuffleArray, FollowsBothPassesAndBothProbes) {
    // Pass 1 draws 2, 2, 3, 3 (probing down), pass 2 draws 0, 3, 3, 3 (probing up).
    std::vector<float> draws;
    const int pass1[] = {2, 2, 3, 3};
    const int pass2[] = {0, 3, 3, 3};
    for (int i = 0; i < 4; ++i) draws.push_back(For(pass1[i], i, 3));
    for (int i = 0; i < 4; ++i) draws.push_back(For(pass2[i], i, 3));
    FixedRandom rng(draws);
    enum : int16_t { A, B, C, D };
    std::array<int16_t, 5> values = {A, B, C, D, 42};
    ShuffleArray(rng, values, 3);
    EXPECT_EQ(values, (std::array<int16_t, 5>{D, A, B, C, 42}));
    EXPECT_EQ(rng.Remaining(), 0u);
}

TEST(ShuffleArray, KeepsTheEntriesAndLeavesTheRestAlone) {
    SeededRandom rng(12345);
    std::array<int16_t, 100> deck{};
    for (int i = 0; i < 100; ++i) deck[i] = static_cast<int16_t>(i % 5);
    std::array<int16_t, 100> before = deck;
    ShuffleArray(rng, std::span(deck).first(60), 59);
    EXPECT_TRUE(std::equal(deck.begin() + 60, deck.end(), before.begin() + 60));
    std::sort(deck.begin(), deck.begin() + 60);
    std::sort(before.begin(), before.begin() + 60);
    EXPECT_EQ(deck, before);

    std::array<int16_t, 1> single = {7};
    ShuffleArray(rng, single, 0);
    EXPECT_EQ(single[0], 7);
}

TEST(RandomSources, SeededValuesAreRepeatableAndBelowOne) {
    SeededRandom a(99), b(99);
    a.ReseedFromClock();  // a fixed seed ignores the clock
    for (int i = 0; i < 1000; ++i) {
        const float u = a.NextUniform();
        EXPECT_EQ(u, b.NextUniform());
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
    FixedRandom fixed({0.5f});
    fixed.NextUniform();
    EXPECT_THROW(fixed.NextUniform(), RandomExhausted);
}

}  // namespace
}  // namespace nibble

namespace nibble {
namespace {

// The shuffle written the slow, obvious way: every probe scans for a free slot.
void ScanningShuffle(RandomSource& rng, std::vector<int16_t>& values, int16_t n) {
    for (bool down : {true, false}) {
        const std::vector<int16_t> copy(values.begin(), values.begin() + n + 1);
        std::vector<bool> taken(n + 1, false);
        for (int16_t i = 0; i <= n; ++i) {
            int r = RandomInt(rng, i, n);
            if (taken[r]) {
                r = down ? n : 0;
                while (taken[r]) r += down ? -1 : 1;
            }
            taken[r] = true;
            values[r] = copy[i];
        }
    }
}

TEST(ShuffleArray, MatchesTheScanningShuffleOnLongLists) {
    for (int16_t n : {1, 2, 5, 99, 1000, 4096}) {
        std::vector<int16_t> fast(n + 1), slow(n + 1);
        for (int i = 0; i <= n; ++i) fast[i] = slow[i] = static_cast<int16_t>(i % 7);
        SeededRandom a(n), b(n);
        ShuffleArray(a, fast, n);
        ScanningShuffle(b, slow, n);
        EXPECT_EQ(fast, slow) << n;
    }
}

}  // namespace
}  // namespace nibble

namespace nibble {
namespace {

TEST(ShuffleArray, ReachesTheLargestSixteenBitLength) {
    std::vector<int16_t> values(32768);
    for (int i = 0; i < 32768; ++i) values[i] = static_cast<int16_t>(i % 5);
    SeededRandom rng(3);
    ShuffleArray(rng, values, 32767);
    EXPECT_EQ(std::count(values.begin(), values.end(), int16_t{4}), 32768 / 5);
}

}  // namespace
}  // namespace nibble

namespace nibble {
namespace {

TEST(RandomInt, CoversTheWholeSixteenBitRange) {
    FixedRandom rng({0.0f, 0.99999994f});
    EXPECT_EQ(RandomInt(rng, 0, 32767), 0);
    EXPECT_EQ(RandomInt(rng, 0, 32767), 32767);
}

}  // namespace
}  // namespace nibble

namespace nibble {
namespace {

// The twister draws what the standard library's does, from a number or a seed
// sequence, across several renewals of its block.
TEST(Twister, DrawsWhatStdMt19937Draws) {
    for (uint32_t seed : {0u, 1u, 5489u, 2026u, 0xffffffffu}) {
        Twister ours(seed);
        std::mt19937 theirs(seed);
        for (int i = 0; i < 3000; ++i) ASSERT_EQ(ours(), theirs()) << seed << " draw " << i;
    }
    std::seed_seq a{1u, 2u, 3u}, b{1u, 2u, 3u};
    Twister ours(0);
    ours.Seed(a);
    std::mt19937 theirs(b);
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(ours(), theirs()) << "seed sequence, draw " << i;
    Twister tenThousand(5489u);
    for (int i = 0; i < 9999; ++i) tenThousand();
    EXPECT_EQ(tenThousand(), 4123659995u);
}

// A saved state goes on with exactly the draws the source would have made, for
// each kind of source; a state of another kind or one never reachable is refused.
TEST(RandomSources, GoOnFromASavedStateWithoutDrawing) {
    SeededRandom seeded(7);
    for (int i = 0; i < 700; ++i) seeded.NextUniform();
    const RandomState saved = seeded.SaveState();
    EXPECT_EQ(seeded.SaveState(), saved);  // saving draws nothing
    std::vector<float> expected;
    for (int i = 0; i < 1000; ++i) expected.push_back(seeded.NextUniform());
    SeededRandom other(99);
    ASSERT_TRUE(other.RestoreState(saved));
    for (float u : expected) ASSERT_EQ(other.NextUniform(), u);

    FixedRandom fixed({0.1f, 0.2f, 0.3f});
    fixed.NextUniform();
    FixedRandom again({0.1f, 0.2f, 0.3f});
    ASSERT_TRUE(again.RestoreState(fixed.SaveState()));
    EXPECT_EQ(again.NextUniform(), 0.2f);

    const RandomState before = other.SaveState();
    EXPECT_FALSE(other.RestoreState(fixed.SaveState()));
    EXPECT_FALSE(again.RestoreState(saved));
    RandomState beyond = fixed.SaveState();
    beyond.consumed = 4;
    EXPECT_FALSE(again.RestoreState(beyond));
    RandomState stuck = saved;
    stuck.twister.words.fill(0);
    EXPECT_FALSE(other.RestoreState(stuck));
    RandomState pastTheBlock = saved;
    pastTheBlock.twister.next = Twister::kWords + 1;
    EXPECT_FALSE(other.RestoreState(pastTheBlock));
    EXPECT_EQ(other.SaveState(), before);  // left as it was
}

}  // namespace
}  // namespace nibble
