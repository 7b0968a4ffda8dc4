// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "model/GameState.h"

namespace nibble::cpu {

// What a computer player can know when it thinks: the rows and the Field as
// they lie on the table, the plans of this turn, whose seat it is and the score
// its label shows. The deck order and the keep cards are not in it.
struct SeatView {
    int currentPlayer = 0;                      // the deciding computer, or the caller
    std::array<int16_t, kCells> cardCount{};    // the four rows and the Field
    std::array<int16_t, kKinds> fieldPlan{};    // the Field kinds kept by a call
    std::array<int16_t, kPlayers> cpuTarget{};  // the planned Target of each seat
    std::array<int16_t, kPlayers> cpuAction{};  // the planned Action of each seat
    int16_t shownScore = 0;                     // the score label of currentPlayer
};

// The view of the seat in state.currentPlayer, whose score label shows shownScore.
SeatView ViewOf(const GameState& state, int16_t shownScore);

}  // namespace nibble::cpu
