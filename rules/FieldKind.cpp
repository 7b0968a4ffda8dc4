// SPDX-License-Identifier: MIT
#include "rules/FieldKind.h"

#include "model/GameState.h"

namespace nibble {

// Counts, for each kind, every player j (p included) whom p matches or beats. Since p always
// matches itself, each weight starts at 1 or more.
std::array<int16_t, 5> FieldKindWeights(std::span<const int16_t> rows, int p) {
    std::array<int16_t, 5> weight{};
    for (int j = 0; j < kPlayers; ++j)
        for (int i = 0; i < kKinds; ++i)
            if (rows[Cell(p, i)] >= rows[Cell(j, i)]) ++weight[i];
    // A weight of 4 means p ties or beats all four, so that kind falls back to 1.
    for (int16_t& w : weight)
        if (w == 4) w = 1;
    return weight;
}

std::vector<int16_t> FieldKindCandidates(const std::array<int16_t, 5>& weights) {
    std::vector<int16_t> list;
    // Each kind is entered weight + 1 times, so a weight of 3 puts four copies of that kind in the
    // list.
    for (int16_t kind = 0; kind < kKinds; ++kind) list.insert(list.end(), weights[kind] + 1, kind);
    return list;
}

}  // namespace nibble
