// SPDX-License-Identifier: MIT
#pragma once

#include "game/Game.h"
#include "game/PlayerView.h"

namespace nibble::strategy {

using nibble::PlanSource;
using nibble::PlayerView;

// The human's seat's view: what the hint, play for me and the review think on.
using HumanView = PlayerView;

// The view of the human's seat of a game at rest, as the game told it.
HumanView ViewOf(const Game& game);
// The view of any seat, as the game told it to that seat.
PlayerView ViewOf(const Game& game, int seat);

}  // namespace nibble::strategy
