// SPDX-License-Identifier: MIT
#include "cpu/SeatView.h"

namespace nibble::cpu {

// Copies only the table counts, the plans, the seat and its label; the deck and keepMark are not
// carried over.
SeatView ViewOf(const GameState& state, int16_t shownScore) {
    SeatView view;
    view.currentPlayer = state.currentPlayer;
    view.cardCount = state.cardCount;
    view.fieldPlan = state.fieldPlan;
    view.cpuTarget = state.cpuTarget;
    view.cpuAction = state.cpuAction;
    view.shownScore = shownScore;
    return view;
}

}  // namespace nibble::cpu
