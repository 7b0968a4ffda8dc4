// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "screen/Board.h"

namespace nibble {

// The score `player`'s label shows: the only copy of the scores the game keeps,
// which the winners and the computers' "Treat Me!" decision read back.
int16_t ShownScore(const Board& board, int player);

}  // namespace nibble
