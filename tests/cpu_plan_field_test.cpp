// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "cpu/CpuPlans.h"
#include "tests/cpu_test_support.h"

namespace nibble::cpu {
namespace {

using test::DrawOf;
using test::Kinds;
using test::Runs;

GameState WithField(int player, const Kinds& field) {
    GameState state;
    state.currentPlayer = player;
    for (int k = 0; k < kKinds; ++k) state.cardCount[FieldCell(k)] = field[k];
    return state;
}

int KindsKept(const Kinds& plan) {
    return static_cast<int>(std::ranges::count_if(plan, [](int16_t v) { return v != 0; }));
}

TEST(CpuPlanField, KeepsAtMostThreeKindsAsTheyAreWithoutADraw) {
    for (const Kinds& field :
         {Kinds{0, 0, 0, 0, 0}, Kinds{5, 0, 2, 0, 1}, Kinds{0, 0, 7, 0, 0}, Kinds{0, 3, 0, 0, 4}}) {
        FixedRandom rng({});
        EXPECT_EQ(CpuPlanField(test::Seen(WithField(2, field)), rng), field);
        EXPECT_EQ(rng.Consumed(), 0u);
    }
}

TEST(CpuPlanField, TicketsWeighTheFieldCountAndTheKindsShareOfOwnScore) {
    GameState state = WithField(1, {4, 1, 1, 1, 0});
    state.cardCount[Cell(1, 0)] = 3;  // Com1 leads kind 0 ...
    state.cardCount[Cell(0, 0)] = 2;  // ... over the human, whose cards weigh too
    state.cardCount[Cell(1, 2)] = 1;  // behind Com3 in kind 2, Com1's share is its own card
    state.cardCount[Cell(3, 2)] = 2;
    state.keepMark[Cell(1, 3)] = 1;  // keep cards are out of the counts and weigh nothing
    EXPECT_EQ(FieldKindTickets(test::Seen(state)),
              Runs({{0, 7 + 3 + 2}, {1, 1}, {2, 1 + 1}, {3, 1}}));
}

// Field 1, 1, 1, 1, 0 gives tickets 0, 1, 2, 3; these draws shuffle them into 3, 0, 1, 2.
const std::vector<float> kShuffleTo3012 = {DrawOf(2, 0, 3), DrawOf(2, 1, 3), DrawOf(3, 2, 3),
                                           DrawOf(3, 3, 3), DrawOf(0, 0, 3), DrawOf(3, 1, 3),
                                           DrawOf(3, 2, 3), DrawOf(3, 3, 3)};

TEST(CpuPlanField, ADrawOfAKeptKindTakesTheFirstUnkeptOneInShuffledOrder) {
    struct Case {
        std::array<int, 3> positions;
        Kinds plan;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1, 1, 1, 0, 0}},  // three fresh kinds: 0, 1, 2
        {{1, 1, 3}, {1, 0, 1, 1, 0}},  // kind 0 again: the scan finds 3 at position 0
        {{0, 0, 0}, {1, 1, 0, 1, 0}},  // 3 again, then 3 and 0 again: the scan passes both
    };
    for (const Case& c : cases) {
        std::vector<float> values = kShuffleTo3012;
        for (int r : c.positions) values.push_back(DrawOf(r, 0, 3));
        FixedRandom rng(values);
        EXPECT_EQ(CpuPlanField(test::Seen(WithField(3, {1, 1, 1, 1, 0})), rng), c.plan)
            << c.positions[0] << c.positions[1] << c.positions[2];
        EXPECT_EQ(rng.Remaining(), 0u);
    }
}

TEST(CpuPlanField, FiveKindsKeepExactlyThreeAtTheirFieldCounts) {
    const Kinds field{3, 1, 4, 1, 5};
    GameState state = WithField(1, field);
    state.cardCount[Cell(1, 4)] = 2;
    state.cardCount[Cell(2, 0)] = 6;
    const auto tickets = FieldKindTickets(test::Seen(state)).size();
    ASSERT_EQ(tickets, 5u + 1 + 7 + 1 + 9 + 2);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // The shuffle takes two values per ticket, then three draws follow.
        FixedRandom rng(test::SeededValues(seed, 2 * tickets + 3));
        const Kinds plan = CpuPlanField(test::Seen(state), rng);
        EXPECT_EQ(KindsKept(plan), 3) << "seed " << seed;
        for (int k = 0; k < kKinds; ++k) {
            if (plan[k] != 0) {
                EXPECT_EQ(plan[k], field[k]) << "seed " << seed;
            }
        }
        EXPECT_EQ(rng.Remaining(), 0u) << "seed " << seed;
    }
}

TEST(CpuPlanField, HugeCountsStillWeighEveryTicket) {
    // Past 32,767 tickets the shuffle covers the first 32,767 (zeros leave them in
    // place) and the draws still reach every ticket.
    struct Case {
        const char* name;
        int16_t field;  // on the Field of kinds 0 and 1 (kinds 2 and 3 show one card)
        int16_t held;   // by every player of every kind
        std::array<float, 3> picks;
        Kinds plan;
    };
    const Case cases[] = {
        // 39,999 + 39,999 + 1 + 1 tickets: kind 1 lies beyond the shuffled part.
        {"kind 1 drawn beyond the shuffle, then the scan",
         20000,
         0,
         {0.75f, 0.75f, 0.99999f},
         {20000, 20000, 0, 1, 0}},
        // Every count at its limit: 196,601 tickets for kinds 0 and 1 each, no overflow.
        {"counts at their limit",
         kCountLimit,
         kCountLimit,
         {0.1f, 0.3f, 0.999999f},
         {kCountLimit, kCountLimit, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        GameState state = WithField(1, {c.field, c.field, 1, 1, 0});
        std::fill_n(state.cardCount.begin(), 5 * kPlayers, c.held);
        std::vector<float> values(2 * 32767, 0.0f);
        values.insert(values.end(), c.picks.begin(), c.picks.end());
        FixedRandom rng(values);
        EXPECT_EQ(CpuPlanField(test::Seen(state), rng), c.plan) << c.name;
        EXPECT_EQ(rng.Remaining(), 0u) << c.name;
    }
}

}  // namespace
}  // namespace nibble::cpu
