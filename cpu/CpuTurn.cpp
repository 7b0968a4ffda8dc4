/*
 * Forwards the Game's three computer-turn steps to the cpu planners, passing the whole state and
 * the current player's score label.
 */
#include "core/Game.h"
#include "cpu/CpuPlans.h"

namespace nibble {

void Game::CpuPlanField() { state_.fieldPlan = cpu::CpuPlanField(state_, rng_); }

void Game::CpuPlanChoices() {
    const cpu::ChoicePlan plan = cpu::CpuPlanChoices(state_, rng_);
    // The plan's Target and Action go into separate per-seat arrays of state.
    state_.cpuTarget = plan.target;
    state_.cpuAction = plan.action;
}

int16_t Game::CpuDecideTreat() {
    return cpu::CpuDecideTreat(state_, ShownScore(state_.currentPlayer), rng_);
}

}  // namespace nibble
