#include "core/Game.h"
#include "input/MoveGuard.h"
#include "ui/Pacing.h"

namespace nibble {

void Game::picPool_Click() {
    // A click while a draw, a placement or a "Treat Me!" call is running starts nothing.
    if (state_.phase != PhaseYourTurn || running_.humanMove) return;
    MoveGuard guard(*this, &Running::humanMove);
    board_.Hide(board_.cmdOk);
    DrawFromPool();
    state_.currentPlayer = 1;
    ShowStatus(PhaseCpuTurn);
    AdvanceTurn();
}

// "Treat Me!": the human calls a treat phase on their turn.
void Game::CallTreat() {
    if (running_.humanMove) return;
    MoveGuard guard(*this, &Running::humanMove);
    Board& b = board_;
    PlayEatEffect();
    int kinds = 0;
    for (int k = 0; k < kKinds; ++k)
        if (state_.cardCount[FieldCell(k)] > 0) ++kinds;
    if (kinds >= 4) {
        ShowStatus(PhaseFieldSelect);
    } else {
        state_.pickCount = 0;
        state_.currentPlayer = 0;
        ShowStatus(PhaseYourChoice);
        b.Show(b.picStatus[2]);
        b.Hide(b.picStatus[1]);
        BeginHumanChoice();
    }
    b.Hide(b.cmdOk);
    WaitMs(pacing::kPauseMs);
    b.SetCaption(b.cmdOk, "OK");
    b.Show(b.cmdOk);
}

}  // namespace nibble
