#include "core/Game.h"
#include "input/MoveGuard.h"

namespace nibble {

namespace {
bool IsFieldCell(int index) { return index >= FieldCell(0) && index <= FieldCell(kKinds - 1); }
}  // namespace

void Game::picCard_Click(int index) {
    Board& b = board_;
    switch (state_.phase) {
        case PhaseKeepChoice: {
            // While the kept card flies to its place the choice is already made.
            if (running_.keepConfirm || index < 0 || index > 4) return;
            for (ElementId frame : b.imgKeepSelect) b.Hide(frame);
            b.Show(b.imgKeepSelect[index]);
            return;
        }
        case PhaseYourTurn: {
            // Placing a card of a chosen kind, once the pool is down to its last card.
            if (running_.humanMove || state_.deckPos < 99 || !IsFieldCell(index)) return;
            MoveGuard guard(*this, &Running::humanMove);
            b.Hide(b.cmdOk);
            TakeFieldCard(static_cast<int16_t>(index));
            state_.currentPlayer = 1;
            ShowStatus(PhaseCpuTurn);
            AdvanceTurn();
            return;
        }
        case PhaseFieldSelect: {
            if (running_.fieldConfirm || !IsFieldCell(index)) return;
            // The new frame plus the two lowest of the frames already showing.
            const int k = index - FieldCell(0);
            b.Hide(b.imgFieldSelect[k]);
            int shown = 0;
            for (int i = 0; i < kKinds; ++i) {
                if (shown >= 2) b.Hide(b.imgFieldSelect[i]);
                else if (b.IsVisible(b.imgFieldSelect[i])) ++shown;
            }
            b.Show(b.imgFieldSelect[k]);
            return;
        }
        case PhaseYourChoice: {
            if (!IsFieldCell(index)) return;
            for (ElementId frame : b.imgFieldSelect) b.Hide(frame);
            const int k = index - FieldCell(0);
            b.Show(b.imgFieldSelect[k]);
            state_.chosenTarget[0] = static_cast<int16_t>(k);
            return;
        }
        default: return;
    }
}

}  // namespace nibble
