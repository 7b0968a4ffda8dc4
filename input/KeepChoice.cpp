/*
 * Confirms the human's keep choice. The framed card in cells 0 to kKinds-1 loses one from its
 * count, is marked kept and flies face up to the keep spot. Then the computers' rows are shown
 * from their counts, a pool card is drawn, and the phase moves to the human's turn with the OK
 * button recaptioned. The keepConfirm guard stays set for the whole sequence, animations included.
 */
#include "core/Game.h"
#include "input/MoveGuard.h"
#include "ui/Pacing.h"

namespace nibble {

// The human sets the framed card aside, the computers' rows are revealed and
// the first pool card goes onto the Field.
void Game::ConfirmKeep() {
    Board& b = board_;
    b.Hide(b.cmdOk);
    // Until the turn opens, clicks on the human's cards would leave a stray frame.
    MoveGuard guard(*this, &Running::keepConfirm);
    {
        // Only the first framed kind is taken. With no frame showing, nothing is set aside and the
        // rest still runs.
        for (int k = 0; k < kKinds; ++k) {
            if (!b.IsVisible(b.imgKeepSelect[k])) continue;
            --state_.cardCount[k];
            state_.keepMark[k] = 1;
            // A count that reaches zero hides the card, its label and its cross rather than
            // showing 0.
            if (state_.cardCount[k] != 0) {
                b.SetCaption(b.lblCard[k], std::to_string(state_.cardCount[k]));
            } else {
                b.Hide(b.picCard[k]);
                b.Hide(b.lblCard[k]);
                b.Hide(b.lblX[k]);
            }
            b.Hide(b.imgKeepSelect[k]);
            // picBuf[0] is laid over the card and slid to picRev[0], then hidden once picRev[0]
            // shows the same picture.
            const ElementId flying = b.picBuf[0];
            b.SetPicture(flying, b.PictureOf(b.picCard[k]));
            b.SetPosition(flying, b.Left(b.picCard[k]), b.Top(b.picCard[k]));
            b.Show(flying);
            MovePicture(flying, b.Left(b.picRev[0]), b.Top(b.picRev[0]), pacing::kFlySteps);
            b.SetPicture(b.picRev[0], b.PictureOf(b.picCard[k]));
            b.Show(b.picRev[0]);
            b.Hide(flying);
            break;
        }
    }
    for (int i = 6; i < 24; ++i) b.Hide(b.picBuf[i]);
    // A computer cell shows its picture, cross and count only when it holds more than zero. Its
    // caption is set even while it is hidden.
    for (int p = 1; p < kPlayers; ++p) {
        for (int k = 0; k < kKinds; ++k) {
            const int n = Cell(p, k);
            const bool held = state_.cardCount[n] > 0;
            b.SetVisible(b.picCard[n], held);
            b.SetVisible(b.lblX[n], held);
            b.SetVisible(b.lblCard[n], held);
            b.SetCaption(b.lblCard[n], std::to_string(state_.cardCount[n]));
        }
        b.Show(b.picRev[p]);
    }
    DrawFromPool();
    b.Show(b.lblPoolX);
    b.Show(b.lblPool);
    ShowScores();
    // Setting the phase here makes the next OK click call CallTreat.
    ShowStatus(PhaseYourTurn);
    b.Show(b.picStatus[1]);
    b.Hide(b.picStatus[0]);
    b.SetCaption(b.cmdOk, "Treat Me!");
    b.Show(b.cmdOk);
}

}  // namespace nibble
