// SPDX-License-Identifier: MIT
#include <string>

#include "game/Game.h"
#include "game/ShownScore.h"
#include "model/Pacing.h"
#include "rules/Scoring.h"
#include "rules/WinnerText.h"

namespace nibble {

// The keep cards are opened and counted, and the winners are named.
void Game::EndGame() {
    Board& b = board_;
    ShowStatus(PhaseKeepOpening);
    ShowBanner(BannerGameEnd, BannerTreatMe);
    for (int i = 0; i < kPlayers; ++i) {
        // The title was asked for during an opening: the other keep cards stay closed.
        if (state_.abortFlag == -1) return;
        for (int k = 0; k < kKinds; ++k) {
            if (state_.keepMark[Cell(i, k)] <= 0) continue;
            const ElementId flying = b.picBuf[0];
            const int cell = Cell(i, k);
            b.SetPicture(flying, b.PictureOf(b.picCard[k]));
            b.SetPosition(flying, b.Left(b.picRev[i]), b.Top(b.picRev[i]));
            b.Show(flying);
            b.Hide(b.picRev[i]);
            MovePicture(flying, b.Left(b.picCard[cell]), b.Top(b.picCard[cell]), pacing::kFlySteps);
            if (state_.cardCount[cell] < kCountLimit) ++state_.cardCount[cell];
            ShowCell(cell);
            b.Hide(flying);
            Tell(fact::KeepOpened{.player = i, .kind = static_cast<int16_t>(k)});
        }
    }
    ShowScores();
    WaitMs(pacing::kPauseMs);
    // Only a newer game stops the end now (WaitMs throws); after a title request the
    // winners are still named, beneath the title.
    fact::GameEnded ended{.dealNumber = deal_.number,
                          .numbered = deal_.numbered,
                          .levels = levels_,
                          .salt = deal_.salt};
    std::array<std::string_view, 4> names{};
    for (int i = 0; i < kPlayers; ++i) {
        ended.scores[i] = ShownScore(b, i);
        names[i] = b.Caption(b.lblName[i]);
        ended.keepKinds[i] = -1;
        for (int k = 0; k < kKinds; ++k)
            if (state_.keepMark[Cell(i, k)] > 0) ended.keepKinds[i] = static_cast<int16_t>(k);
    }
    ended.winners = Winners(ended.scores);
    ShowStatus(PhaseGameOver);
    Tell(ended);
    ShowBox("Game End", WinnerText(ended.scores, names));
    b.SetCaption(b.cmdOk, "Re Start");
    b.Show(b.cmdOk);
}

void Game::ShowScores() {
    fact::ScoresShown shown;
    for (int i = 0; i < kPlayers; ++i) {
        shown.scores[i] = ScoreOf(state_.cardCount, i);
        board_.SetCaption(board_.lblPoint[i], std::to_string(shown.scores[i]));
    }
    Tell(shown);
}

}  // namespace nibble
