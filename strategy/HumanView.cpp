// SPDX-License-Identifier: MIT
#include "strategy/HumanView.h"

namespace nibble::strategy {

// Seat 0 is the human's seat, so this is ViewOf(game, 0).
HumanView ViewOf(const Game& game) { return game.ToldView(0); }

PlayerView ViewOf(const Game& game, int seat) { return game.ToldView(seat); }

}  // namespace nibble::strategy
