// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "model/GameState.h"
#include "model/Random.h"

// The Gentle computers: the computers' own rules, but a share of their
// decisions is a random legal one. They keep their cards as the rules do and
// plan as the rules do; they only let Fields pass that the rules would call
// on, and choose their Target and Action less wisely, which a player feels as
// rich Fields left to them and Targets left to others.
namespace nibble::cpu {

// The share of decisions, in percent, made at random.
inline constexpr int kGentleRandomShare = 65;

// The rules' "Treat Me!" decision `ruled` (-1 call, 0 draw), or in the share a
// draw: a Gentle computer lets many good Fields pass.
int16_t GentleDecideTreat(int16_t ruled, RandomSource& rng);

// The planned Target and Action, or in the share a kind on the Field and an
// Action drawn at random.
void GentleChoice(const std::array<int16_t, kKinds>& field, int16_t& target, int16_t& action,
                  RandomSource& rng);

}  // namespace nibble::cpu
