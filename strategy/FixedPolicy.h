// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "game/Game.h"

namespace nibble::strategy {

// The clicks of one move, in order.
struct Clicks {
    std::array<ElementId, 4> element{};
    int count = 0;
    void Add(ElementId id) { element[count++] = id; }
};

// A simple fixed player in the human's seat: it keeps the default card, draws
// unless three or more kinds lie on the Field with a rich one among them, keeps
// the three largest kinds, takes the default Target and Action, and starts again
// after a game. The clicks of its move for the phase the game rests in.
Clicks FixedMove(const Game& game);

// Delivers each click to its element's own handler (the elements clicked are
// the topmost where they lie, so no hit-testing is needed).
void Play(Game& game, const Clicks& clicks);

// Plays the fixed player's moves until the game is over.
void PlayToEnd(Game& game);

}  // namespace nibble::strategy
