// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "cpu/CpuPlans.h"
#include "rules/Scoring.h"
#include "tests/cpu_test_support.h"

namespace nibble::cpu {
namespace {

using test::DrawOf;
using test::Kinds;
using Seats = std::array<int16_t, 4>;
using Rows = std::array<int16_t, 5 * kPlayers>;

// Short names for the two Actions, used in the case tables below.
constexpr int16_t F = ActionField;
constexpr int16_t S = ActionSnatch;

// Sets only the seat whose step it is, the Field plan, and each seat's planned target and action;
// every other field keeps its default.
GameState Deciding(int c, const Kinds& plan, const Seats& targets, const Seats& actions) {
    GameState state;
    state.currentPlayer = c;
    state.fieldPlan = plan;
    state.cpuTarget = targets;
    state.cpuAction = actions;
    return state;
}

// Copies the first 5 * kPlayers cells of cardCount, the seats' own rows, which is what
// SimulatedRows is compared against.
Rows PlayerRows(const GameState& state) {
    Rows rows{};
    std::copy_n(state.cardCount.begin(), rows.size(), rows.begin());
    return rows;
}

// Com2 calls over Field 4, 0, 0, 6, 1 holding 17 of kind 1; seats in order 2, 3, 0, 1.
GameState ComTwoExample() {
    // By seat, the targets {3, 0, 3, 0} and actions {S, S, F, F} mean the human and Com1 snatch,
    // while Com2 and Com3 take from the Field.
    GameState state = Deciding(2, {4, 0, 0, 6, 1}, {3, 0, 3, 0}, {S, S, F, F});
    state.cardCount[Cell(2, 1)] = 17;
    return state;
}

TEST(CpuDecideTreat, TheComTwoExampleForecastsTwentyThree) {
    const GameState state = ComTwoExample();
    Rows expected = PlayerRows(state);
    expected[Cell(2, 3)] = 6 - 3;  // Com2 takes kind 3, the human snatches 3 of it
    expected[Cell(0, 3)] = 3;
    expected[Cell(3, 0)] = 4 - 3;  // Com3 takes kind 0, Com1 snatches 3 of it
    expected[Cell(1, 0)] = 3;
    EXPECT_EQ(SimulatedRows(test::Seen(state)), expected);
    EXPECT_EQ(ScoreOf(expected, 2), 23);

    struct Case {
        int16_t shown;
        int r3;
        int16_t result;
    };
    // Each case gives the shown score and the third draw r3. A result of -1 is a call and 0 is
    // none, as the gate cases' names show. The gain is 23 minus shown: at 20 the gain of 3 calls
    // for every r3 from 0 to 3, at 21 the gain of 2 calls for r3 2 but not 3, and at 24 not even
    // r3 0 calls.
    const Case cases[] = {{20, 0, -1}, {20, 1, -1}, {20, 2, -1}, {20, 3, -1},
                          {21, 2, -1}, {21, 3, 0},  {24, 0, 0}};
    for (const Case& c : cases) {
        FixedRandom rng({DrawOf(27, 1, 27), DrawOf(20, 9, 20), DrawOf(c.r3, 0, 3)});
        EXPECT_EQ(CpuDecideTreat(ViewOf(state, c.shown), rng), c.result)
            << c.shown << " r3 " << c.r3;
        // All three queued draws must be used, no more and no fewer.
        EXPECT_EQ(rng.Remaining(), 0u);
    }
}

TEST(CpuDecideTreat, TheForecastSnatchesInChoosingOrderFromTheCountsLeft) {
    struct Case {
        const char* name;
        GameState state;
        std::vector<std::pair<int, int16_t>> held;     // (cell, count) before
        std::vector<std::pair<int, int16_t>> changed;  // (cell, count) after
    };
    // held sets counts before the forecast; changed lists the only cells expected to differ after
    // it.
    const Case cases[] = {
        {"each Field seat is credited; takes of 3, 1 and 2 follow the counts left",
         Deciding(1, {6, 1, 1, 0, 0}, {0, 0, 0, 0}, {S, F, F, S}),
         {},
         {{Cell(1, 0), 0}, {Cell(2, 0), 2}, {Cell(3, 0), 4}, {Cell(0, 0), 6}}},
        {"the caller snatching takes nothing; equal counts give 1 each, the caller first",
         Deciding(3, {0, 0, 5, 0, 0}, {2, 2, 4, 2}, {F, S, S, S}),
         {{Cell(3, 2), 4}, {Cell(1, 2), 4}},
         {{Cell(0, 2), 4}, {Cell(1, 2), 6}, {Cell(3, 2), 3}}},
        {"a take stops at what the victim holds",
         Deciding(0, {0, 1, 0, 0, 0}, {1, 1, 1, 1}, {F, S, S, F}),
         {},
         {{Cell(0, 1), 0}, {Cell(1, 1), 0}, {Cell(2, 1), 1}, {Cell(3, 1), 1}}},
        {"counts stop at their limit: the Field credit and the snatch of 1",
         Deciding(1, {0, 0, 0, 0, 9}, {0, 4, 4, 0}, {F, F, S, S}),
         {{Cell(1, 4), 32760}, {Cell(2, 4), kCountLimit}},
         {{Cell(1, 4), kCountLimit - 1}, {Cell(2, 4), kCountLimit}}},
    };
    for (const Case& c : cases) {
        GameState state = c.state;
        // Held counts are written before expected is copied, so the cells left unchanged agree on
        // both sides.
        for (const auto& [cell, count] : c.held) state.cardCount[cell] = count;
        Rows expected = PlayerRows(state);
        for (const auto& [cell, count] : c.changed) expected[cell] = count;
        EXPECT_EQ(SimulatedRows(test::Seen(state)), expected) << c.name;
    }
}

TEST(CpuDecideTreat, GatesDrawOnlyWhenReached) {
    // Every seat takes kind 0 from the Field, so the forecast score is 4 x V(0)
    // and the shown score sets the gain.
    struct Case {
        const char* name;
        int c;
        Kinds plan;
        std::vector<float> draws;
        int gain;
        int16_t result;
    };
    const Case cases[] = {
        {"no kind in play never calls", 1, {0, 0, 0, 0, 0}, {DrawOf(1, 1, 27)}, 100, 0},
        {"one kind passes gate 1 only at 1",
         1,
         {1, 0, 0, 0, 0},
         {DrawOf(1, 1, 27), DrawOf(9, 9, 20)},
         100,
         0},
        {"one kind fails at 2", 1, {1, 0, 0, 0, 0}, {DrawOf(2, 1, 27)}, 100, 0},
        {"two kinds pass at 8",
         2,
         {5, 5, 0, 0, 0},
         {DrawOf(8, 1, 27), DrawOf(20, 9, 20), DrawOf(3, 0, 3)},
         100,
         -1},
        {"two kinds fail at 9", 2, {5, 5, 0, 0, 0}, {DrawOf(9, 1, 27)}, 100, 0},
        {"largest 2 never passes gate 2",
         1,
         {2, 2, 2, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(9, 9, 20)},
         100,
         0},
        {"largest 3 passes at 9",
         1,
         {3, 1, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(9, 9, 20), DrawOf(3, 0, 3)},
         100,
         -1},
        {"largest 3 fails at 10",
         1,
         {3, 1, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(10, 9, 20)},
         100,
         0},
        {"largest 4 passes at 16",
         1,
         {4, 1, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(16, 9, 20), DrawOf(3, 0, 3)},
         100,
         -1},
        {"largest 4 fails at 17",
         1,
         {4, 1, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(17, 9, 20)},
         100,
         0},
        {"largest 5 always passes",
         1,
         {5, 1, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(20, 9, 20), DrawOf(3, 0, 3)},
         100,
         -1},
        {"Com3 calls at once on 10 cards with 7 of a kind",
         3,
         {7, 2, 1, 0, 0},
         {DrawOf(27, 1, 27)},
         -100,
         -1},
        {"Com3's rule comes after gate 1", 3, {10, 0, 0, 0, 0}, {DrawOf(2, 1, 27)}, -100, 0},
        {"Com3 with 9 cards goes on to gates 2 and 3",
         3,
         {7, 1, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(20, 9, 20), DrawOf(0, 0, 2)},
         -100,
         0},
        {"Com3 with at most 6 of a kind goes on",
         3,
         {6, 3, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(20, 9, 20), DrawOf(0, 0, 2)},
         -100,
         0},
        {"Com1 has no such rule",
         1,
         {7, 2, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(20, 9, 20), DrawOf(0, 0, 3)},
         -100,
         0},
        {"Com2 has no such rule",
         2,
         {7, 2, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(20, 9, 20), DrawOf(0, 0, 3)},
         -100,
         0},
        {"a loss of 1 never calls",
         1,
         {5, 1, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(20, 9, 20), DrawOf(0, 0, 3)},
         -1,
         0},
        {"Com1 draws its margin from 0..3",
         1,
         {5, 1, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(20, 9, 20), 0.9f},
         2,
         0},
        {"Com3 draws its margin from 0..2",
         3,
         {5, 1, 1, 0, 0},
         {DrawOf(27, 1, 27), DrawOf(20, 9, 20), 0.9f},
         2,
         -1},
    };
    for (const Case& c : cases) {
        // Every seat targets kind 0 from the Field, matching the comment above.
        const GameState state = Deciding(c.c, c.plan, {0, 0, 0, 0}, {F, F, F, F});
        // Example: plan[0] 5 with gain 100 gives shown 20 − 100 = −80; Com3's 7 with gain −100
        // gives 28 + 100 = 128.
        const auto shown = static_cast<int16_t>(4 * c.plan[0] - c.gain);
        FixedRandom rng(c.draws);
        EXPECT_EQ(CpuDecideTreat(ViewOf(state, shown), rng), c.result) << c.name;
        // Each case lists exactly the draws its gates reach, so a decision that draws too many or
        // too few fails here. The "no kind in play" case, for one, stops after its first draw.
        EXPECT_EQ(rng.Remaining(), 0u) << c.name;
    }
}

TEST(CpuDecideTreat, CountsAtTheirLimitStayWithinSixteenBits) {
    // Every plan count and every card count starts at kCountLimit.
    GameState state = Deciding(1, {kCountLimit, kCountLimit, kCountLimit, kCountLimit, kCountLimit},
                               {0, 1, 2, 3}, {S, F, F, S});
    state.cardCount.fill(kCountLimit);
    // With every count already at its limit, the forecast leaves the seats' rows as they were.
    EXPECT_EQ(SimulatedRows(test::Seen(state)), PlayerRows(state));
    FixedRandom rng({DrawOf(27, 1, 27), DrawOf(20, 9, 20), DrawOf(0, 0, 3)});
    // A shown score equal to the limit still ends in a call, -1, after the three draws.
    EXPECT_EQ(CpuDecideTreat(ViewOf(state, kCountLimit), rng), -1);
}

}  // namespace
}  // namespace nibble::cpu
