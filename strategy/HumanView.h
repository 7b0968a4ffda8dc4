// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "game/Game.h"
#include "model/GameState.h"
#include "screen/Board.h"

namespace nibble::strategy {

// What the human at the table knows, and nothing else: the table as it shows,
// the counts on show, the own keep card, the pool's count and every card seen
// leave the deck. The deck order, the computers' keep cards and their plans are
// not in it, so the engine that is handed only this view cannot peek.
struct HumanView {
    // The window as it shows: elements that are hidden carry only their hidden
    // flag and the look the layout gives them, never what play left in them.
    Board table;
    int16_t phase = PhaseIdle;
    int currentPlayer = 0;  // whose turn or choosing step it is
    int pickCount = 0;      // choices made before the current one in a treat phase
    // The counts on show: the human's row, the computers' rows once revealed, the Field.
    std::array<int16_t, kCells> rows{};
    bool computerRowsShown = false;  // false during the keep choice
    int16_t ownKeep = -1;            // the kind the human set aside, -1 before the choice
    int16_t ownTarget = 0;           // the human's Target and Action as framed now
    int16_t ownAction = ActionField;
    int16_t deckPos = 0;  // 100 minus the pool's count
    // Per kind, the cards seen leave the deck: the own six, the computers' rows as
    // they were revealed after the keep choice, and every card drawn onto the Field.
    std::array<int16_t, kKinds> seen{};
    // The computers' rows (cells 5..19) as revealed after the keep choice: their
    // deal without the keep card.
    std::array<int16_t, 5 * kPlayers> revealedRows{};
    std::array<int16_t, kPlayers> shownScore{};  // the score labels
};

// The view of the human's seat of a game at rest.
HumanView ViewOf(const Game& game);

}  // namespace nibble::strategy
