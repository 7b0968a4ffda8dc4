// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "model/GameState.h"
#include "screen/Board.h"

namespace nibble {

// The elements on show that a click acts on in the game's present phase: the
// title's two buttons, or cmdOk and the cards the human may click now. A card
// stands for its selection frame too, which takes the clicks when it shows.
// Listed in reading order, top to bottom and left to right.
std::vector<ElementId> ClickableElements(const GameState& state, const Board& board);
// Whether one element is among them.
bool TakesClickNow(const GameState& state, const Board& board, ElementId id);

}  // namespace nibble
