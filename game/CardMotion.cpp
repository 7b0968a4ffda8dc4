// SPDX-License-Identifier: MIT
#include <algorithm>

#include "game/Game.h"
#include "model/Pacing.h"

namespace nibble {

void Game::MovePicture(ElementId picture, double x, double y, int16_t steps) {
    Board& b = board_;
    // A flight nobody watches (the engine's playouts) or one at instant speed
    // lands at once, where a finished motion leaves it, unless the title was
    // asked for.
    if (unwatched_ || speed_ == pacing::Speed::Instant) {
        if (state_.abortFlag != -1)
            b.SetPosition(picture, static_cast<float>(x), static_cast<float>(y));
        return;
    }
    const double dx = (b.Left(picture) - x) / steps;
    const double dy = (b.Top(picture) - y) / steps;
    for (int i = 0; i < steps; ++i) {
        // The title was asked for: the picture stays where this step found it.
        if (state_.abortFlag == -1) return;
        b.SetPosition(picture, static_cast<float>(b.Left(picture) - dx),
                      static_cast<float>(b.Top(picture) - dy));
        // WaitMs throws if a newer game started meanwhile: its pictures are not ours to move.
        WaitMs(pacing::kStepMs);
    }
    b.SetPosition(picture, static_cast<float>(x), static_cast<float>(y));
}

void Game::MoveCards(int16_t from, int16_t to, int16_t n) {
    Board& b = board_;
    const ElementId flying = b.picBuf[0];
    b.SetPicture(flying, b.PictureOf(b.picCard[from]));
    b.SetPosition(flying, b.Left(b.picCard[from]), b.Top(b.picCard[from]));
    b.Show(flying);
    // Never more than the source holds, and never past the 16-bit limit.
    n = std::min(
        {n, state_.cardCount[from], static_cast<int16_t>(kCountLimit - state_.cardCount[to])});
    state_.cardCount[from] = static_cast<int16_t>(state_.cardCount[from] - n);
    state_.cardCount[to] = static_cast<int16_t>(state_.cardCount[to] + n);
    if (state_.cardCount[from] > 0) {
        b.SetCaption(b.lblCard[from], std::to_string(state_.cardCount[from]));
    } else {
        HideCell(from);
    }
    // One card flies however many move; the counts carry the amount. It stays
    // on the destination until the eat effect clears the flying cards.
    MovePicture(flying, b.Left(b.picCard[to]), b.Top(b.picCard[to]), pacing::kMoveCardsSteps);
    // A flight cut short by a title request still shows the cards at the destination.
    b.Show(b.picCard[to]);
    b.SetCaption(b.lblCard[to], std::to_string(state_.cardCount[to]));
    b.Show(b.lblCard[to]);
    b.Show(b.lblX[to]);
}

void Game::PlayEatEffect() { EatEffect(nullptr); }

void Game::PlayEatEffect(const Fact& eaten) { EatEffect(&eaten); }

void Game::EatEffect(const Fact* eaten) {
    Board& b = board_;
    std::array<float, kKinds> dx{};
    std::array<float, kKinds> dy{};
    for (int k = 0; k < kKinds; ++k) {
        const ElementId card = b.picCard[FieldCell(k)];
        if (state_.cardCount[FieldCell(k)] != 0 || !b.IsVisible(card)) continue;
        b.SetPicture(b.picBuf[k], b.PictureOf(card));
        b.Show(b.picBuf[k]);
        b.SetPosition(b.picBuf[k], b.Left(card), b.Top(card));
        dx[k] = (b.Left(card) - b.Left(b.picTaberu)) / pacing::kEatSteps;
        dy[k] = (b.Top(card) - b.Top(b.picTaberu)) / pacing::kEatSteps;
        HideCell(FieldCell(k));
    }
    // Told once the eaten cells have left the Field, as the cards start to fly.
    if (eaten != nullptr) Tell(*eaten);
    // All eaten cards fly together, so one kind or five take the same time.
    for (int step = 0; step < pacing::kEatSteps && !unwatched_; ++step) {
        for (int k = 0; k < kKinds; ++k)
            b.SetPosition(b.picBuf[k], b.Left(b.picBuf[k]) - dx[k], b.Top(b.picBuf[k]) - dy[k]);
        // No abortFlag test here: the effect runs out, unless a newer game throws out of WaitMs.
        WaitMs(pacing::kStepMs);
    }
    for (int k = 0; k < kKinds; ++k) b.Hide(b.picBuf[k]);
}

}  // namespace nibble
