// SPDX-License-Identifier: MIT
#include "game/Game.h"
#include "model/Pacing.h"
#include "rules/FieldKind.h"

namespace nibble {

namespace {
// Once the pool is empty the Field grows without end; a count stops at the 16-bit limit.
void AddOne(int16_t& count) {
    if (count < kCountLimit) ++count;
}
}  // namespace

void Game::ShowCell(int cell) {
    Board& b = board_;
    b.SetCaption(b.lblCard[cell], std::to_string(state_.cardCount[cell]));
    b.Show(b.picCard[cell]);
    b.Show(b.lblX[cell]);
    b.Show(b.lblCard[cell]);
}

void Game::HideCell(int cell) {
    Board& b = board_;
    b.Hide(b.picCard[cell]);
    b.Hide(b.lblCard[cell]);
    b.Hide(b.lblX[cell]);
}

int Game::TurningPlayer() const {
    // On the human's turn (and at the keep choice's opening card) currentPlayer may
    // still name whoever played last in the game before.
    if (state_.phase == PhaseYourTurn || state_.phase == PhaseKeepChoice) return 0;
    return state_.currentPlayer;
}

std::array<int16_t, kKinds> Game::RowCounts(int row) const {
    std::array<int16_t, kKinds> counts{};
    for (int k = 0; k < kKinds; ++k) counts[k] = state_.cardCount[Cell(row, k)];
    return counts;
}

void Game::TellCardTurned(int16_t cell, bool fromPool) {
    Tell(fact::CardTurned{.player = TurningPlayer(),
                          .kind = static_cast<int16_t>(cell - FieldCell(0)),
                          .fromPool = fromPool,
                          .poolLeft = static_cast<int16_t>(kDeckSize - state_.deckPos),
                          .opening = state_.phase == PhaseKeepChoice});
}

void Game::DrawFromPool() {
    Board& b = board_;
    int16_t cell = 0;
    if (state_.deckPos < kDeckSize) {
        const ElementId flying = b.picBuf[0];
        b.SetPicture(flying, b.PictureOf(b.picPool));
        b.SetPosition(flying, b.Left(b.picPool), b.Top(b.picPool));
        b.Show(flying);
        if (state_.deckPos == kDeckSize - 1) {
            // The last card: the pool goes before it flies, and the chef shows instead.
            b.Hide(b.picPool);
            b.Hide(b.lblPool);
            b.Hide(b.lblPoolX);
        }
        cell = static_cast<int16_t>(FieldCell(state_.deck[state_.deckPos]));
        ++state_.deckPos;
        AddOne(state_.cardCount[cell]);
        MovePicture(flying, b.Left(b.picCard[cell]), b.Top(b.picCard[cell]), pacing::kFlySteps);
        // A flight cut short by a title request still puts the card on the Field.
        b.Hide(flying);
        b.SetCaption(b.lblPool, std::to_string(kDeckSize - state_.deckPos));
        if (state_.deckPos == kDeckSize) {
            // From now on every Field kind stays on show, so any can be chosen.
            for (int k = 0; k < kKinds; ++k) ShowCell(FieldCell(k));
        }
        ShowCell(cell);
        TellCardTurned(cell, true);
    } else {
        cell = ChooseFieldKind();
        TakeFieldCard(cell);
        ShowCell(cell);
    }
}

int16_t Game::ChooseFieldKind() {
    const auto weights = FieldKindWeights(state_.cardCount, state_.currentPlayer);
    const std::vector<int16_t> list = FieldKindCandidates(weights);
    const int16_t r = RandomInt(0, static_cast<int16_t>(list.size() - 1));
    return static_cast<int16_t>(FieldCell(list[r]));
}

void Game::TakeFieldCard(int16_t cell) {
    Board& b = board_;
    const ElementId flying = b.picBuf[0];
    b.SetPicture(flying, b.PictureOf(b.picCard[cell]));
    b.SetPosition(flying, b.Left(b.picPool), b.Top(b.picPool));
    b.Show(flying);
    AddOne(state_.cardCount[cell]);
    MovePicture(flying, b.Left(b.picCard[cell]), b.Top(b.picCard[cell]), pacing::kFlySteps);
    b.Hide(flying);
    ShowCell(cell);
    TellCardTurned(cell, false);
}

}  // namespace nibble
