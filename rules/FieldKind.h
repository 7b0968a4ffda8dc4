// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace nibble {

// Weight of each kind when a new Field card is chosen for player p: 1 plus the
// number of other players holding no more of it than p, and 1 where p leads.
std::array<int16_t, 5> FieldKindWeights(std::span<const int16_t> rows, int p);

// The candidate list: each kind entered weight + 1 times, in kind order.
std::vector<int16_t> FieldKindCandidates(const std::array<int16_t, 5>& weights);

}  // namespace nibble
