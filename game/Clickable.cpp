// SPDX-License-Identifier: MIT
#include "game/Clickable.h"

#include <algorithm>

#include "game/ClickTarget.h"

namespace nibble {

bool TakesClickNow(const GameState& state, const Board& board, ElementId id) {
    if (id == kNoElement || !board.IsShowing(id)) return false;
    const ClickKind kind = ClickTargetOf(board, id).kind;
    // The title lies over the table: only its own two buttons act.
    if (board.IsShowing(board.picTitle)) return kind == ClickKind::Start || kind == ClickKind::End;
    switch (kind) {
        case ClickKind::Ok:
            // Nothing, cmdOk included, acts while the computers play.
            return IsRestPhase(state.phase);
        case ClickKind::OwnCard:
            // The choice is open while its OK shows; then the kept card is on its way.
            return state.phase == PhaseKeepChoice && board.IsShowing(board.cmdOk);
        case ClickKind::Pool:
            return state.phase == PhaseYourTurn;
        case ClickKind::FieldCard:
            // On the human's turn, a Field card takes a click once the pool is down to its
            // last card.
            return (state.phase == PhaseYourTurn && state.deckPos >= kDeckSize - 1) ||
                   state.phase == PhaseFieldSelect || state.phase == PhaseYourChoice;
        case ClickKind::ActionCard:
            return state.phase == PhaseYourChoice;
        case ClickKind::FieldFrame:  // the card it lies on stands for it
        case ClickKind::Start:
        case ClickKind::End:
        case ClickKind::None:
            break;
    }
    return false;
}

std::vector<ElementId> ClickableElements(const GameState& state, const Board& board) {
    std::vector<ElementId> clickable;
    for (auto id = static_cast<ElementId>(0); id < static_cast<ElementId>(board.Elements().size());
         ++id) {
        if (TakesClickNow(state, board, id)) clickable.push_back(id);
    }
    std::stable_sort(clickable.begin(), clickable.end(), [&board](ElementId a, ElementId b) {
        const RectF ra = board.WindowRect(a);
        const RectF rb = board.WindowRect(b);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return clickable;
}

}  // namespace nibble
