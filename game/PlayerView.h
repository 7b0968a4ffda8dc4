// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "model/GameState.h"

namespace nibble {

// Where the plans the computers would follow in a treat phase come from, as the
// seat can tell from what happened at the table.
enum class PlanSource : uint8_t {
    Cleared,          // no computer has had a turn yet: every plan is kind 0 and the cookie
    RevealedChoices,  // Com3 called the last treat phase: its plans are the choices revealed then
    ComputerTurn,     // made at the start of Com3's last turn over planField; Com3 drew then
    ThisCall,         // made for this treat phase by `planner`, over the Field as it lies now
};

// What one seat at the table knows, and nothing else: the counts on show, the
// own keep card, the pool's count and every card seen leave the deck. The deck
// order, the others' keep cards, their plans and the choices laid face down in
// this treat phase are not in it, so the engine that is handed only this view
// cannot peek. The game keeps one for each seat, made from the facts told to
// that seat (ToldTable); the human's seat is seat 0, and a Strong computer is
// handed the view of its own seat.
struct PlayerView {
    int seat = 0;  // whose view it is
    int16_t phase = PhaseIdle;
    int currentPlayer = 0;  // whose turn or choosing step it is
    int pickCount = 0;      // choices laid before the current one in a treat phase, else 0
    // The counts on show: the own row, the others' rows once revealed, the Field.
    std::array<int16_t, kCells> rows{};
    bool computerRowsShown = false;  // false during the keep choice
    int16_t ownKeep = -1;            // the kind the seat set aside, -1 before the choice
    // The seat's Target and Action as revealed last (the human's as its choice
    // opens framed); 0 and the cookie house while its new choice lies face down.
    int16_t ownTarget = 0;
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

    bool operator==(const PlayerView&) const = default;
};

// Whether the table shows a cell's card in the view's phase: a row's cell when
// it holds cards (the others' rows only once revealed), a Field cell when it
// holds cards, and every Field kind on the human's turn once the pool is empty.
bool CellShown(const PlayerView& view, int cell);

// A number made from every field of the view and nothing else: the same view
// gives the same number, whatever game it was seen in.
uint64_t ViewHash(const PlayerView& view);

}  // namespace nibble
