// SPDX-License-Identifier: MIT
#include "game/Game.h"
#include "model/Pacing.h"
#include "rules/Scoring.h"

namespace nibble {

// Reveals and applies the four choices in order from the caller, eats what is
// left on the Field, and goes on with the next turn or ends the game.
void Game::ResolveTreat() {
    Board& b = board_;
    GameState& s = state_;
    s.currentPlayer = (s.currentPlayer + 1) % kPlayers;
    const int caller = s.currentPlayer;
    ShowStatus(PhaseTreating);

    for (int i = 0; i < kPlayers; ++i) {
        // The title was asked for in a reveal or a move: nobody after it is revealed.
        if (s.abortFlag == -1) return;
        const int p = (caller + i) % kPlayers;
        const int16_t t = s.chosenTarget[p];
        b.SetPicture(b.picTarget[p], b.PictureOf(b.picCard[FieldCell(t)]));
        Tell(fact::TargetRevealed{.player = p, .kind = t});
        WaitMs(pacing::kPauseMs);
        b.SetPicture(b.picAction[p], b.PictureOf(b.picActionArea[s.chosenAction[p]]));
        Tell(fact::ActionRevealed{.player = p, .action = s.chosenAction[p]});
        WaitMs(pacing::kPauseMs);
        const auto mine = static_cast<int16_t>(Cell(p, t));
        if (s.chosenAction[p] == ActionField) {
            if (s.cardCount[FieldCell(t)] > 0) {
                const int16_t before = s.cardCount[mine];
                MoveCards(static_cast<int16_t>(FieldCell(t)), mine, s.cardCount[FieldCell(t)]);
                Tell(fact::CardsTaken{.player = p,
                                      .kind = t,
                                      .count = static_cast<int16_t>(s.cardCount[mine] - before)});
            } else {
                WaitMs(pacing::kEmptyTargetPauseMs);
            }
        }
        if (s.chosenAction[p] == ActionSnatch) {
            // Only players revealed earlier with the same Target are snatched from.
            for (int j = 0; j < i; ++j) {
                const int q = (caller + j) % kPlayers;
                const auto theirs = static_cast<int16_t>(Cell(q, t));
                if (s.chosenTarget[q] != t || s.cardCount[theirs] <= 0) continue;
                const int16_t n =
                    SnatchAmount(s.cardCount[mine], s.cardCount[theirs], s.chosenAction[q]);
                const int16_t before = s.cardCount[theirs];
                MoveCards(theirs, mine, n);
                Tell(fact::CardsSnatched{
                    .from = q,
                    .to = p,
                    .kind = t,
                    .count = static_cast<int16_t>(before - s.cardCount[theirs])});
            }
        }
    }
    for (int p = 0; p < kPlayers; ++p)
        for (ElementId e : {b.picTarget[p], b.lblTarget[p], b.picAction[p], b.lblAction[p]})
            b.Hide(e);
    fact::FieldEaten eaten;
    for (int k = 0; k < kKinds; ++k) {
        eaten.eaten[k] = s.cardCount[FieldCell(k)];
        s.cardCount[FieldCell(k)] = 0;
        s.fieldPlan[k] = 0;
    }
    PlayEatEffect(eaten);
    ShowScores();
    WaitMs(pacing::kPauseMs);
    // A newer game has thrown out of these waits; EndGame and the draw test abortFlag.
    if (s.deckPos >= kDeckSize) {
        EndGame();
        return;
    }
    if (s.abortFlag == -1) return;  // no closing draw and no next turn after a title request

    // The caller's turn ends with a draw, like any normal turn.
    DrawFromPool();
    s.currentPlayer = (s.currentPlayer + 1) % kPlayers;
    ShowBanner(BannerNormalTurn, BannerTreatMe);
    if (s.currentPlayer == 0) {
        OpenYourTurn();
        return;
    }
    ShowStatus(PhaseCpuTurn);
    AdvanceTurn();
}

}  // namespace nibble
