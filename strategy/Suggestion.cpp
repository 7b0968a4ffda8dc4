// SPDX-License-Identifier: MIT
#include "strategy/Suggestion.h"

namespace nibble::strategy {

Suggestion SuggestionOf(const Board& b, const Move& m) {
    Suggestion s;
    s.framed = ClicksOf(b, m).elements;
    // The keyboard focus goes to the first element the move clicks.
    s.focus = s.framed.front();
    return s;
}

RestMark RestMarkOf(const Game& game) {
    const GameState& s = game.State();
    // A change in any of generation, phase, deck position, pick count or card counts makes two
    // marks compare unequal.
    return {game.Generation(), s.phase, s.deckPos, s.pickCount, s.cardCount};
}

bool AwaitsDecision(const Game& game) {
    const int16_t phase = game.State().phase;
    return game.AtRest() && IsDecisionPhase(phase);
}

}  // namespace nibble::strategy
