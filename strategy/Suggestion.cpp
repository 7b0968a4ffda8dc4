// SPDX-License-Identifier: MIT
#include "strategy/Suggestion.h"

namespace nibble::strategy {

Suggestion SuggestionOf(const Board& b, const Move& m) {
    Suggestion s;
    switch (m.what) {
        case MoveKind::Keep:
            s.framed = {b.picCard[m.kind]};
            break;
        case MoveKind::Draw:
            s.framed = {b.picPool};
            break;
        case MoveKind::TreatMe:
            s.framed = {b.cmdOk};
            break;
        case MoveKind::PlaceCard:
            s.framed = {b.picCard[FieldCell(m.kind)]};
            break;
        case MoveKind::FieldKinds:
            for (int16_t k : m.kinds) s.framed.push_back(b.picCard[FieldCell(k)]);
            break;
        case MoveKind::TargetAction:
            s.framed = {b.picCard[FieldCell(m.kind)], b.picActionArea[m.action]};
            break;
    }
    s.focus = s.framed.front();
    return s;
}

RestMark RestMarkOf(const Game& game) {
    const GameState& s = game.State();
    return {game.Generation(), s.phase, s.deckPos, s.pickCount, s.cardCount};
}

bool AwaitsDecision(const Game& game) {
    const int16_t phase = game.State().phase;
    return game.AtRest() && IsDecisionPhase(phase);
}

}  // namespace nibble::strategy
