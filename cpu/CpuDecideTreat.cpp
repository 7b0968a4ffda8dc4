// SPDX-License-Identifier: MIT
#include <algorithm>

#include "cpu/CpuPlans.h"
#include "cpu/CpuSteps.h"
#include "rules/Scoring.h"

namespace nibble::cpu {

namespace {

// A simulated count stops at the 16-bit limit, like a count on the table.
void AddCards(int16_t& count, int n) {
    count = static_cast<int16_t>(std::min(count + n, int{kCountLimit}));
}

}  // namespace

std::array<int16_t, 5 * kPlayers> SimulatedRows(const SeatView& view) {
    const int c = view.currentPlayer;
    std::array<int16_t, 5 * kPlayers> rows{};
    std::copy_n(view.cardCount.begin(), rows.size(), rows.begin());
    for (int i = 0; i < kPlayers; ++i) {
        const int s = (c + i) % kPlayers;
        const int g = view.cpuTarget[s];
        if (view.cpuAction[s] == ActionField) {
            // Every such seat is credited with the whole Field count of its Target,
            // even where an earlier seat would take the cards first.
            AddCards(rows[Cell(s, g)], view.fieldPlan[g]);
            continue;
        }
        for (int j = 0; j < i; ++j) {
            const int u = (c + j) % kPlayers;
            if (view.cpuTarget[u] != g || rows[Cell(u, g)] <= 0) continue;
            const int16_t amount =
                std::min(SnatchAmount(rows[Cell(s, g)], rows[Cell(u, g)], view.cpuAction[u]),
                         rows[Cell(u, g)]);
            rows[Cell(u, g)] = static_cast<int16_t>(rows[Cell(u, g)] - amount);
            AddCards(rows[Cell(s, g)], amount);
        }
    }
    return rows;
}

int16_t CpuDecideTreat(const SeatView& view, RandomSource& rng) {
    constexpr int16_t kCall = -1;
    constexpr int16_t kDraw = 0;
    const int c = view.currentPlayer;
    const auto& plan = view.fieldPlan;

    // The fewer kinds in play, the rarer a call: with three or more it always passes.
    const auto kindsInPlay =
        static_cast<int>(std::ranges::count_if(plan, [](int16_t v) { return v > 0; }));
    if (kindsInPlay * kindsInPlay * kindsInPlay < RandomInt(rng, 1, 27)) return kDraw;

    int total = 0;
    int largest = 0;
    for (int16_t v : plan) {
        total += v;
        largest = std::max(largest, int{v});
    }
    // Com3 is the last before the human: on a rich Field it calls at once.
    if (c == 3 && total >= 10 && largest >= 7) return kCall;

    if (largest * largest < RandomInt(rng, 9, 20)) return kDraw;

    const auto rows = SimulatedRows(view);
    const int gain = ScoreOf(rows, c) - view.shownScore;
    const int16_t margin = c == 3 ? RandomInt(rng, 0, 2) : RandomInt(rng, 0, 3);
    return gain >= margin ? kCall : kDraw;
}

double CallChance(const SeatView& seat, bool lastGateOnly) {
    const int c = seat.currentPlayer;
    int total = 0;
    int most = 0;
    int kinds = 0;
    for (int16_t n : seat.fieldPlan) {
        total += n;
        most = std::max<int>(most, n);
        kinds += n > 0 ? 1 : 0;
    }
    double gates = 1;
    if (!lastGateOnly) gates = std::min(1.0, kinds * kinds * kinds / 27.0);
    if (c == 3 && total >= 10 && most >= 7) return gates;
    if (!lastGateOnly) {
        int passing = 0;
        for (int r2 = 9; r2 <= 20; ++r2) passing += most * most >= r2 ? 1 : 0;
        gates *= passing / 12.0;
    }
    const auto rows = SimulatedRows(seat);
    const int gain = ScoreOf(rows, c) - seat.shownScore;
    const int sides = c == 3 ? 3 : 4;
    return gates * std::clamp((gain + 1) / static_cast<double>(sides), 0.0, 1.0);
}

}  // namespace nibble::cpu
