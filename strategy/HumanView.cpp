// SPDX-License-Identifier: MIT
#include "strategy/HumanView.h"

#include "game/ShownScore.h"

namespace nibble::strategy {

namespace {

// Hidden elements lose whatever play left in them (stale counts of an earlier
// game, pictures of face-down cards): they show as the layout has them.
Board TableAsShown(const Board& board) {
    Board table;  // as the layout has it
    for (std::size_t i = 0; i < board.Elements().size(); ++i) {
        const auto id = static_cast<ElementId>(i);
        const Element& e = board[id];
        if (!e.visible) {
            table.Hide(id);
            continue;
        }
        table.Show(id);
        table.SetPicture(id, e.picture);
        table.SetCaption(id, e.caption);
        table.SetPosition(id, e.left, e.top);
    }
    return table;
}

std::array<int16_t, kKinds> FieldOf(const GameState& s) {
    std::array<int16_t, kKinds> field{};
    for (int k = 0; k < kKinds; ++k) field[k] = s.cardCount[FieldCell(k)];
    return field;
}

// Where the computers' plans come from. The game keeps what the human saw
// happen in its state: the kinds the human kept this treat phase stand in
// fieldPlan, a resolution clears fieldPlan, and the card turned up last is the
// one before deckPos, or the face the flying card showed once the pool was empty.
void TellPlans(const GameState& s, const Board& b, HumanView& v) {
    const auto field = FieldOf(s);
    v.planField = field;
    if (s.phase == PhaseYourChoice) {
        v.planner = (kPlayers - s.pickCount) % kPlayers;
        if (v.planner != 0 || s.fieldPlan == field) {
            v.plans = PlanSource::ThisCall;
            return;
        }
        v.planner = 0;  // the human called over three kinds or fewer: older plans hold
    }
    if (s.deckPos <= 25) {
        v.plans = PlanSource::Cleared;
        return;
    }
    v.planner = 3;
    if (s.fieldPlan == std::array<int16_t, kKinds>{}) {
        v.plans = PlanSource::RevealedChoices;
        for (int p = 0; p < kPlayers; ++p) {
            v.revealedTarget[p] = s.chosenTarget[p];
            v.revealedAction[p] = s.chosenAction[p];
        }
        return;
    }
    v.plans = PlanSource::ComputerTurn;
    const Picture flown = b.PictureOf(b.picBuf[0]);
    int last = s.deck[s.deckPos - 1];
    if (KindOfPicture(flown) >= 0) last = KindOfPicture(flown);
    if (v.planField[last] > 0) --v.planField[last];
}

}  // namespace

HumanView ViewOf(const Game& game) {
    const GameState& s = game.State();
    const Board& b = game.Screen();
    HumanView v;
    v.table = TableAsShown(b);
    v.phase = s.phase;
    v.currentPlayer = s.currentPlayer;
    v.pickCount = s.pickCount;
    v.deckPos = s.deckPos;
    v.computerRowsShown = s.phase != PhaseKeepChoice;
    for (int cell = 0; cell < kCells; ++cell) {
        const bool computerRow = cell >= Cell(1, 0) && cell < FieldCell(0);
        if (!computerRow || v.computerRowsShown) v.rows[cell] = s.cardCount[cell];
    }
    for (int k = 0; k < kKinds; ++k)
        if (s.keepMark[k] > 0) v.ownKeep = static_cast<int16_t>(k);
    v.ownTarget = s.chosenTarget[0];
    v.ownAction = s.chosenAction[0];
    for (int p = 0; p < kPlayers; ++p) v.shownScore[p] = ShownScore(b, p);

    // The own six cards, seen since the deal.
    for (int i = 0; i < 6; ++i) ++v.seen[s.deck[i]];
    if (v.computerRowsShown) {
        // The computers' deals as their rows were shown: without the keep cards.
        for (int i = 6; i < kDealtCards; ++i) ++v.revealedRows[Cell(i / 6, s.deck[i])];
        for (int cell = Cell(1, 0); cell < FieldCell(0); ++cell) {
            v.revealedRows[cell] = static_cast<int16_t>(v.revealedRows[cell] - s.keepMark[cell]);
            v.seen[cell % kKinds] =
                static_cast<int16_t>(v.seen[cell % kKinds] + v.revealedRows[cell]);
        }
        // Every card drawn onto the Field was turned face up.
        for (int i = kDealtCards; i < s.deckPos; ++i) ++v.seen[s.deck[i]];
        TellPlans(s, b, v);
    }
    return v;
}

}  // namespace nibble::strategy
