// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "cpu/SeatView.h"
#include "model/GameState.h"
#include "model/Random.h"

// The computer players' thinking, as plain functions over what their seat can
// see of the table. They never touch the screen.
namespace nibble::cpu {

// The Field kinds the computer in view.currentPlayer would keep if it called
// "Treat Me!" now: for each kind its Field count if kept, else 0.
std::array<int16_t, kKinds> CpuPlanField(const SeatView& view, RandomSource& rng);

struct ChoicePlan {
    std::array<int16_t, 4> target{};
    std::array<int16_t, 4> action{};
};

// The planned Target and Action of all four seats of a treat phase called by
// view.currentPlayer, over the Field in view.fieldPlan.
ChoicePlan CpuPlanChoices(const SeatView& view, RandomSource& rng);

// Whether the computer in view.currentPlayer calls "Treat Me!" now: -1 yes, 0 no.
// It weighs the forecast of view's plans against view.shownScore.
int16_t CpuDecideTreat(const SeatView& view, RandomSource& rng);

// The odds of CpuDecideTreat over its random draws: the chance it calls with
// view's plans; with `lastGateOnly`, given that the draws before the forecast
// have passed. The engine weighs the computers' hidden plans by them.
double CallChance(const SeatView& view, bool lastGateOnly);

}  // namespace nibble::cpu
