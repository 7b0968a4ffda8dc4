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

// The plans a computer seat can tell at its own choosing step: those its
// caller's call made, over the Field as it lies now.
void TellCallersPlans(const GameState& s, PlayerView& v) {
    v.planField = FieldOf(s);
    if (s.phase != PhaseCpuChoosing) return;
    v.plans = PlanSource::ThisCall;
    v.planner = (v.seat - s.pickCount + kPlayers) % kPlayers;
}

}  // namespace

HumanView ViewOf(const Game& game) { return ViewOf(game, 0); }

PlayerView ViewOf(const Game& game, int seat) { return ViewOf(game.State(), game.Screen(), seat); }

PlayerView ViewOf(const GameState& s, const Board& b, int seat) {
    PlayerView v;
    v.seat = seat;
    v.table = TableAsShown(b);
    v.phase = s.phase;
    v.currentPlayer = s.currentPlayer;
    v.pickCount = s.pickCount;
    v.deckPos = s.deckPos;
    v.computerRowsShown = s.phase != PhaseKeepChoice;
    for (int cell = 0; cell < kCells; ++cell) {
        const int row = cell / kKinds;
        if (row == seat || row == kFieldRow || v.computerRowsShown)
            v.rows[cell] = s.cardCount[cell];
    }
    for (int k = 0; k < kKinds; ++k)
        if (s.keepMark[Cell(seat, k)] > 0) v.ownKeep = static_cast<int16_t>(k);
    v.ownTarget = s.chosenTarget[seat];
    v.ownAction = s.chosenAction[seat];
    for (int p = 0; p < kPlayers; ++p) v.shownScore[p] = ShownScore(b, p);

    // The own six cards, seen since the deal.
    for (int i = 6 * seat; i < 6 * seat + 6; ++i) ++v.seen[s.deck[i]];
    if (v.computerRowsShown) {
        // The others' deals as their rows were shown: without the keep cards.
        for (int i = 0; i < kDealtCards; ++i)
            if (i / 6 != seat) ++v.revealedRows[Cell(i / 6, s.deck[i])];
        for (int cell = 0; cell < FieldCell(0); ++cell) {
            if (cell / kKinds == seat) continue;
            v.revealedRows[cell] = static_cast<int16_t>(v.revealedRows[cell] - s.keepMark[cell]);
            v.seen[cell % kKinds] =
                static_cast<int16_t>(v.seen[cell % kKinds] + v.revealedRows[cell]);
        }
        // Every card drawn onto the Field was turned face up.
        for (int i = kDealtCards; i < s.deckPos; ++i) ++v.seen[s.deck[i]];
        if (seat == 0)
            TellPlans(s, b, v);
        else
            TellCallersPlans(s, v);
    }
    return v;
}

}  // namespace nibble::strategy
