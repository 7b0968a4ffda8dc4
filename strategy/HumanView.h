// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "game/Game.h"
#include "model/GameState.h"
#include "screen/Board.h"

namespace nibble::strategy {

// Where the plans the computers would follow in a treat phase come from, as the
// human can tell from what happened at the table.
enum class PlanSource : uint8_t {
    Cleared,          // no computer has had a turn yet: every plan is kind 0 and the cookie
    RevealedChoices,  // Com3 called the last treat phase: its plans are the choices revealed then
    ComputerTurn,     // made at the start of Com3's last turn over planField; Com3 drew then
    ThisCall,         // made for this treat phase by `planner`, over the Field as it lies now
};

// What one seat at the table knows, and nothing else: the table as it shows,
// the counts on show, the own keep card, the pool's count and every card seen
// leave the deck. The deck order, the others' keep cards, their plans and the
// choices laid face down in this treat phase are not in it, so the engine that
// is handed only this view cannot peek. The human's seat is seat 0; a Strong
// computer is handed the view of its own seat.
struct PlayerView {
    int seat = 0;  // whose view it is
    // The window as it shows: elements that are hidden carry only their hidden
    // flag and the look the layout gives them, never what play left in them.
    Board table;
    int16_t phase = PhaseIdle;
    int currentPlayer = 0;  // whose turn or choosing step it is
    int pickCount = 0;      // choices made before the current one in a treat phase
    // The counts on show: the own row, the others' rows once revealed, the Field.
    std::array<int16_t, kCells> rows{};
    bool computerRowsShown = false;  // false during the keep choice
    int16_t ownKeep = -1;            // the kind the seat set aside, -1 before the choice
    int16_t ownTarget = 0;           // the seat's Target and Action (the human's as framed now)
    int16_t ownAction = ActionField;
    int16_t deckPos = 0;  // 100 minus the pool's count
    // Per kind, the cards seen leave the deck: the own six, the others' rows as
    // they were revealed after the keep choice, and every card drawn onto the Field.
    std::array<int16_t, kKinds> seen{};
    // The others' rows as revealed after the keep choice: their deal without the
    // keep card (the own row's cells stay 0).
    std::array<int16_t, 5 * kPlayers> revealedRows{};
    std::array<int16_t, kPlayers> shownScore{};  // the score labels
    // The plans of the computers' choices, as far as they can be told.
    PlanSource plans = PlanSource::Cleared;
    int planner = 0;                                 // the caller the plans were made for
    std::array<int16_t, kKinds> planField{};         // the Field they were made over
    std::array<int16_t, kPlayers> revealedTarget{};  // the last treat phase's choices
    std::array<int16_t, kPlayers> revealedAction{};
};

// The human's seat's view: what the hint and the review think on.
using HumanView = PlayerView;

// The view of the human's seat of a game at rest.
HumanView ViewOf(const Game& game);
// The view of any seat, of a game at rest or of a computer's decision.
PlayerView ViewOf(const Game& game, int seat);
PlayerView ViewOf(const GameState& state, const Board& board, int seat);

}  // namespace nibble::strategy
