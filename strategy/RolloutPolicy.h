// SPDX-License-Identifier: MIT
#pragma once

#include "game/Game.h"
#include "model/Random.h"
#include "strategy/FixedPolicy.h"

namespace nibble::strategy {

// How the human's seat plays in the engine's playouts: as a computer would in
// that seat, by the computers' own thinking (its keep card, its call of "Treat
// Me!" and the three kinds it keeps, the Target and Action planned for its
// seat), with chances of its own from `rng`. Much closer to how the engine
// itself goes on playing than the fixed player, so moves are judged by the
// games that would follow them.
Clicks RolloutMove(const Game& game, RandomSource& rng);

}  // namespace nibble::strategy
