// SPDX-License-Identifier: MIT
#include "game/Game.h"
#include "game/MoveGuard.h"
#include "model/Pacing.h"

namespace nibble {

void Game::OpenYourTurn() {
    ShowStatus(PhaseYourTurn);
    board_.SetCaption(board_.cmdOk, "Treat Me!");
    board_.Show(board_.cmdOk);
}

void Game::picPool_Click() {
    // A click while a draw, a placement or a "Treat Me!" call is running starts nothing.
    if (state_.phase != PhaseYourTurn || running_.humanMove) return;
    MoveGuard guard(*this, &Running::humanMove);
    board_.Hide(board_.cmdOk);
    DrawFromPool();
    // During the flight humanMove ignored a second draw or placement; AdvanceTurn
    // stops at once if the title was asked for meanwhile (abortFlag).
    state_.currentPlayer = 1;
    ShowStatus(PhaseCpuTurn);
    AdvanceTurn();
}

// "Treat Me!": the human calls a treat phase on their turn.
void Game::CallTreat() {
    if (running_.humanMove) return;
    MoveGuard guard(*this, &Running::humanMove);
    Tell(fact::TreatCalled{.caller = 0});
    int kinds = 0;
    for (int k = 0; k < kKinds; ++k)
        if (state_.cardCount[FieldCell(k)] > 0) ++kinds;
    // The eat effect takes only empty Field cells here (once the pool is empty), so the
    // kinds are the same counted before it; with three or fewer the Field stands cut.
    if (kinds >= 4)
        PlayEatEffect();
    else
        PlayEatEffect(fact::FieldCut{.caller = 0, .eaten = {}});
    // While the cards were eaten, humanMove ignored a second call, a draw and a placement.
    if (kinds >= 4)
        ShowStatus(PhaseFieldSelect);
    else
        OpenCallersChoice();
    ShowOkAfterPause();
}

// The human called "Treat Me!" and chooses first.
void Game::OpenCallersChoice() {
    state_.pickCount = 0;
    state_.currentPlayer = 0;
    ShowStatus(PhaseYourChoice);
    ShowBanner(BannerTreatMe, BannerNormalTurn);
    BeginHumanChoice();
}

// The button rests a moment before it offers "OK", so a quick double press
// cannot confirm a choice the human has not seen yet.
void Game::ShowOkAfterPause() {
    Board& b = board_;
    b.Hide(b.cmdOk);
    WaitMs(pacing::kPauseMs);
    // Only a newer game stops this (WaitMs throws); after a title request OK shows beneath it.
    b.SetCaption(b.cmdOk, "OK");
    b.Show(b.cmdOk);
}

}  // namespace nibble
