// SPDX-License-Identifier: MIT
#include "game/Clickable.h"

#include <algorithm>

namespace nibble {

std::vector<ElementId> ClickableElements(const GameState& state, const Board& board) {
    std::vector<ElementId> clickable;
    const auto addIfShowing = [&](ElementId id) {
        if (board.IsShowing(id)) clickable.push_back(id);
    };
    const auto addFieldCards = [&] {
        for (int k = 0; k < kKinds; ++k) addIfShowing(board.picCard[FieldCell(k)]);
    };

    if (board.IsShowing(board.picTitle)) {
        addIfShowing(board.cmdStart);
        addIfShowing(board.cmdEnd);
        return clickable;
    }
    switch (state.phase) {
        case PhaseKeepChoice:
            for (int k = 0; k < kKinds; ++k) addIfShowing(board.picCard[Cell(0, k)]);
            break;
        case PhaseYourTurn:
            addIfShowing(board.picPool);
            // A Field card takes a click once the pool is down to its last card.
            if (state.deckPos >= kDeckSize - 1) addFieldCards();
            break;
        case PhaseFieldSelect:
            addFieldCards();
            break;
        case PhaseYourChoice:
            addFieldCards();
            for (ElementId card : board.picActionArea) addIfShowing(card);
            break;
        case PhaseGameOver:
            break;
        default:
            return clickable;  // nothing, cmdOk included, acts while the computers play
    }
    addIfShowing(board.cmdOk);
    std::stable_sort(clickable.begin(), clickable.end(), [&board](ElementId a, ElementId b) {
        const RectF ra = board.WindowRect(a);
        const RectF rb = board.WindowRect(b);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return clickable;
}

}  // namespace nibble
