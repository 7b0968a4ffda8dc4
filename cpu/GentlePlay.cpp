// SPDX-License-Identifier: MIT
#include "cpu/GentlePlay.h"

#include <vector>

namespace nibble::cpu {

namespace {

// RandomInt over 0..99 gives 100 equal values, so with the share at 65 the values 0..64 decide at
// random: 65 in 100.
bool AtRandom(RandomSource& rng) { return RandomInt(rng, 0, 99) < kGentleRandomShare; }

}  // namespace

int16_t GentleDecideTreat(int16_t ruled, RandomSource& rng) {
    return AtRandom(rng) ? int16_t{0} : ruled;
}

void GentleChoice(const std::array<int16_t, kKinds>& field, int16_t& target, int16_t& action,
                  RandomSource& rng) {
    // Outside the share the planned Target and Action stay as passed in.
    if (!AtRandom(rng)) return;
    std::vector<int16_t> shown;
    for (int16_t k = 0; k < kKinds; ++k)
        if (field[k] > 0) shown.push_back(k);
    // With no kind on the Field the Target keeps its planned value, while the Action is still
    // redrawn.
    if (!shown.empty()) target = shown[RandomInt(rng, 0, static_cast<int16_t>(shown.size() - 1))];
    action = RandomInt(rng, 0, 1) == 1 ? int16_t{ActionSnatch} : int16_t{ActionField};
}

}  // namespace nibble::cpu
