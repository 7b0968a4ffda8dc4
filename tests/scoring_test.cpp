// SPDX-License-Identifier: MIT
#include "rules/Scoring.h"

#include <gtest/gtest.h>

#include <array>

#include "rules/FieldKind.h"
#include "rules/WinnerText.h"

namespace nibble {
namespace {

// Twenty player cells from per-kind columns: rows[k] = counts of You, Com1, Com2, Com3.
std::array<int16_t, 25> Rows(std::initializer_list<std::array<int16_t, 4>> kinds) {
    std::array<int16_t, 25> cells{};
    int k = 0;
    for (const auto& perPlayer : kinds) {
        for (int p = 0; p < 4; ++p) cells[5 * p + k] = perPlayer[p];
        ++k;
    }
    return cells;
}

TEST(Scoring, MajorityRuleExample) {
    auto cells = Rows({{3, 3, 1, 0}, {0, 2, 0, 5}});
    cells[20] = 30;  // the Field never scores
    const int16_t expected[] = {7, 9, 1, 7};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(ScoreOf(cells, p), expected[p]) << p;
    const std::array<int16_t, 25> empty{};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(ScoreOf(empty, p), 0);
}

TEST(Scoring, StaysWithinSixteenBits) {
    const auto cells = Rows({{32767, 32767, 32767, 32767}});
    EXPECT_EQ(ScoreOf(cells, 0), 32767);
}

TEST(Scoring, SnatchAmounts) {
    EXPECT_EQ(SnatchAmount(1, 5, 0), 3);  // fewer than a Field taker
    EXPECT_EQ(SnatchAmount(1, 5, 1), 2);  // fewer than a snatcher
    EXPECT_EQ(SnatchAmount(4, 4, 0), 1);  // equal
    EXPECT_EQ(SnatchAmount(4, 2, 1), 1);  // more
}

TEST(FieldKind, WeightsAndCandidateList) {
    EXPECT_EQ(FieldKindCandidates({1, 2, 3, 1, 2}),
              (std::vector<int16_t>{0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4}));
    // Kind 0: p leads (weight 4 becomes 1); kind 1: one holds more (3); kind 2: two
    // hold more (2); kind 3: all equal at zero (1); kind 4: p strictly fewest (1).
    const auto cells = Rows({{3, 1, 2, 0}, {2, 5, 1, 0}, {1, 3, 3, 0}, {0, 0, 0, 0}, {0, 1, 1, 1}});
    EXPECT_EQ(FieldKindWeights(cells, 0), (std::array<int16_t, 5>{1, 3, 2, 1, 1}));
}

TEST(Winner, NamesEveryPlayerWithTheHighestScore) {
    const std::array<std::string_view, 4> names = {"You", "Com1", "Com2", "Com3"};
    EXPECT_EQ(WinnerText({3, 5, 9, 1}, names), "Winner：Com2!!");
    EXPECT_EQ(WinnerText({9, 5, 2, 9}, names), "Winner：You & Com3!!");
    EXPECT_EQ(WinnerText({0, 0, 0, 0}, names), "Winner：You & Com1 & Com2 & Com3!!");
}

}  // namespace
}  // namespace nibble
