// SPDX-License-Identifier: MIT
#include "strategy/RolloutPolicy.h"

#include <span>

#include "cpu/CpuPlans.h"
#include "cpu/KeepCard.h"
#include "game/ShownScore.h"

namespace nibble::strategy {

namespace {

// Seat 0's own counts and shown score, with currentPlayer forced to 0 so the computers' planning
// reasons for the human's seat.
cpu::SeatView HumanSeat(const Game& game) {
    const GameState& s = game.State();
    cpu::SeatView seat = cpu::ViewOf(s, ShownScore(game.Screen(), 0));
    seat.currentPlayer = 0;
    return seat;
}

}  // namespace

Clicks RolloutMove(const Game& game, RandomSource& rng) {
    const GameState& s = game.State();
    const Board& b = game.Screen();
    Clicks clicks;
    switch (s.phase) {
        case PhaseKeepChoice: {
            // The keep is chosen from the first kKinds counts of the state by the computers' keep
            // rule, then confirmed with OK.
            const int16_t k = cpu::ChooseCpuKeep(std::span(s.cardCount).first(kKinds), rng);
            clicks.Add(b.picCard[k]);
            clicks.Add(b.cmdOk);
            return clicks;
        }
        case PhaseYourTurn: {
            // Field plan and Target/Action plan are stored on the seat first, because the call
            // decision reads them; a result of -1 answers with OK.
            cpu::SeatView seat = HumanSeat(game);
            seat.fieldPlan = cpu::CpuPlanField(seat, rng);
            const cpu::ChoicePlan plan = cpu::CpuPlanChoices(seat, rng);
            seat.cpuTarget = plan.target;
            seat.cpuAction = plan.action;
            if (cpu::CpuDecideTreat(seat, rng) == -1) {
                clicks.Add(b.cmdOk);
                return clicks;
            }
            return FixedMove(game);  // draws, or places a card once the pool is empty
        }
        case PhaseFieldSelect: {
            const cpu::SeatView seat = HumanSeat(game);
            // The plan is drawn before the frames are checked, so rng advances the same way
            // whether or not frames are already shown.
            const auto kept = cpu::CpuPlanField(seat, rng);
            // Shown frames are gathered only to count them; any frame already shown hands the move
            // to FixedMove.
            for (int k = 0; k < kKinds; ++k)
                if (b.IsVisible(b.imgFieldSelect[k])) clicks.Add(b.imgFieldSelect[k]);
            if (clicks.count > 0) return FixedMove(game);  // frames left by a player: the plain way
            // Frames each Field kind the plan keeps a card of, then confirms.
            for (int k = 0; k < kKinds; ++k)
                if (kept[k] > 0) clicks.Add(b.picCard[FieldCell(k)]);
            clicks.Add(b.cmdOk);
            return clicks;
        }
        case PhaseYourChoice: {
            // The plan the computers' thinking made for this seat, where its Target lies on the
            // Field.
            const int16_t target = s.cpuTarget[0];
            // The planned Target is clicked only when it is a valid kind whose Field card is
            // visible. Action area 1 is Snatch and area 0 any other action; OK follows either way.
            if (target >= 0 && target < kKinds && b.IsVisible(b.picCard[FieldCell(target)]))
                clicks.Add(b.picCard[FieldCell(target)]);
            clicks.Add(b.picActionArea[s.cpuAction[0] == ActionSnatch ? 1 : 0]);
            clicks.Add(b.cmdOk);
            return clicks;
        }
        // Phases without a computer rule fall back to the fixed player.
        default:
            return FixedMove(game);
    }
}

}  // namespace nibble::strategy
