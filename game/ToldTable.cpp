// SPDX-License-Identifier: MIT
#include "game/ToldTable.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "game/ShownScore.h"
#include "screen/Picture.h"

namespace nibble {

namespace {

// The game's counts stop at the 16-bit limit; so do the told ones.
int16_t Added(int16_t count, int n) {
    return static_cast<int16_t>(std::min<int>(count + n, kCountLimit));
}

// The pool's count once the deal and the opening card have left it: before
// then no computer has had a turn.
constexpr int16_t kOpeningDeckPos = kDealtCards + 1;

}  // namespace

std::array<int16_t, kKinds> ToldTable::FieldRow() const {
    std::array<int16_t, kKinds> field{};
    for (int k = 0; k < kKinds; ++k) field[k] = rows_[FieldCell(k)];
    return field;
}

void ToldTable::Move(int from, int to, int16_t count) {
    rows_[from] = static_cast<int16_t>(rows_[from] - count);
    rows_[to] = Added(rows_[to], count);
}

void ToldTable::Tell(const Fact& told) {
    std::visit(
        [this](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<F, fact::DealBegun>) {
                // The status line told before the deal stays.
                const int16_t phase = phase_;
                const int player = player_;
                *this = ToldTable(seat_);
                phase_ = phase;
                player_ = player;
            } else if constexpr (std::is_same_v<F, fact::CardDealt>) {
                ++deckPos_;
            } else if constexpr (std::is_same_v<F, fact::RowShown>) {
                const bool ownDeal = f.player == seat_ && !ownDealSeen_;
                for (int k = 0; k < kKinds; ++k) {
                    const int cell = Cell(f.player, k);
                    rows_[cell] = f.counts[k];
                    if (f.player != seat_) revealedRows_[cell] = f.counts[k];
                    if (ownDeal || f.player != seat_)
                        seen_[k] = static_cast<int16_t>(seen_[k] + f.counts[k]);
                }
                if (f.player == seat_) ownDealSeen_ = true;
            } else if constexpr (std::is_same_v<F, fact::KeepSetAside>) {
                if (f.kind < 0) return;  // a face-down card: its kind is not told
                --rows_[Cell(f.player, f.kind)];
                if (f.player == seat_) ownKeep_ = f.kind;
            } else if constexpr (std::is_same_v<F, fact::CardTurned>) {
                Field(f.kind) = Added(Field(f.kind), 1);
                if (!f.fromPool) return;
                deckPos_ = static_cast<int16_t>(kDeckSize - f.poolLeft);
                ++seen_[f.kind];
            } else if constexpr (std::is_same_v<F, fact::TreatCalled>) {
                caller_ = f.caller;
                laid_ = 0;
                humanCut_ = false;
            } else if constexpr (std::is_same_v<F, fact::FieldCut>) {
                for (int k = 0; k < kKinds; ++k)
                    Field(k) = static_cast<int16_t>(Field(k) - f.eaten[k]);
            } else if constexpr (std::is_same_v<F, fact::ChoiceLaid>) {
                ++laid_;
            } else if constexpr (std::is_same_v<F, fact::TargetRevealed>) {
                targets_[f.player] = f.kind;
            } else if constexpr (std::is_same_v<F, fact::ActionRevealed>) {
                actions_[f.player] = f.action;
            } else if constexpr (std::is_same_v<F, fact::CardsTaken>) {
                Move(FieldCell(f.kind), Cell(f.player, f.kind), f.count);
            } else if constexpr (std::is_same_v<F, fact::CardsSnatched>) {
                Move(Cell(f.from, f.kind), Cell(f.to, f.kind), f.count);
            } else if constexpr (std::is_same_v<F, fact::FieldEaten>) {
                for (int k = 0; k < kKinds; ++k)
                    Field(k) = static_cast<int16_t>(Field(k) - f.eaten[k]);
                caller_ = -1;
                computerTurn_ = false;
            } else if constexpr (std::is_same_v<F, fact::ScoresShown>) {
                scores_ = f.scores;
            } else if constexpr (std::is_same_v<F, fact::KeepOpened>) {
                rows_[Cell(f.player, f.kind)] = Added(rows_[Cell(f.player, f.kind)], 1);
            } else if constexpr (std::is_same_v<F, fact::StatusShown>) {
                phase_ = f.phase;
                player_ = f.player;
                if (f.phase == PhaseFieldSelect) humanCut_ = true;
                if (f.phase == PhaseCpuTurn) {
                    // A computer's turn begins with its plans over the Field as it lies.
                    computerTurn_ = true;
                    if (f.player == 3) com3Field_ = FieldRow();
                }
            } else {
                static_assert(std::is_same_v<F, fact::GameEnded> ||
                              std::is_same_v<F, fact::TitleShown>);
            }
        },
        told);
}

