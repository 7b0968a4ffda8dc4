// SPDX-License-Identifier: MIT
#include "rules/Scoring.h"

#include <algorithm>

#include "model/GameState.h"

namespace nibble {

int KindShare(std::span<const int16_t> rows, int p, int k) {
    int share = 0;
    for (int q = 0; q < kPlayers; ++q)
        if (rows[Cell(p, k)] >= rows[Cell(q, k)]) share += rows[Cell(q, k)];
    return share;
}

int16_t ScoreOf(std::span<const int16_t> rows, int p) {
    int score = 0;
    for (int k = 0; k < kKinds; ++k) score += KindShare(rows, p, k);
    // The score is capped at kCountLimit before being narrowed to 16 bits.
    return static_cast<int16_t>(std::min(score, int{kCountLimit}));
}

int16_t SnatchAmount(int16_t snatcherCount, int16_t victimCount, int16_t victimAction) {
    // A snatcher holding at least as many as the victim takes 1. Otherwise it takes 3 when the
    // victim chose ActionField, and 2 for any other action.
    if (snatcherCount >= victimCount) return 1;
    return victimAction == ActionField ? 3 : 2;
}

}  // namespace nibble
