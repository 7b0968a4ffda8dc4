// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/Game.h"
#include "strategy/Moves.h"

namespace nibble::strategy {

// What a hint shows of a move on the table: the move's own elements as it
// clicks them (ClicksOf), and the one the keyboard focus goes to.
struct Suggestion {
    std::vector<ElementId> framed;
    ElementId focus = kNoElement;
};

Suggestion SuggestionOf(const Board& board, const Move& move);

// The rest a question to the engine was asked at. A decision that comes back
// once the game has left that rest (a new game, another phase, a card moved)
// answers a table that is gone.
struct RestMark {
    int generation = 0;
    int16_t phase = PhaseIdle;
    int16_t deckPos = 0;
    int pickCount = 0;
    std::array<int16_t, kCells> cardCount{};

    bool operator==(const RestMark&) const = default;
};

RestMark RestMarkOf(const Game& game);

// The game waits for one of the human's decisions: the keep card, a turn, the
// three Field kinds, or the Target and Action. Not the title, not the game's
// end, and not while a sequence runs.
bool AwaitsDecision(const Game& game);

}  // namespace nibble::strategy