PlayerView ToldTable::View() const {
    PlayerView v;
    v.seat = seat_;
    v.phase = phase_;
    // The status line keeps the last game's player through the keep choice and
    // the human's first turn; the table shows the human's turn either way, so
    // the same table gives the same view whatever game came before.
    const bool humansTurn = phase_ == PhaseKeepChoice || phase_ == PhaseYourTurn;
    v.currentPlayer = humansTurn ? 0 : player_;
    const bool choosing = phase_ == PhaseYourChoice || phase_ == PhaseCpuChoosing;
    v.pickCount = choosing ? laid_ : 0;
    v.rows = rows_;
    v.computerRowsShown = phase_ != PhaseKeepChoice;
    v.ownKeep = ownKeep_;
    // The seat's own choice as revealed last; none while its new one lies face down.
    const bool ownLaid = choosing && (seat_ - caller_ + kPlayers) % kPlayers < laid_;
    v.ownTarget = ownLaid ? int16_t{0} : targets_[seat_];
    v.ownAction = ownLaid ? int16_t{ActionField} : actions_[seat_];
    if (phase_ == PhaseYourChoice && seat_ == 0) {
        // The human's choice opens framed on the lowest Field kind and the cookie house.
        v.ownAction = ActionField;
        for (int16_t k = 0; k < kKinds; ++k) {
            if (rows_[FieldCell(k)] <= 0) continue;
            v.ownTarget = k;
            break;
        }
    }
    v.deckPos = deckPos_;
    v.seen = seen_;
    v.revealedRows = revealedRows_;
    v.shownScore = scores_;
    if (!v.computerRowsShown) return v;

    v.planField = FieldRow();
    if (seat_ != 0) {
        // A computer can tell the plans its caller's call made, at its own choosing step.
        if (phase_ == PhaseCpuChoosing) {
            v.plans = PlanSource::ThisCall;
            v.planner = caller_;
        }
        return v;
    }
    if (phase_ == PhaseYourChoice) {
        v.planner = caller_;
        if (caller_ != 0 || humanCut_) {
            v.plans = PlanSource::ThisCall;
            return v;
        }
        v.planner = 0;  // the human called over three kinds or fewer: older plans hold
    }
    if (deckPos_ <= kOpeningDeckPos) return v;  // no computer has had a turn
    v.planner = 3;
    if (!computerTurn_) {
        v.plans = PlanSource::RevealedChoices;
        v.revealedTarget = targets_;
        v.revealedAction = actions_;
        v.revealedTarget[seat_] = v.ownTarget;
        v.revealedAction[seat_] = v.ownAction;
        return v;
    }
    v.plans = PlanSource::ComputerTurn;
    v.planField = com3Field_;
    return v;
}

ToldTable ToldTable::AtRest(const GameState& s, const Board& b, int seat) {
    ToldTable t(seat);
    t.phase_ = s.phase;
    t.player_ = s.currentPlayer;
    t.deckPos_ = s.deckPos;
    const bool keepChoice = s.phase == PhaseKeepChoice;
    for (int cell = 0; cell < kCells; ++cell) {
        const int row = cell / kKinds;
        if (row == seat || row == kFieldRow || !keepChoice) t.rows_[cell] = s.cardCount[cell];
    }
    for (int16_t k = 0; k < kKinds; ++k)
        if (s.keepMark[Cell(seat, k)] > 0) t.ownKeep_ = k;
    if (s.deckPos < kDealtCards) return t;  // no rest comes before the deal

    // The own six, seen since the deal; the others' deals as their rows were
    // shown, without the keep cards; every card drawn onto the Field.
    t.ownDealSeen_ = true;
    for (int i = 6 * seat; i < 6 * seat + 6; ++i) ++t.seen_[s.deck[i]];
    if (!keepChoice) {
        for (int i = 0; i < kDealtCards; ++i)
            if (i / 6 != seat) ++t.revealedRows_[Cell(i / 6, s.deck[i])];
        for (int cell = 0; cell < FieldCell(0); ++cell) {
            if (cell / kKinds == seat) continue;
            t.revealedRows_[cell] = static_cast<int16_t>(t.revealedRows_[cell] - s.keepMark[cell]);
            t.seen_[cell % kKinds] =
                static_cast<int16_t>(t.seen_[cell % kKinds] + t.revealedRows_[cell]);
        }
        for (int i = kDealtCards; i < s.deckPos; ++i) ++t.seen_[s.deck[i]];
    }
    for (int p = 0; p < kPlayers; ++p) t.scores_[p] = ShownScore(b, p);

    // The treat phase being chosen: its caller, the choices laid, and whether
    // the human cut the Field (the kinds the human kept stand in fieldPlan).
    const bool choosing = s.phase == PhaseYourChoice || s.phase == PhaseCpuChoosing;
    const std::array<int16_t, kKinds> field = t.FieldRow();
    if (choosing) {
        t.caller_ = (s.currentPlayer - s.pickCount + kPlayers) % kPlayers;
        t.laid_ = s.pickCount;
        t.humanCut_ = t.caller_ == 0 && s.fieldPlan == field;
    }
    // A resolution clears fieldPlan and each computer's turn plans it again.
    t.computerTurn_ = s.fieldPlan != std::array<int16_t, kKinds>{};
    // Com3 planned over the Field before the card it turned last: the one
    // before deckPos, or the face the flying card showed once the pool was empty.
    t.com3Field_ = field;
    if (s.deckPos > kOpeningDeckPos) {
        int last = s.deck[s.deckPos - 1];
        const int flown = KindOfPicture(b.PictureOf(b.picBuf[0]));
        if (flown >= 0) last = flown;
        if (t.com3Field_[last] > 0) --t.com3Field_[last];
    }
    // The choices revealed last: the ones laid in this treat phase, face down, are not told.
    for (int p = 0; p < kPlayers; ++p) {
        const int order = (p - t.caller_ + kPlayers) % kPlayers;
        if (choosing && order < s.pickCount) continue;
        t.targets_[p] = s.chosenTarget[p];
        t.actions_[p] = s.chosenAction[p];
    }
    return t;
}

}  // namespace nibble
