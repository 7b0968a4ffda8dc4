// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "cpu/CpuPlans.h"
#include "tests/cpu_test_support.h"

namespace nibble::cpu {
namespace {

using test::DrawOf;
using test::Kinds;
using test::RunList;
using test::Runs;

GameState Calling(int caller, const Kinds& plan) {
    GameState state;
    state.currentPlayer = caller;
    state.fieldPlan = plan;
    return state;
}

TicketList TicketsOf(const GameState& state, int position, int16_t action) {
    return SeatTickets(test::Seen(state), AscendingOrder(state.fieldPlan),
                       DescendingOrder(state.fieldPlan), position, action);
}

TEST(CpuPlanChoices, KindOrdersFollowTheExchangeSortEvenOnTies) {
    struct Case {
        Kinds values;
        Kinds ascKind, ascValue, descKind, descValue;
    };
    const Case cases[] = {
        {{0, 3, 0, 5, 2}, {0, 2, 4, 1, 3}, {0, 0, 2, 3, 5}, {3, 1, 4, 0, 2}, {5, 3, 2, 0, 0}},
        // The two 2s come out as kinds 1, 0 in the ascending order.
        {{2, 2, 1, 0, 0}, {3, 4, 2, 1, 0}, {0, 0, 1, 2, 2}, {0, 1, 2, 3, 4}, {2, 2, 1, 0, 0}},
        // The zeros come out as kinds 0, 3, 1 in the descending order.
        {{0, 0, 3, 0, 1}, {0, 1, 3, 4, 2}, {0, 0, 0, 1, 3}, {2, 4, 0, 3, 1}, {3, 1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const KindOrder asc = AscendingOrder(c.values);
        const KindOrder desc = DescendingOrder(c.values);
        EXPECT_EQ(asc.kind, c.ascKind);
        EXPECT_EQ(asc.value, c.ascValue);
        EXPECT_EQ(desc.kind, c.descKind);
        EXPECT_EQ(desc.value, c.descValue);
    }
}

TEST(CpuPlanChoices, SeatTicketsOfTheComOneCallExample) {
    const GameState state = Calling(1, {0, 3, 0, 5, 2});
    const RunList base = {{1, 5}, {3, 9}, {4, 3}};
    RunList caller = base;  // no cards held: no lead tickets
    caller.insert(caller.end(), {{3, 10}, {1, 4}});
    RunList lastSnatching = base;
    lastSnatching.insert(lastSnatching.end(), {{1, 1}, {3, 1}, {4, 1}, {1, 10}, {3, 4}});
    EXPECT_EQ(TicketsOf(state, 0, ActionField), Runs(caller));
    EXPECT_EQ(TicketsOf(state, 3, ActionSnatch), Runs(lastSnatching));
}

TEST(CpuPlanChoices, RankTicketsFallBackPastKindsNotInPlay) {
    // Three kinds in play. Descending: kinds 4, 1, 3, 0, 2; ascending: 0, 2, 3, 1, 4.
    const GameState state = Calling(0, {0, 4, 0, 2, 6});
    const RunList base = {{1, 7}, {3, 3}, {4, 11}};
    const RunList snatchTotals = {{1, 1}, {3, 1}, {4, 1}};
    struct Case {
        int position;
        int16_t action;
        RunList rank;
    };
    const Case cases[] = {
        {0, ActionField, {{4, 10}, {1, 4}}},  {1, ActionField, {{1, 10}, {3, 4}}},
        {2, ActionField, {{3, 10}, {3, 4}}},  {3, ActionField, {{3, 10}, {3, 4}}},
        {1, ActionSnatch, {{3, 4}}},          {2, ActionSnatch, {{3, 10}, {1, 4}}},
        {3, ActionSnatch, {{1, 10}, {4, 4}}},
    };
    for (const Case& c : cases) {
        RunList runs = base;
        if (c.action == ActionSnatch)
            runs.insert(runs.end(), snatchTotals.begin(), snatchTotals.end());
        runs.insert(runs.end(), c.rank.begin(), c.rank.end());
        EXPECT_EQ(TicketsOf(state, c.position, c.action), Runs(runs))
            << "position " << c.position << " action " << c.action;
    }
}

TEST(CpuPlanChoices, HeldCardsWeighByLeadOrByRunningSnatchTotals) {
    // Position 3 of Com1's call is the human. Kinds 0 and 2 in play.
    GameState state = Calling(1, {1, 0, 1, 0, 0});
    state.cardCount[Cell(1, 0)] = 2;  // the human holds no kind 0
    state.cardCount[Cell(0, 2)] = 1;
    state.cardCount[Cell(2, 2)] = 4;
    state.cardCount[Cell(3, 2)] = 1;
    // Lead: kind 0 share 0, kind 2 share 1 + 1. Snatch: kind 0 gets 2 - 0 + 1;
    // kind 2 gets (2 + 6) - (0 + 2) + 1, the totals running on from kind 0.
    EXPECT_EQ(TicketsOf(state, 3, ActionField), Runs({{0, 1}, {2, 1}, {2, 2}, {2, 10}, {2, 4}}));
    EXPECT_EQ(TicketsOf(state, 3, ActionSnatch),
              Runs({{0, 1}, {2, 1}, {0, 3}, {2, 7}, {0, 10}, {2, 4}}));
}

TEST(CpuPlanChoices, TheComOneCallExampleDrawsActionThenTargetSeatBySeat) {
    const GameState state = Calling(1, {0, 3, 0, 5, 2});
    FixedRandom rng({
        DrawOf(9, 0, 9),
        DrawOf(30, 0, 30),  // Com1: the caller never snatches; its last rank ticket
        DrawOf(0, 0, 9), DrawOf(17, 0, 23),  // Com2 snatches; the first snatch-total ticket
        DrawOf(6, 0, 9), DrawOf(0, 0, 30),   // Com3 takes from the Field; the first base ticket
        DrawOf(8, 0, 9), DrawOf(33, 0, 33),  // the human's seat snatches; its last rank ticket
    });
    const ChoicePlan plan = CpuPlanChoices(test::Seen(state), rng);
    EXPECT_EQ(plan.action,
              (std::array<int16_t, 4>{ActionSnatch, ActionField, ActionSnatch, ActionField}));
    EXPECT_EQ(plan.target, (std::array<int16_t, 4>{3, 1, 1, 1}));
    EXPECT_EQ(rng.Remaining(), 0u);
}

TEST(CpuPlanChoices, LaterSeatsSnatchOnMoreOfTheBag) {
    // One kind in play: every Target is that kind, whatever the draw.
    struct Case {
        std::array<int, 4> bagDraws;  // by position
        std::array<int16_t, 4> actions;
    };
    const Case cases[] = {
        {{0, 2, 5, 8}, {ActionField, ActionSnatch, ActionSnatch, ActionSnatch}},
        {{9, 3, 6, 9}, {ActionField, ActionField, ActionField, ActionField}},
    };
    for (const Case& c : cases) {
        std::vector<float> values;
        for (int r : c.bagDraws) values.insert(values.end(), {DrawOf(r, 0, 9), 0.99f});
        FixedRandom rng(values);
        const ChoicePlan plan = CpuPlanChoices(test::Seen(Calling(2, {0, 0, 5, 0, 0})), rng);
        for (int position = 0; position < 4; ++position) {
            const int p = (2 + position) % 4;
            EXPECT_EQ(plan.action[p], c.actions[position]) << "position " << position;
            EXPECT_EQ(plan.target[p], 2);
        }
        EXPECT_EQ(rng.Remaining(), 0u);
    }
}

TEST(CpuPlanChoices, TakesTwoValuesPerSeatWhateverTheTable) {
    GameState empty = Calling(3, {0, 0, 0, 0, 0});
    GameState full = Calling(1, {kCountLimit, kCountLimit, kCountLimit, kCountLimit, kCountLimit});
    full.cardCount.fill(kCountLimit);
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        FixedRandom rng(test::SeededValues(seed, 16));
        // No kind in play: each seat's empty list still takes its draw and reads kind 0.
        EXPECT_EQ(CpuPlanChoices(test::Seen(empty), rng).target,
                  (std::array<int16_t, 4>{0, 0, 0, 0}));
        EXPECT_EQ(rng.Consumed(), 8u);
        for (int16_t target : CpuPlanChoices(test::Seen(full), rng).target)
            EXPECT_TRUE(target >= 0 && target < kKinds);
        EXPECT_EQ(rng.Consumed(), 16u);
    }
}

}  // namespace
}  // namespace nibble::cpu
