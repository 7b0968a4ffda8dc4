// SPDX-License-Identifier: MIT
#include <optional>

#include "cpu/CpuPlans.h"
#include "cpu/GentlePlay.h"
#include "game/Game.h"
#include "game/ShownScore.h"
#include "model/Pacing.h"

namespace nibble {

void Game::AdvanceTurn() {
    // The title was asked for in a wait of the step before: the chain of turns ends here.
    if (state_.abortFlag == -1) return;
    Board& b = board_;
    const int cp = state_.currentPlayer;

    if (state_.phase == PhaseCpuTurn) {
        // Every level plans as the rules do: the plans of Com3's turn stay the ones a
        // human's call over three kinds or fewer is played with.
        CpuPlanField();
        CpuPlanChoices();
        int16_t decision = 0;
        std::optional<SeatMove> move;
        if (EngineSeat(cp)) {
            seatPlayer_->Think(ToldView(cp));
            move = seatPlayer_->Answer([this](double ms) { WaitMs(ms); });
        }
        if (move) {
            decision = move->callsTreat ? int16_t{-1} : int16_t{0};
            if (move->callsTreat) {
                // The seat's own kinds: everybody's plans are made again over them, as
                // for a human's call.
                state_.fieldPlan = move->kept;
                CpuPlanChoices();
            }
        } else {
            decision = CpuDecideTreat();
            if (levels_[cp] == Level::Gentle) decision = cpu::GentleDecideTreat(decision, rng_);
        }
        if (decision == -1) {
            // "Treat Me!": the Field keeps only the planned kinds, the rest is eaten,
            // and the caller chooses first.
            Tell(fact::TreatCalled{.caller = cp});
            fact::FieldCut cut{.caller = cp, .eaten = {}};
            for (int k = 0; k < kKinds; ++k) {
                cut.eaten[k] =
                    static_cast<int16_t>(state_.cardCount[FieldCell(k)] - state_.fieldPlan[k]);
                state_.cardCount[FieldCell(k)] = state_.fieldPlan[k];
            }
            PlayEatEffect(cut);
            // The human's clicks do nothing in PhaseCpuTurn; a newer game has thrown out of
            // the waits, and a title request ends the chain at the next AdvanceTurn.
            ShowStatus(PhaseCpuChoosing);
            state_.pickCount = 0;
            AdvanceTurn();
            return;
        }
        DrawFromPool();
        // A newer game has thrown out of the flight; after a title request the next
        // AdvanceTurn ends the chain, or the human's turn opens beneath the title.
        state_.currentPlayer = (cp + 1) % kPlayers;
        if (state_.currentPlayer == 0) {
            OpenYourTurn();
            return;
        }
        ShowStatus(PhaseCpuTurn);
        AdvanceTurn();
        return;
    }

    // A computer lays its planned Target and Action face down; a Strong seat
    // thinks while the pauses run and lays its own choice, unseen, at their end.
    const bool engineSeat = EngineSeat(cp);
    if (engineSeat) seatPlayer_->Think(ToldView(cp));
    state_.chosenTarget[cp] = state_.cpuTarget[cp];
    state_.chosenAction[cp] = state_.cpuAction[cp];
    if (levels_[cp] == Level::Gentle)
        cpu::GentleChoice(RowCounts(kFieldRow), state_.chosenTarget[cp], state_.chosenAction[cp],
                          rng_);
    b.SetPicture(b.picTarget[cp], b.PictureOf(b.picPool));
    b.Show(b.picTarget[cp]);
    b.Show(b.lblTarget[cp]);
    WaitMs(pacing::kPauseMs);
    b.SetPicture(b.picAction[cp], b.PictureOf(b.picPool));
    b.Show(b.picAction[cp]);
    b.Show(b.lblAction[cp]);
    Tell(fact::ChoiceLaid{.player = cp});
    WaitMs(pacing::kPauseMs);
    if (engineSeat) {
        if (const std::optional<SeatMove> move =
                seatPlayer_->Answer([this](double ms) { WaitMs(ms); })) {
            state_.chosenTarget[cp] = move->target;
            state_.chosenAction[cp] = move->action;
        }
    }
    // After a title request in these pauses, ResolveTreat or the next AdvanceTurn stops,
    // or the human's choice opens beneath the title.
    if (state_.pickCount == 3) {
        ResolveTreat();
        return;
    }
    ++state_.pickCount;
    state_.currentPlayer = (cp + 1) % kPlayers;
    if (state_.currentPlayer == 0) {
        ShowStatus(PhaseYourChoice);
        ShowBanner(BannerTreatMe, BannerNormalTurn);
        BeginHumanChoice();
        return;
    }
    ShowStatus(PhaseCpuChoosing);
    ShowBanner(BannerTreatMe, BannerNormalTurn);
    AdvanceTurn();
}

// What the seat in currentPlayer sees: the table and the plans, not the deck
// or the keep cards.
cpu::SeatView Game::CurrentSeatView() const {
    return cpu::ViewOf(state_, ShownScore(board_, state_.currentPlayer));
}

void Game::CpuPlanField() { state_.fieldPlan = cpu::CpuPlanField(CurrentSeatView(), rng_); }

void Game::CpuPlanChoices() {
    const cpu::ChoicePlan plan = cpu::CpuPlanChoices(CurrentSeatView(), rng_);
    state_.cpuTarget = plan.target;
    state_.cpuAction = plan.action;
}

int16_t Game::CpuDecideTreat() { return cpu::CpuDecideTreat(CurrentSeatView(), rng_); }

}  // namespace nibble
