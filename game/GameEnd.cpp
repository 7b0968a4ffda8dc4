// SPDX-License-Identifier: MIT
#include <charconv>
#include <string>

#include "game/Game.h"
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
        }
    }
    ShowScores();
    WaitMs(pacing::kPauseMs);
    // Only a newer game stops the end now (WaitMs throws); after a title request the
    // winners are still named, beneath the title.
    std::array<int16_t, 4> scores{};
    std::array<std::string_view, 4> names{};
    for (int i = 0; i < kPlayers; ++i) {
        scores[i] = ShownScore(i);
        names[i] = b.Caption(b.lblName[i]);
    }
    ShowStatus(PhaseGameOver);
    events_->GameEnded(scores);
    host_.ShowInformation("Game End", WinnerText(scores, names));
    b.SetCaption(b.cmdOk, "Re Start");
    b.Show(b.cmdOk);
}

void Game::ShowScores() {
    for (int i = 0; i < kPlayers; ++i)
        board_.SetCaption(board_.lblPoint[i], std::to_string(ScoreOf(state_.cardCount, i)));
}

// The score as the label shows it: the only copy the game keeps.
int16_t Game::ShownScore(int player) const {
    const std::string& caption = board_.Caption(board_.lblPoint[player]);
    int16_t value = 0;
    std::from_chars(caption.data(), caption.data() + caption.size(), value);
    return value;
}

}  // namespace nibble
