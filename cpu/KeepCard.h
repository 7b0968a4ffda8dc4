// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/GameState.h"
#include "model/Random.h"

namespace nibble::cpu {

// The kind a computer sets aside from its dealt row: the kind it holds most of,
// drawn at random among tied kinds when the most is 3 or fewer.
int16_t ChooseCpuKeep(std::span<const int16_t> row, RandomSource& rng);

// How likely ChooseCpuKeep sets aside a card of `kind` from the row `dealt`:
// the odds the engine weighs a hidden keep card by.
double KeepChance(const std::array<int16_t, kKinds>& dealt, int kind);

}  // namespace nibble::cpu
