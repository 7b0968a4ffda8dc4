// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace nibble {

// SplitMix64's mixer: spreads one 64-bit number over all 64 bits, so that
// neighbouring seeds (1, 2, 3 ...) give unrelated random sources.
constexpr uint64_t SplitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

}  // namespace nibble
