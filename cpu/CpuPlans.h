// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "model/GameState.h"
#include "model/Random.h"

// The computer players' thinking, as plain functions over a snapshot of the
// game state. They never touch the screen.
namespace nibble::cpu {

// The Field kinds the computer in state.currentPlayer would keep if it called
// "Treat Me!" now: for each kind its Field count if kept, else 0.
std::array<int16_t, kKinds> CpuPlanField(const GameState& state, RandomSource& rng);

struct ChoicePlan {
    std::array<int16_t, 4> target{};
    std::array<int16_t, 4> action{};
};

// The planned Target and Action of all four seats of a treat phase called by
// state.currentPlayer, over the Field in state.fieldPlan.
ChoicePlan CpuPlanChoices(const GameState& state, RandomSource& rng);

// Whether the computer in state.currentPlayer calls "Treat Me!" now: -1 yes, 0 no.
// shownScore is the number its score label shows.
int16_t CpuDecideTreat(const GameState& state, int16_t shownScore, RandomSource& rng);

}  // namespace nibble::cpu
