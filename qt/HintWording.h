// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "strategy/Engine.h"

namespace nibble::hint {

// The line a hint says for the engine's decision, in the player's language:
// the move, the share of sampled games won alone after it, and the runner-up's.
QString Reason(const strategy::Decision& decision);

// The line while "play for me" plays.
QString PlayingText();

// The short line of H where the player has nothing to decide: while the
// computers play, or once the game is over.
QString NothingToAdvise(bool gameOver);

}  // namespace nibble::hint
