// SPDX-License-Identifier: MIT
#include "cpu/KeepCard.h"
#include "game/Game.h"
#include "game/MoveGuard.h"
#include "model/Pacing.h"

namespace nibble {

void Game::ResetBoard() {
    // From here on, sequences of the previous game are stale.
    ++generation_;
    running_ = {};
    levels_ = nextLevels_;

    Board& b = board_;
    b.Show(b.picPool);
    for (int cell = 0; cell < kCells; ++cell) HideCell(cell);
    for (int p = 0; p < kPlayers; ++p) {
        for (ElementId e : {b.picRev[p], b.picTarget[p], b.picAction[p], b.lblTarget[p],
                            b.lblAction[p], b.picStatus[p]})
            b.Hide(e);
    }
    b.Hide(b.lblPool);
    b.Hide(b.lblPoolX);
    for (ElementId buf : b.picBuf) {
        b.Hide(buf);
        b.SetPicture(buf, b.PictureOf(b.picPool));
    }
    for (int k = 0; k < kKinds; ++k) {
        b.Hide(b.imgKeepSelect[k]);
        b.Hide(b.imgFieldSelect[k]);
    }
    b.Hide(b.lblActionArea);
    for (int a = 0; a < 2; ++a) {
        b.Hide(b.picActionArea[a]);
        b.Hide(b.imgActionSelect[a]);
    }
    b.Show(b.picStatus[BannerSetUp]);
    b.Hide(b.cmdOk);

    GameState& s = state_;
    s.cpuTarget = {};
    s.cpuAction = {};
    s.fieldPlan = {};
    s.chosenAction = {};
    s.chosenTarget = {};
    s.deck = {};
    s.keepMark = {};
    s.cardCount = {};
    s.abortFlag = 0;
    s.deckPos = 0;
    // The reseed draws nothing, so taking it before the scores changes no game; the
    // cleared table is then told as the new deal before its first fact.
    deal_ = rng_.ReseedFromClock();
    Tell(fact::DealBegun{
        .dealNumber = deal_.chosen ? deal_.number : 0,
        .numbered = deal_.numbered,
        .levels = levels_,
        .chosen = deal_.chosen,
        .fingerprint = deal_.numbered ? DealFingerprint(deal_.number, deal_.salt) : 0});
    ShowScores();

    for (int i = 0; i < kDeckSize; ++i) s.deck[i] = static_cast<int16_t>(i % kKinds);
    ShuffleArray(rng_, s.deck, kDeckSize - 1);
}

void Game::DrawToRow(int row) {
    const int16_t kind = state_.deck[state_.deckPos];
    ++state_.cardCount[Cell(row, kind)];
    ++state_.deckPos;
}

void Game::NewGame() {
    ShowStatus(PhasePreparing);
    ResetBoard();
    Board& b = board_;
    b.Hide(b.picTitle);

    // The deal: each player's first card flies from the pool, the other five fan out from it.
    for (int i = 0; i < kPlayers; ++i) {
        const ElementId first = b.picBuf[6 * i];
        b.SetPosition(first, b.Left(b.picPool), b.Top(b.picPool));
        b.Show(first);
        Tell(fact::CardDealt{.player = i});
        DrawToRow(i);
        MovePicture(first, b.Left(b.picCard[5 * i]), b.Top(b.picCard[5 * i]), pacing::kFlySteps);
        for (int j = 1; j <= 5; ++j) {
            // The title was asked for during a flight of the deal: abortFlag ends the deal.
            if (state_.abortFlag == -1) return;
            const ElementId card = b.picBuf[6 * i + j];
            const ElementId before = b.picBuf[6 * i + j - 1];
            b.SetPosition(card, b.Left(before), b.Top(before));
            b.Show(card);
            Tell(fact::CardDealt{.player = i});
            MovePicture(card, b.Left(card) + pacing::kDealFanOffset,
                        b.Top(card) + pacing::kDealFanOffset, pacing::kDealFanSteps);
            DrawToRow(i);
        }
    }
    WaitMs(pacing::kPauseMs);
    // A newer game started in a wait of the deal has thrown out of WaitMs (generation
    // check); a title request after the last check lets the deal finish beneath the title.

    // The computers look at their deals and set their keep card aside.
    for (int i = 1; i < kPlayers; ++i) {
        Tell(fact::RowShown{.player = i, .counts = RowCounts(i)}, SeatAlone(i));
        const int16_t k =
            cpu::ChooseCpuKeep(std::span(state_.cardCount).subspan(Cell(i, 0), kKinds), rng_);
        --state_.cardCount[Cell(i, k)];
        state_.keepMark[Cell(i, k)] = 1;
        // Which card stays face down in the fan until the game's end; its kind to its owner.
        Tell(fact::KeepSetAside{.player = i, .kind = -1}, AllBut(i));
        Tell(fact::KeepSetAside{.player = i, .kind = k}, SeatAlone(i));
    }

    for (int j = 0; j < 6; ++j) b.Hide(b.picBuf[j]);
    for (int k = 0; k < kKinds; ++k) {
        const bool held = state_.cardCount[k] > 0;
        b.SetVisible(b.picCard[k], held);
        b.SetVisible(b.lblX[k], held);
        b.SetCaption(b.lblCard[k], std::to_string(state_.cardCount[k]));
        b.SetVisible(b.lblCard[k], held);
    }
    Tell(fact::RowShown{.player = 0, .counts = RowCounts(0)}, SeatAlone(0));
    for (int k = 0; k < kKinds; ++k) {
        if (b.IsVisible(b.picCard[k])) {
            b.Show(b.imgKeepSelect[k]);
            break;
        }
    }
    ShowStatus(PhaseKeepChoice);
    b.SetCaption(b.cmdOk, "OK");
    b.Show(b.cmdOk);
}

// The human sets the framed card aside, the computers' rows are revealed and
// the first pool card goes onto the Field.
void Game::ConfirmKeep() {
    Board& b = board_;
    b.Hide(b.cmdOk);
    // Until the turn opens, clicks on the human's cards would leave a stray frame.
    MoveGuard guard(*this, &Running::keepConfirm);
    {
        for (int k = 0; k < kKinds; ++k) {
            if (!b.IsVisible(b.imgKeepSelect[k])) continue;
            --state_.cardCount[k];
            state_.keepMark[k] = 1;
            if (state_.cardCount[k] != 0) {
                b.SetCaption(b.lblCard[k], std::to_string(state_.cardCount[k]));
            } else {
                HideCell(k);
            }
            b.Hide(b.imgKeepSelect[k]);
            const ElementId flying = b.picBuf[0];
            b.SetPicture(flying, b.PictureOf(b.picCard[k]));
            b.SetPosition(flying, b.Left(b.picCard[k]), b.Top(b.picCard[k]));
            b.Show(flying);
            Tell(fact::KeepSetAside{.player = 0, .kind = static_cast<int16_t>(k)}, SeatAlone(0));
            MovePicture(flying, b.Left(b.picRev[0]), b.Top(b.picRev[0]), pacing::kFlySteps);
            // Meanwhile the keepConfirm guard kept card clicks from framing another card.
            b.SetPicture(b.picRev[0], b.PictureOf(b.picCard[k]));
            b.Show(b.picRev[0]);
            b.Hide(flying);
            break;
        }
    }
    for (int i = 6; i < kDealtCards; ++i) b.Hide(b.picBuf[i]);
    // The human's row as the computers now see it, without its keep card.
    Tell(fact::RowShown{.player = 0, .counts = RowCounts(0)}, AllBut(0));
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
        Tell(fact::RowShown{.player = p, .counts = RowCounts(p)});
    }
    DrawFromPool();
    // A title request in these flights only cut them short: the turn opens beneath the title.
    b.Show(b.lblPoolX);
    b.Show(b.lblPool);
    ShowScores();
    ShowStatus(PhaseYourTurn);
    ShowBanner(BannerNormalTurn, BannerSetUp);
    b.SetCaption(b.cmdOk, "Treat Me!");
    b.Show(b.cmdOk);
}

}  // namespace nibble
