// SPDX-License-Identifier: MIT
#include "cpu/KeepCard.h"

#include <algorithm>
#include <vector>

#include "model/GameState.h"

namespace nibble::cpu {

int16_t ChooseCpuKeep(std::span<const int16_t> row, RandomSource& rng) {
    int16_t k = 0;
    int16_t m = row[0];
    for (int16_t kind = 1; kind < kKinds; ++kind) {
        if (row[kind] > m) {
            m = row[kind];
            k = kind;
        }
    }
    // Only one kind can hold 4 or more of six cards, so only smaller ties need a draw.
    if (m <= 3) {
        std::vector<int16_t> tied;
        for (int16_t kind = 0; kind < kKinds; ++kind)
            if (row[kind] == m) tied.push_back(kind);
        k = tied[RandomInt(rng, 0, static_cast<int16_t>(tied.size() - 1))];
    }
    return k;
}

double KeepChance(const std::array<int16_t, kKinds>& dealt, int kind) {
    const int16_t most = *std::max_element(dealt.begin(), dealt.end());
    if (dealt[kind] != most) return 0;
    if (most > 3) return 1;  // only one kind can hold four or more of six
    const auto tied = std::count(dealt.begin(), dealt.end(), most);
    return 1.0 / static_cast<double>(tied);
}

}  // namespace nibble::cpu
