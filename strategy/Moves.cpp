// SPDX-License-Identifier: MIT
#include "strategy/Moves.h"

#include <string>

namespace nibble::strategy {

std::vector<Move> MovesOf(const HumanView& v) {
    std::vector<Move> moves;
    // A Field kind counts as open only when its Field cell is shown in the view.
    const auto fieldShown = [&](int k) { return CellShown(v, FieldCell(k)); };
    switch (v.phase) {
        case PhaseKeepChoice:
            // One Keep move per shown cell among the first kKinds cells.
            for (int k = 0; k < kKinds; ++k)
                if (CellShown(v, k)) moves.push_back({MoveKind::Keep, static_cast<int16_t>(k)});
            break;
        case PhaseYourTurn:
            // TreatMe is always offered. On the last pool card (deckPos == kDeckSize - 1), Draw
            // and PlaceCard are both listed; once the pool is empty, only TreatMe and PlaceCard
            // remain.
            if (v.deckPos < kDeckSize) moves.push_back({MoveKind::Draw});
            moves.push_back({MoveKind::TreatMe});
            if (v.deckPos >= kDeckSize - 1)
                for (int k = 0; k < kKinds; ++k)
                    if (fieldShown(k))
                        moves.push_back({MoveKind::PlaceCard, static_cast<int16_t>(k)});
            break;
        case PhaseFieldSelect: {
            // Kinds that are shown and hold cards, in ascending order; every three of them becomes
            // one FieldKinds move, so 4 kinds give 4 moves, 5 give 10, and fewer than 3 give none.
            std::vector<int16_t> shown;
            for (int k = 0; k < kKinds; ++k)
                if (fieldShown(k) && v.rows[FieldCell(k)] > 0)
                    shown.push_back(static_cast<int16_t>(k));
            const auto n = shown.size();
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 1; j < n; ++j)
                    for (std::size_t l = j + 1; l < n; ++l) {
                        Move m{MoveKind::FieldKinds};
                        m.kinds = {shown[i], shown[j], shown[l]};
                        moves.push_back(m);
                    }
            break;
        }
        case PhaseYourChoice:
            // Two moves per shown Field kind, Field and Snatch, so five shown kinds give ten.
            for (int k = 0; k < kKinds; ++k)
                if (fieldShown(k))
                    for (int16_t a : {ActionField, ActionSnatch})
                        moves.push_back({MoveKind::TargetAction, static_cast<int16_t>(k), a});
            break;
        // Phases not listed ask nothing of the human and leave the list empty.
        default:
            break;
    }
    return moves;
}

}  // namespace nibble::strategy
