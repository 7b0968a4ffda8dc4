// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

namespace nibble {

// The majority rule for one kind: the cards of kind k held by every player who
// holds no more of it than player p does, p's own included. rows holds the
// twenty player cells (5 x player + kind).
int KindShare(std::span<const int16_t> rows, int p, int k);

// Player p's score over all five kinds, kept within 16 bits.
int16_t ScoreOf(std::span<const int16_t> rows, int p);

// How many cards a snatcher takes from an earlier player with the same Target.
int16_t SnatchAmount(int16_t snatcherCount, int16_t victimCount, int16_t victimAction);

}  // namespace nibble
