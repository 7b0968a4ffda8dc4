// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "model/GameState.h"
#include "screen/Board.h"

namespace nibble {

// What a table that waits for the human shows, against the state: cmdOk, the
// cells, the frames, the face-down choices, the flying cards, the keep cards,
// the scores, the pool and the banner. One line per fault, naming the phase.
std::vector<std::string> WaitingTableFaults(const GameState& state, const Board& board);

}  // namespace nibble
