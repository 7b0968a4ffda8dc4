// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "model/Random.h"

namespace nibble::cpu {

// The kind a computer sets aside from its dealt row: the kind it holds most of,
// drawn at random among tied kinds when the most is 3 or fewer.
int16_t ChooseCpuKeep(std::span<const int16_t> row, RandomSource& rng);

}  // namespace nibble::cpu
